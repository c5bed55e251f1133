/*
 * Builds a sim::LensRecord from a lens element with a few walks over child lists instead of one
 * path look-up per value. The groups directly under the lens are found first, then the wanted
 * elements inside each group, and their nodes are converted into the record's fields. A missing
 * group is a null node without children, so everything below it comes out null too and reads as ""
 * or the number of ""; that is why absence is not checked anywhere. The lens's own attributes are
 * read through Entry.
 */
#include "projector/catalogue/LensEntry.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "projector/catalogue/Conversions.h"

namespace projector::catalogue {

namespace {

// The first child element of each name, found in one walk over the element's children rather than
// one walk a name: a lens holds some forty figures in a handful of elements. Null where there is none.
template <std::size_t N>
std::array<pugi::xml_node, N> firstOfEach(pugi::xml_node parent, const std::array<const char*, N>& names) {
    // The nodes start out null, which also marks a name as not found yet; left counts the names
    // still open, so the walk can stop early.
    std::array<pugi::xml_node, N> found{};
    std::size_t left = N;
    for (pugi::xml_node c = parent.first_child(); c && left > 0; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) {
            continue;
        }
        for (std::size_t i = 0; i < N; ++i) {
            // A filled slot is passed over, so a later element of the same name neither replaces
            // the first nor lowers left a second time. This relies on the names in the list being
            // distinct.
            if (!found[i] && std::strcmp(names[i], c.name()) == 0) {
                found[i] = c;
                --left;
                break;
            }
        }
    }
    return found;
}

// A line of the fits: wide slope and intercept, tele slope and intercept.
std::array<double, 4> lineOf(pugi::xml_node fits) {
    const auto e =
        firstOfEach(fits, std::array{"wide_slope", "wide_intercept", "tale_slope", "tale_intercept"});
    return {numberOf(e[0]), numberOf(e[1]), numberOf(e[2]), numberOf(e[3])};
}

}  // namespace

sim::LensRecord lensRecordOf(const Entry& lens, LensPart part) {
    // The results stand in the order of the names, so parts[2] is projector_information and
    // parts[3] is image_circle.
    const auto parts = firstOfEach(lens.node(), std::array{"throw_distance_m", "throw_distance_inch",
                                                           "projector_information", "image_circle"});
    // These are positions in the name list below and must keep its order: pi01 is 0, pi03 is 5 and
    // pi06Inch is 11. A name added in one place only would shift the ones after it onto the wrong
    // element.
    enum {
        pi01,
        pi01Inch,
        pi01InchNumber,
        pi02,
        pi02Inch,
        pi03,
        pi03Inch,
        pi04,
        pi04Inch,
        pi05,
        pi06,
        pi06Inch
    };
    const auto info =
        firstOfEach(parts[2], std::array{"pi01", "pi01_inch", "pi01_inch_number", "pi02", "pi02_inch", "pi03",
                                         "pi03_inch", "pi04", "pi04_inch", "pi05", "pi06", "pi06_inch"});
    const auto circle =
        firstOfEach(parts[3], std::array{"vertical_max", "vertical_min", "horizontal_max", "horizontal_min"});
    // A null element has a null attribute, whose value is "", so a missing element or axis gives
    // the integer conversion of "".
    const auto position = [](pugi::xml_node dimension, const char* axis) {
        return toInteger(dimension.attribute(axis).value());
    };

    sim::LensRecord r;
    r.lens_id = lens.id();
    r.model = shownName(lens);
    const auto metres = lineOf(parts[0]);
    r.wide_slope = metres[0];
    r.wide_intercept = metres[1];
    r.tale_slope = metres[2];
    r.tale_intercept = metres[3];
    const auto inches = lineOf(parts[1]);
    r.wide_slope_inch = inches[0];
    r.wide_intercept_inch = inches[1];
    r.tale_slope_inch = inches[2];
    r.tale_intercept_inch = inches[3];
    r.image_circle_vertical_max = numberOf(circle[0]);
    r.image_circle_vertical_min = numberOf(circle[1]);
    r.image_circle_horizontal_max = numberOf(circle[2]);
    r.image_circle_horizontal_min = numberOf(circle[3]);
    r.is_short_focus_fixation = flagExact(lens.attribute("short_focus_fix"));
    r.enable_lens_shift = flagExact(lens.attribute("enable_lens_shift"));
    r.input_unit = lens.attribute("input_unit");
    r.lens_adaptor = lens.text("adaptor");
    r.is_image_tetragon = flagExact(lens.attribute("is_image_tetragon"));
    r.extension = lens.attribute("extension");
    r.min_screen_size = lens.attribute("min_screen_inch");
    r.max_screen_size = lens.attribute("max_screen_inch");
    // A field that a computation needs has to be filled above this return, or callers that ask for
    // figures alone would see its default.
    if (part == LensPart::Figures) {
        return r;
    }
    r.pi01 = numberOf(info[pi01]);
    r.pi01_inch = textOf(info[pi01Inch]);
    r.pi01_inch_number = numberOf(info[pi01InchNumber]);
    r.pi01_pos_x = position(info[pi01], "pos_x");
    r.pi01_pos_y = position(info[pi01], "pos_y");
    r.pi02 = numberOf(info[pi02]);
    r.pi02_inch = textOf(info[pi02Inch]);
    r.pi02_pos_x = position(info[pi02], "pos_x");
    r.pi02_pos_y = position(info[pi02], "pos_y");
    r.pi03 = numberOf(info[pi03]);
    r.pi03_inch = textOf(info[pi03Inch]);
    r.pi03_pos_x = position(info[pi03], "pos_x");
    r.pi03_pos_y = position(info[pi03], "pos_y");
    // Unlike the other dimensions, pi04 is kept as text and not converted to a number.
    r.pi04 = textOf(info[pi04]);
    r.pi04_inch = textOf(info[pi04Inch]);
    r.pi05 = numberOf(info[pi05]);
    r.pi06 = numberOf(info[pi06]);
    r.pi06_inch = textOf(info[pi06Inch]);
    r.pi06_pos_x = position(info[pi06], "pos_x");
    r.pi06_pos_y = position(info[pi06], "pos_y");
    return r;
}

}  // namespace projector::catalogue
