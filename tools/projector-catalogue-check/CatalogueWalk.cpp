/*
 * Puts each projector entry of a document through nested loops of screen, image, fit, size and
 * unit, and turns figures that come out unusable into Problems. One simulated projector is set up
 * per model and then moved from stop to stop, so a read-out depends on the last position set and
 * on the Build that followed it. Numbers go through check and faultOf, finished texts through
 * checkTexts and faultOfText, and both routes share one set of keys that holds back repeats.
 * Problems come out in the order of the walk, not in line order, because a model's lenses are
 * visited anew at each stop.
 */
#include "CatalogueWalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <variant>

#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/ModelEntry.h"
#include "projector/catalogue/Selection.h"
#include "projector/readout/LensReadout.h"
#include "projector/sim/CProjector.h"
#include "projector/sim/CScreen.h"
#include "projector/sim/NumberText.h"
#include "projector/sim/Units.h"
#include "projector/sim/VariantCode.h"

namespace projector::catalogue {

namespace {

// Plausible figures of a room. A throw distance beyond 1 km cannot be meant, nor an installation
// figure (a height, an offset) beyond 100 m: the largest screen the catalogue may allow, 2,000
// inches, is about 50 m across.
constexpr double kMaxThrowM = 1000;
constexpr double kMaxInstallationM = 100;
// Metres in one unit of each unit code.
double metresPer(const std::string& unit) {
    // A code other than "I" or "F" counts as metres, so a unit added to kUnits needs its factor
    // here too, or its room limits will be wrong.
    return unit == "I" ? 0.0254 : unit == "F" ? 0.3048 : 1.0;
}

// The order decides which unit a report names: a fault that shows in all three is reported with
// "I", the first one walked.
constexpr std::array kUnits = {"I", "M", "F"};
constexpr std::array kFits = {"1", "2", "3"};
// The size the basic data screen starts with before the slider holds it within the model's range.
constexpr double kDefaultSizeInch = 200;

// Chooses the limit in faultOf: kMaxThrowM for Throw, kMaxInstallationM for Installation, no room
// limit for Shift.
enum class Kind { Throw, Installation, Shift };

// One figure a screen shows: a range (low to high) or a single value (low only).
struct Figure {
    std::string name;
    Kind kind;
    double low;
    // Read only when range is true; for a single value its content has no effect.
    double high;
    bool range;
};

// What is wrong with a figure, empty when nothing is.
std::string faultOf(const Figure& f, const std::string& unit) {
    // Negative infinity is also reported as "Infinity", since isinf holds for both signs.
    const auto bad = [](double v) { return std::isnan(v) ? "NaN" : std::isinf(v) ? "Infinity" : nullptr; };
    // This test has to come first: a comparison with NaN is false, so a NaN would pass both the
    // inversion test and the limit test below.
    for (const double v : f.range ? std::vector<double>{f.low, f.high} : std::vector<double>{f.low}) {
        if (const char* word = bad(v)) {
            return std::string("reads ") + word;
        }
    }
    // Equal ends are accepted, as a range may shrink to a single point.
    if (f.range && f.low > f.high) {
        return "is inverted (" + sim::numberText(f.low) + " to " + sim::numberText(f.high) + ")";
    }
    if (f.kind == Kind::Shift) {
        return {};
    }
    const double limitM = f.kind == Kind::Throw ? kMaxThrowM : kMaxInstallationM;
    // The limit applies to the magnitude, so a large negative offset counts as much as a positive
    // one. A throw of 3,000 in feet is 914.4 m and passes; 4,000 is 1,219.2 m and is reported.
    const double largest = std::max(std::abs(f.low), f.range ? std::abs(f.high) : 0.0);
    if (largest * metresPer(unit) > limitM) {
        return "reads " + sim::numberText(largest) + " (" + unit + "), beyond " + sim::numberText(limitM) +
               " m";
    }
    return {};
}

// What is wrong with a text a screen shows, empty when nothing is: a number that is none.
std::string faultOfText(const std::string& text) {
    // The search is case-sensitive and finds the word anywhere in the text. "inf" does not match
    // "Infinity", nor "nan" match "NaN", so all four spellings are needed.
    for (const char* word : {"NaN", "Infinity", "inf", "nan"}) {
        if (text.find(word) != std::string::npos) {
            return "reads \"" + text + "\"";
        }
    }
    return {};
}

// The texts of the result list's rows, with their captions.
std::vector<std::pair<std::string, std::string>> listTexts(const readout::LensReadout& r, int id) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& rows : {r.projectorDimensionRows(id), r.lensRows(id), r.calculationRows(id)}) {
        for (const readout::ResultListRecord& row : rows) {
            // A row holds either one text or a set of three sizes; std::get below throws if it
            // ever holds another type.
            if (const auto* text = std::get_if<std::string>(&row.data)) {
                texts.emplace_back("result list \"" + row.label + "\"", *text);
            } else {
                const auto& sizes = std::get<readout::ResultListSizes>(row.data);
                for (const std::string* t : {&sizes.diagonal, &sizes.width, &sizes.height}) {
                    // The three sizes share one caption and therefore one key in m_seen, so a row
                    // whose diagonal, width and height are all bad gives one problem.
                    texts.emplace_back("result list \"" + row.label + "\"", *t);
                }
            }
        }
    }
    return texts;
}

