#include "CatalogueWalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/ModelEntry.h"
#include "projector/catalogue/Selection.h"
#include "projector/sim/CProjector.h"
#include "projector/sim/CScreen.h"
#include "projector/sim/NumberText.h"
#include "projector/sim/VariantCode.h"

namespace projector::catalogue {

namespace {

// Plausible figures of a room. A throw distance beyond 1 km or an installation dimension beyond
// 10 m (the height of a large hall) cannot be meant.
constexpr double kMaxThrowM = 1000;
constexpr double kMaxInstallationM = 10;
// Metres in one unit of each unit code.
double metresPer(const std::string& unit) {
    return unit == "I" ? 0.0254 : unit == "F" ? 0.3048 : 1.0;
}

constexpr std::array kUnits = {"I", "M", "F"};
constexpr std::array kFits = {"1", "2", "3"};
// The size the basic data screen starts with before the slider holds it within the model's range.
constexpr double kDefaultSizeInch = 200;

enum class Kind { Throw, Installation, Shift };

// One figure a screen shows: a range (low to high) or a single value (low only).
struct Figure {
    std::string name;
    Kind kind;
    double low;
    double high;
    bool range;
};

// The figures the screens show for one lens, read from the projector. Every screen formats these
// values; the walk reads the same getters the screens read, in one place, so that it can follow the
// screens' read-out when they share one.
std::vector<Figure> lensFigures(const sim::CProjector& p, int id, const std::string& unit, bool shiftShown,
                                bool ceiling) {
    std::vector<Figure> figures;
    if (p.getIsShortFocusFixation(id)) {
        figures.push_back({"throw distance", Kind::Throw, p.getThrowDistance(id, unit, ""), 0, false});
    } else {
        figures.push_back({"throw distance", Kind::Throw, p.getThrowDistance(id, unit, "MIN"),
                           p.getThrowDistance(id, unit, "MAX"), true});
    }
    if (shiftShown) {
        figures.push_back({"vertical lens shift", Kind::Shift, p.getVerticalLensShift(id, unit, "MIN"),
                           p.getVerticalLensShift(id, unit, "MAX"), true});
        figures.push_back({"horizontal lens shift", Kind::Shift, p.getHorizontalLensShift(id, unit, "MIN"),
                           p.getHorizontalLensShift(id, unit, "MAX"), true});
    }
    figures.push_back({"screen to mount holes", Kind::Throw,
                       p.getDistanceFromScreenTcMountHoles(id, unit, "MIN"),
                       p.getDistanceFromScreenTcMountHoles(id, unit, "MAX"), true});
    figures.push_back(
        {ceiling ? "image centre from the ceiling" : "image centre from the floor", Kind::Installation,
         ceiling ? p.getCeilingCenterOfScreen(unit) : p.getFloorCenterOfScreen(unit), 0, false});
    figures.push_back({"image centre to lens centre", Kind::Installation,
                       p.getCenterOfTheScreenCenterOfTheLens(unit), 0, false});
    return figures;
}

// The texts the result screen and the result list show for the model as a whole: the distance from
// the ceiling (floor) to the image's edge, and under the variants that give one, from the image's
// edge to the lens centre.
std::vector<std::pair<std::string, std::string>> modelTexts(const sim::CProjector& p, const std::string& unit,
                                                            bool ceiling, const std::string& variant) {
    std::vector<std::pair<std::string, std::string>> texts;
    texts.emplace_back(ceiling ? "ceiling to the image's top edge" : "floor to the image's bottom edge",
                       ceiling ? p.getCeilingTopOfTheScreen(unit) : p.getFloorBottomOfTheScreen(unit));
    if (sim::variant::hasLensCentreToEdgeFigure(variant)) {
        texts.emplace_back("image edge to lens centre", p.getCenterOfLensFromEdgeOfScreen(unit));
    }
    return texts;
}

// What is wrong with a text a screen shows, empty when nothing is.
std::string faultOfText(const std::string& text) {
    if (text.empty()) {
        return "is empty";
    }
    for (const char* word : {"NaN", "Infinity", "inf", "nan"}) {
        if (text.find(word) != std::string::npos) {
            return "reads \"" + text + "\"";
        }
    }
    return {};
}

// The figures a fixed-position screen shows for one lens: the shift range left on the other axis.
Figure availableFigure(const sim::CProjector& p, int id, const std::string& unit, bool vertical) {
    if (vertical) {
        return {"available horizontal shift", Kind::Shift, p.getAvailableHorizontalLensShift(id, unit, "MIN"),
                p.getAvailableHorizontalLensShift(id, unit, "MAX"), true};
    }
    return {"available vertical shift", Kind::Shift, p.getAvailableVerticalLensShift(id, unit, "MIN"),
            p.getAvailableVerticalLensShift(id, unit, "MAX"), true};
}

// What is wrong with a figure, empty when nothing is.
std::string faultOf(const Figure& f, const std::string& unit) {
    const auto bad = [](double v) { return std::isnan(v) ? "NaN" : std::isinf(v) ? "Infinity" : nullptr; };
    for (const double v : f.range ? std::vector<double>{f.low, f.high} : std::vector<double>{f.low}) {
        if (const char* word = bad(v)) {
            return std::string("reads ") + word;
        }
    }
    if (f.range && f.low > f.high) {
        return "is inverted (" + sim::numberText(f.low) + " to " + sim::numberText(f.high) + ")";
    }
    if (f.kind == Kind::Shift) {
        return {};
    }
    const double limitM = f.kind == Kind::Throw ? kMaxThrowM : kMaxInstallationM;
    const double largest = std::max(std::abs(f.low), f.range ? std::abs(f.high) : 0.0);
    if (largest * metresPer(unit) > limitM) {
        return "reads " + sim::numberText(largest) + " (" + unit + "), beyond " + sim::numberText(limitM) +
               " m";
    }
    return {};
}

class Walk {
  public:
    explicit Walk(const Document& document) : m_screens(document.screens()) {
        for (const Entry& model : document.projectors()) {
            walkModel(model);
        }
    }
    std::vector<Problem> problems() && { return std::move(m_problems); }

