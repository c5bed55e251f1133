#include "projector/catalogue/LensEntry.h"

#include "projector/catalogue/Conversions.h"

namespace projector::catalogue {

sim::LensRecord lensRecordOf(const Entry& lens) {
    const Entry fits = lens.child("throw_distance_m");
    const Entry fitsInch = lens.child("throw_distance_inch");
    const Entry info = lens.child("projector_information");
    const Entry circle = lens.child("image_circle");
    const auto number = [](const Entry& holder, const char* name) { return holder.number(name); };
    const auto position = [&info](const char* dimension, const char* axis) {
        return toInteger(info.attribute(dimension, axis));
    };

    sim::LensRecord r;
    r.lens_id = lens.id();
    r.model = shownName(lens);
    r.wide_slope = number(fits, "wide_slope");
    r.wide_intercept = number(fits, "wide_intercept");
    r.tale_slope = number(fits, "tale_slope");
    r.tale_intercept = number(fits, "tale_intercept");
    r.wide_slope_inch = number(fitsInch, "wide_slope");
    r.wide_intercept_inch = number(fitsInch, "wide_intercept");
    r.tale_slope_inch = number(fitsInch, "tale_slope");
    r.tale_intercept_inch = number(fitsInch, "tale_intercept");
    r.pi01 = number(info, "pi01");
    r.pi01_inch = info.text("pi01_inch");
    r.pi01_inch_number = number(info, "pi01_inch_number");
    r.pi01_pos_x = position("pi01", "pos_x");
    r.pi01_pos_y = position("pi01", "pos_y");
    r.pi02 = number(info, "pi02");
    r.pi02_inch = info.text("pi02_inch");
    r.pi02_pos_x = position("pi02", "pos_x");
    r.pi02_pos_y = position("pi02", "pos_y");
    r.pi03 = number(info, "pi03");
    r.pi03_inch = info.text("pi03_inch");
    r.pi03_pos_x = position("pi03", "pos_x");
    r.pi03_pos_y = position("pi03", "pos_y");
    r.pi04 = info.text("pi04");
    r.pi04_inch = info.text("pi04_inch");
    r.pi05 = number(info, "pi05");
    r.pi06 = number(info, "pi06");
    r.pi06_inch = info.text("pi06_inch");
    r.pi06_pos_x = position("pi06", "pos_x");
    r.pi06_pos_y = position("pi06", "pos_y");
    r.image_circle_vertical_max = number(circle, "vertical_max");
    r.image_circle_vertical_min = number(circle, "vertical_min");
    r.image_circle_horizontal_max = number(circle, "horizontal_max");
    r.image_circle_horizontal_min = number(circle, "horizontal_min");
    r.is_short_focus_fixation = flagExact(lens.attribute("short_focus_fix"));
    r.enable_lens_shift = flagExact(lens.attribute("enable_lens_shift"));
    r.input_unit = lens.attribute("input_unit");
    r.lens_adaptor = lens.text("adaptor");
    r.is_image_tetragon = flagExact(lens.attribute("is_image_tetragon"));
    r.extension = lens.attribute("extension");
    r.min_screen_size = lens.attribute("min_screen_inch");
    r.max_screen_size = lens.attribute("max_screen_inch");
    return r;
}

}  // namespace projector::catalogue