// The texts of the result screen, with their captions.
std::vector<std::pair<std::string, std::string>> resultScreenTexts(const readout::LensReadout& r, int id) {
    const readout::ResultTexts t = r.resultTexts(id);
    std::vector<std::pair<std::string, std::string>> texts = {
        {"result screen ceiling (floor) to image edge", t.ceilingToTopText},
        {"result screen ceiling (floor) to image centre", t.ceilingToCenterOfImageText},
        {"result screen lens centre height", t.ceilingToCenterOfLensText},
        {"result screen projection distance", t.projectionDistanceText},
        {"result screen lens centre offset", t.CenterToCenterText},
        {"result screen extra distance", t.centerDistanceText},
    };
    // The number is part of the caption, which gives each dimension its own key; counting starts
    // at 1 for the reader.
    for (std::size_t i = 0; i < t.pi.size(); ++i) {
        texts.emplace_back("result screen dimension " + std::to_string(i + 1), t.pi[i]);
    }
    return texts;
}

// The constructor does the whole walk, so an instance already holds its complete result. The
// members are initialised before the constructor body runs, which walkModel relies on.
class Walk {
  public:
    explicit Walk(const Document& document) : m_screens(document.screens()) {
        for (const Entry& model : document.projectors()) {
            walkModel(model);
        }
    }
    // Callable only on an rvalue, because it moves the list out and leaves the instance without a
    // usable result.
    std::vector<Problem> problems() && { return std::move(m_problems); }

  private:
    // One combination of the walk, kept for the wording of a report. The size is in inches
    // whatever the unit, which affects only how figures are read out.
    struct Stop {
        bool ceiling;
        std::string screenAspect;
        std::string imageAspect;
        std::string fit;
        double size;
        std::string unit;
        std::string where() const {
            std::ostringstream text;
            text << (ceiling ? "Ceiling" : "Floor") << ", screen " << screenAspect << ", image "
                 << imageAspect << ", fit " << fit << ", " << sim::numberText(size) << " inch, unit " << unit;
            return text.str();
        }
    };