  private:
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
        if (installations.empty() || lenses.empty() || screens.empty() || images.empty()) {
            return;
        }
        sim::CProjector projector;
        setUpProjector(projector, model, model.id());
        const bool modelShift = flagAnyCase(model.attribute("enable_lens_shift"));
        const bool shiftSim = flagAnyCase(model.attribute("enable_shift_range_sim"));
        const std::string variant = model.attribute("valiation_flag");
        const bool aspectRange = sim::variant::isShortThrow(variant);
        for (const bool ceiling : installations) {
            for (const Entry& screenEntry : screens) {
                const std::string screenAspect = screenEntry.text("aspect");
                const double from = aspectRange ? projector.getLimitScreenSize(screenAspect, "MIN")
                                                : toNumber(model.attribute("screen_from"));
                const double to = aspectRange ? projector.getLimitScreenSize(screenAspect, "MAX")
                                              : toNumber(model.attribute("screen_to"));
                if (!std::isfinite(from) || !std::isfinite(to) || from > to) {
                    report(model, "model " + quoted(model.text("model")) + ": the screen size range for " +
                                      screenAspect + " is " + sim::numberText(from) + " to " +
                                      sim::numberText(to));
                    continue;
                }
                for (const Entry& imageEntry : images) {
                    for (const char* fit : kFits) {
                        for (const double size : {from, std::clamp(kDefaultSizeInch, from, to), to}) {
                            sim::CScreen screen;
                            const auto [sw, sh] = aspectNumbers(screenAspect);
                            const auto [iw, ih] = aspectNumbers(imageEntry.text("aspect"));
                            const auto [pw, ph] = aspectNumbers(model.text("panel_aspect/aspect"));
                            screen.SetScreen(screenEntry.id(), sw, sh);
                            screen.SetImage(screenEntry.id(), iw, ih);
                            screen.SetPanel(pw, ph);
                            screen.Calc(size, "I", "D", fit);
                            projector.SetScreen(screen);
                            for (const char* unit : kUnits) {
                                const Stop stop{ceiling, screenAspect, imageEntry.text("aspect"),
                                                fit,     size,         unit};
                                walkStop(model, lenses, projector, stop, modelShift, shiftSim);
                            }
                        }
                    }
                }
            }
        }
    }