    void walkModel(const Entry& model) {
        const double type = toNumber(model.attribute("type"));
        // Whether each installation the model is offered for is a ceiling one.
        std::vector<bool> installations;
        // The two type tests exclude each other, so a model gets one installation at most: floor
        // for type 1, ceiling for type 2 with the simulation enabled. Other models are not walked.
        if (type == 1) {
            installations.push_back(false);
        }
        if (type == 2 && model.attribute("enable_projection_sim") == "true") {
            installations.push_back(true);
        }
        const EntryList lenses = model.children("lens_info/lens");
        // A model without lenses or aspects is reported by the file checks; there is nothing to walk.
        const EntryList screens = aspects(model, "screen");
        const EntryList images = aspects(model, "image");
        // Besides saving work, this return guarantees that lenses.back() below has an element to
        // refer to.
        if (installations.empty() || lenses.empty() || screens.empty() || images.empty()) {
            return;
        }
        // Shared by all stops of the model. It must be set up before the loops, since
        // getLimitScreenSize is asked for the size range before any screen is set.
        sim::CProjector projector;
        setUpProjector(projector, model, model.id());
        readout::ReadoutChoices choices;
        choices.variant = model.attribute("valiation_flag");
        choices.modelShift = flagAnyCase(model.attribute("enable_lens_shift"));
        choices.shiftSimulation = flagAnyCase(model.attribute("enable_shift_range_sim"));
        // The last lens entry decides the cabinet size, as in the planner.
        choices.whd = lenses.back().text("projector_information/whd");
        const std::string& variant = choices.variant;
        // For these variants the size limits depend on the screen aspect and come from the
        // projector; for the others the model's own attributes give one range for all aspects.
        const bool aspectRange = sim::variant::isShortThrow(variant);
        for (const bool ceiling : installations) {
            for (const Entry& screenEntry : screens) {
                const std::string screenAspect = screenEntry.text("aspect");
                const double from = aspectRange
                                        ? projector.getLimitScreenSize(screenAspect, readout::rangeEnd::min)
                                        : toNumber(model.attribute("screen_from"));
                const double to = aspectRange
                                      ? projector.getLimitScreenSize(screenAspect, readout::rangeEnd::max)
                                      : toNumber(model.attribute("screen_to"));
                // NaN needs the isfinite tests, as from > to is false for it. The ordering matters
                // too: std::clamp below is undefined when its lower bound exceeds the upper. The
                // report skips m_seen, so each affected screen aspect is named.
                if (!std::isfinite(from) || !std::isfinite(to) || from > to) {
                    report(model, "model " + quoted(model.text("model")) + ": the screen size range for " +
                                      screenAspect + " is " + sim::numberText(from) + " to " +
                                      sim::numberText(to));
                    continue;
                }
                // Each pair of screen and image aspect makes 3 fits x 3 sizes x 3 units = 27
                // stops, so a model with 2 screen aspects and 3 image aspects has 162.
                for (const Entry& imageEntry : images) {
                    for (const char* fit : kFits) {
                        // A range of 60 to 300 gives 60, 200 and 300. With 60 to 150 the default
                        // is held at 150 and that size is walked twice, which adds no reports
                        // because m_seen drops the repeats.
                        for (const double size : {from, std::clamp(kDefaultSizeInch, from, to), to}) {
                            sim::CScreen screen;
                            const auto [sw, sh] = aspectNumbers(screenAspect);
                            const auto [iw, ih] = aspectNumbers(imageEntry.text("aspect"));
                            const auto [pw, ph] = aspectNumbers(model.text("panel_aspect/aspect"));
                            screen.SetScreen(screenEntry.id(), sw, sh);
                            screen.SetImage(screenEntry.id(), iw, ih);
                            screen.SetPanel(pw, ph);
                            // Calc follows the three aspect settings and precedes SetScreen on the
                            // projector, so the projector is handed a screen that has been
                            // calculated.
                            screen.Calc(size, "I", readout::sizeDirection::diagonal, fit);
                            projector.SetScreen(screen);
                            for (const char* unit : kUnits) {
                                const Stop stop{ceiling, screenAspect, imageEntry.text("aspect"),
                                                fit,     size,         unit};
                                walkStop(model, lenses, projector, screen, stop, choices);
                            }
                        }
                    }
                }
            }
        }
    }

    // The choices are taken by value, so the settings made here do not leak into the next stop.
    // The projector is taken by reference and stays where the last placement left it, so each stop
    // begins with startDistance.
    void walkStop(const Entry& model, const EntryList& lenses, sim::CProjector& p, const sim::CScreen& screen,
                  const Stop& stop, readout::ReadoutChoices choices) {
        const bool ceiling = stop.ceiling;
        choices.ceiling = ceiling;
        choices.unit = stop.unit;
        choices.unitText = std::string(sim::unitTextOf(stop.unit));
        // The projection distance screen starts from a distance of 1 m between the ceiling (floor) and
        // the image.
        const auto startDistance = [&] {
            if (ceiling) {
                p.SetCellingCenterOfScreen(1, "M");
            } else {
                p.SetFloorBottomOfScreen(1, "M");
            }
            // Each placement ends with Build, here and in place, before any figure is read from
            // it.
            p.Build();
        };
        startDistance();
        for (const Entry& lens : lenses) {
            const int id = lens.id();
            const readout::LensReadout r(p, screen, choices);
            const readout::DistanceRowTexts row = r.distanceRow(id);
            if (row.distance == readout::LensReadout::notApplicable) {
                continue;  // the lens cannot serve this screen: every screen shows "NA" for it
            }
            const readout::DistanceFigure distance = r.projectionDistance(id);
            check(model, lens, {"throw distance", Kind::Throw, distance.min, distance.max, true}, stop);
            checkTexts(model, lens, stop, {},
                       {{"projection distance screen distance", row.distance},
                        {"projection distance screen vertical shift", row.verticalShift},
                        {"projection distance screen horizontal shift", row.horizontalShift}});
            // Without the shift simulation the result screen follows from this distance. With it,
            // the result is read from the middle of the fixed positions further down instead.
            if (!choices.shiftSimulation) {
                checkResult(model, lens, stop, r, {});
            }
        }
        if (!choices.shiftSimulation) {
            return;
        }
        // Both fixed-position screens, at the ends and the middle of each lens's own range, as the
        // panels show it, and the result screen and list that follow them.
        for (const readout::FixedAxis axis : {readout::FixedAxis::Vertical, readout::FixedAxis::Horizontal}) {
            const bool vertical = axis == readout::FixedAxis::Vertical;
            readout::ReadoutChoices fixedChoices = choices;
            fixedChoices.fixedAxis = axis;
            const auto place = [&](double position) {
                if (vertical) {
                    p.SetDistanceFromCeiling(position, stop.unit);
                } else {
                    p.SetCenterPosition(position, stop.unit);
                }
                p.Build();
            };
            for (const Entry& lens : lenses) {
                const int id = lens.id();
                const readout::LensReadout r(p, screen, fixedChoices);
                if (r.distanceRow(id).distance == readout::LensReadout::notApplicable) {
                    continue;
                }
                // The projector still stands where the previous lens left it, so the lens's own
                // initial position is set before its range is read.
                place(vertical ? p.getInitialVerticalPosition(id, stop.unit)
                               : p.getInitialHorizontalPosition(id, stop.unit));
                const readout::PositionReach first = r.reach(id, axis, 0);
                const char* fixedName = vertical ? "fixed vertical range" : "fixed horizontal range";
                check(model, lens, {fixedName, Kind::Shift, first.low, first.high, true}, stop);
                // check has already reported the bad end. Going on would place the projector at a
                // NaN or infinite position and spoil the figures that follow.
                if (!std::isfinite(first.low) || !std::isfinite(first.high)) {
                    continue;
                }
                // The middle must stay at index 1, which the k == 1 test below relies on. A range
                // of -0.5 to 1.5 gives -0.5, 0.5 and 1.5.
                const std::array<double, 3> positions = {first.low, (first.low + first.high) / 2, first.high};
                for (std::size_t k = 0; k < positions.size(); ++k) {
                    const double position = positions[k];
                    place(position);
                    const std::string at = " at the position " + sim::numberText(position);
                    const readout::PositionReach now = r.reach(id, axis, position);
                    // The range of the other axis is judged only where the read-out marks it
                    // available. With the vertical position fixed, that is the horizontal shift,
                    // and the reverse.
                    if (now.available) {
                        check(model, lens,
                              {vertical ? "available horizontal shift" : "available vertical shift",
                               Kind::Shift, now.otherLow, now.otherHigh, true},
                              stop, at);
                    }
                    const readout::PositionRowTexts row = r.positionRow(id, axis, position);
                    checkTexts(model, lens, stop, at,
                               {{"fixed-position panel distance", row.distance},
                                {"fixed-position panel range", row.fixedValue},
                                {"fixed-position panel available range", row.availableValue}});
                    // The result screen and list, from the middle of the range (their texts are the same
                    // at every position; a figure that breaks at an end shows on the panel already).
                    if (now.available && k == 1) {
                        checkResult(model, lens, stop, r, at);
                    }
                }
            }
            // Sets the 1 m distance again, so the horizontal pass does not start from the last
            // vertical position.
            startDistance();
        }
    }