    void walkStop(const Entry& model, const EntryList& lenses, sim::CProjector& p, const Stop& stop,
                  bool modelShift, bool shiftSim) {
        const bool ceiling = stop.ceiling;
        // The projection distance screen starts from a distance of 1 m between the ceiling (floor) and
        // the image.
        if (ceiling) {
            p.SetCellingCenterOfScreen(1, "M");
        } else {
            p.SetFloorBottomOfScreen(1, "M");
        }
        p.Build();
        for (const auto& [name, text] :
             modelTexts(p, stop.unit, ceiling, model.attribute("valiation_flag"))) {
            const std::string fault = faultOfText(text);
            if (!fault.empty() && m_seen.insert(std::to_string(model.line()) + "/" + name).second) {
                report(model, "model " + quoted(model.text("model")) + ": " + name + " " + fault + " (" +
                                  stop.where() + ")");
            }
        }
        for (const Entry& lens : lenses) {
            const int id = lens.id();
            if (!p.checkEnableScreen(id, stop.size)) {
                continue;  // the screens show "NA" for this lens at this size
            }
            const bool shiftShown = modelShift || lens.attribute("enable_lens_shift") == "true";
            for (const Figure& f : lensFigures(p, id, stop.unit, shiftShown, ceiling)) {
                check(model, lens, f, stop);
            }
        }
        if (!shiftSim) {
            return;
        }
        // Both fixed-position screens, at the ends and the middle of each lens's own shift range, as
        // the panels show it: the range of the fixed axis, and the range left on the other axis
        // wherever the position lies within it.
        for (const bool vertical : {true, false}) {
            const auto place = [&](double position) {
                if (vertical) {
                    p.SetDistanceFromCeiling(position, stop.unit);
                } else {
                    p.SetCenterPosition(position, stop.unit);
                }
                p.Build();
            };
            const auto fixed = [&](int id) {
                const char* name = vertical ? "fixed vertical range" : "fixed horizontal range";
                return vertical ? Figure{name, Kind::Shift, p.getVerticalLensShift(id, stop.unit, "MIN"),
                                         p.getVerticalLensShift(id, stop.unit, "MAX"), true}
                                : Figure{name, Kind::Shift, p.getHorizontalLensShift(id, stop.unit, "MIN"),
                                         p.getHorizontalLensShift(id, stop.unit, "MAX"), true};
            };
            for (const Entry& lens : lenses) {
                const int id = lens.id();
                if (!p.checkEnableScreen(id, stop.size) || !p.getEnableLensShift(id)) {
                    continue;
                }
                place(vertical ? p.getInitialVerticalPosition(id, stop.unit)
                               : p.getInitialHorizontalPosition(id, stop.unit));
                const Figure range = fixed(id);
                check(model, lens, range, stop);
                if (!std::isfinite(range.low) || !std::isfinite(range.high)) {
                    continue;
                }
                for (const double position : {range.low, (range.low + range.high) / 2, range.high}) {
                    place(position);
                    const Figure now = fixed(id);
                    if (now.low <= position && position <= now.high) {
                        check(model, lens, availableFigure(p, id, stop.unit, vertical), stop,
                              " at the position " + sim::numberText(position));
                    }
                }
            }
        }
    }

    void check(const Entry& model, const Entry& lens, const Figure& f, const Stop& stop,
               const std::string& at = {}) {
        const std::string fault = faultOf(f, stop.unit);
        if (fault.empty()) {
            return;
        }
        const std::string key = std::to_string(lens.line()) + "/" + f.name;
        if (!m_seen.insert(key).second) {
            return;
        }
        report(lens, "model " + quoted(model.text("model")) + ", lens " + quoted(lens.text("model")) + ": " +
                         f.name + " " + fault + at + " (" + stop.where() + ")");
    }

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
    std::set<std::string> m_seen;
    std::vector<Problem> m_problems;
};

}  // namespace

std::vector<Problem> walkDocument(const Document& document) {
    return Walk(document).problems();
}

}  // namespace projector::catalogue