    // The result screen and the result list of a lens, as they would be opened now.
    // Read in metres only: the unit changes how a figure is rounded, not whether it is a number, and
    // the projection distance screen and the panels are read in every unit.
    void checkResult(const Entry& model, const Entry& lens, const Stop& stop, const readout::LensReadout& r,
                     const std::string& at) {
        if (stop.unit != "M") {
            return;
        }
        const int id = lens.id();
        const readout::ResultPositions positions = r.resultPositions(id);
        for (const auto& [name, position] :
             {std::pair{"result screen lens centre height", positions.vertical},
              std::pair{"result screen lens centre offset", positions.horizontal}}) {
            // A position may be absent, and then there is no number to judge; its text is still
            // checked below.
            if (position) {
                check(model, lens, {name, Kind::Installation, position->lo, position->hi, position->range},
                      stop, at);
            }
        }
        // The numbers are checked before the texts on purpose of order: the lens centre height and
        // offset have the same names in both, so a fault found in the number keeps its text from
        // being reported again.
        checkTexts(model, lens, stop, at, resultScreenTexts(r, id));
        checkTexts(model, lens, stop, at, listTexts(r, id));
    }

    void checkTexts(const Entry& model, const Entry& lens, const Stop& stop, const std::string& at,
                    const std::vector<std::pair<std::string, std::string>>& texts) {
        for (const auto& [name, text] : texts) {
            const std::string fault = faultOfText(text);
            // The key is inserted only once a fault is found, so a good reading at an early stop
            // does not hide a bad one later.
            if (!fault.empty() && m_seen.insert(std::to_string(lens.line()) + "/" + name).second) {
                report(lens, "model " + quoted(model.text("model")) + ", lens " + quoted(lens.text("model")) +
                                 ": " + name + " " + fault + at + " (" + stop.where() + ")");
            }
        }
    }

    void check(const Entry& model, const Entry& lens, const Figure& f, const Stop& stop,
               const std::string& at = {}) {
        const std::string fault = faultOf(f, stop.unit);
        if (fault.empty()) {
            return;
        }
        // The lens's line stands for both model and lens, giving keys such as "120/throw
        // distance". Position and stop are left out, so a figure that fails at many stops is
        // reported with the first.
        const std::string key = std::to_string(lens.line()) + "/" + f.name;
        if (!m_seen.insert(key).second) {
            return;
        }
        report(lens, "model " + quoted(model.text("model")) + ", lens " + quoted(lens.text("model")) + ": " +
                         f.name + " " + fault + at + " (" + stop.where() + ")");
    }

    // An id list on the model selects the aspects by those ids; without one they are looked up by
    // the model's own id.
    EntryList aspects(const Entry& model, const std::string& kind) const {
        const std::string ids = model.attribute(kind == "screen" ? "screen_id" : "image_screen_id");
        return ids.empty() ? getAspectXML(m_screens, kind, model.id())
                           : getAspectXML4List(m_screens, kind, ids);
    }

    static std::string quoted(const std::string& text) { return "\"" + text + "\""; }

    void report(const Entry& where, std::string message) {
        m_problems.push_back({where.line(), std::move(message)});
    }

    EntryList m_screens;
    // Keys of the lens figures and texts already reported, kept for the whole document and shared
    // by check and checkTexts.
    std::set<std::string> m_seen;
    std::vector<Problem> m_problems;
};

}  // namespace

std::vector<Problem> walkDocument(const Document& document) {
    // The temporary is an rvalue, as problems() requires, and the list is moved out before it is
    // destroyed.
    return Walk(document).problems();
}

}  // namespace projector::catalogue
