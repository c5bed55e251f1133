#include "projector/finder/Finder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/Document.h"
#include "projector/catalogue/ModelEntry.h"
#include "projector/catalogue/Selection.h"
#include "projector/readout/Codes.h"
#include "projector/readout/LensReadout.h"
#include "projector/readout/SetupNotes.h"
#include "projector/sim/Base.h"
#include "projector/sim/CProjector.h"
#include "projector/sim/CScreen.h"
#include "projector/sim/NumberText.h"
#include "projector/sim/Units.h"
#include "projector/sim/VariantCode.h"

namespace projector::finder {

namespace {

using catalogue::Entry;
using catalogue::EntryList;
using readout::LensReadout;

std::string num(double v) {
    return sim::numberText(v);
}

// The `aspect` text of the first entry with this id; "" when there is none (as the basic data
// screens read the aspect of a picked entry).
std::string aspectOf(const EntryList& list, int id) {
    for (const Entry& entry : list) {
        if (entry.id() == id) {
            return entry.text("aspect");
        }
    }
    return {};
}

// The first entry whose aspect text is this one, as a person picks an aspect by its text.
const Entry* entryWithAspect(const EntryList& list, const std::string& aspect) {
    for (const Entry& entry : list) {
        if (entry.text("aspect") == aspect) {
            return &entry;
        }
    }
    return nullptr;
}

// The aspect lists of the models, each made once per search. A list depends on the model's own id
// list, or, without one, on its id only where a screen entry is restricted to that id: every model
// that no entry names gets the same list.
class AspectLists {
  public:
    explicit AspectLists(const EntryList& aspects) : m_aspects(aspects) {
        for (const Entry& screen : aspects) {
            for (const Entry& named : screen.children("enable_projector/project_id")) {
                m_named.insert(catalogue::toInteger(named.text()));
            }
        }
    }

    // catalogue::getAspectXML or getAspectXML4List for the model, as the model pick chooses.
    const EntryList& of(const Entry& model, const char* kind, const char* idsAttribute) {
        std::string ids = model.attribute(idsAttribute);
        const bool own = !ids.empty();
        const int id = model.id();
        const bool named = !own && m_named.count(id) != 0;
        const std::string key = std::string(kind) + (own     ? "/list/" + ids
                                                     : named ? "/id/" + std::to_string(id)
                                                             : "/");
        auto known = m_lists.find(key);
        if (known == m_lists.end()) {
            known = m_lists
                        .emplace(key, own ? catalogue::getAspectXML4List(m_aspects, kind, ids)
                                          : catalogue::getAspectXML(m_aspects, kind, id))
                        .first;
        }
        return known->second;
    }

    const EntryList& aspects() const { return m_aspects; }

  private:
    const EntryList& m_aspects;
    std::set<int> m_named;
    std::map<std::string, EntryList> m_lists;
};

// The slider: the value held between the limits (the lower one winning when they cross), stored
// as a whole number of inches.
double sliderSize(double value, double lowest, double highest) {
    return std::trunc(std::max(lowest, std::min(value, highest)));
}

// One model set up for the room as the wizard sets it up: the projector filled by the model pick,
// the screen handed over by the basic data screens, the distance of "Projection Distance" built.
struct SetUp {
    sim::CProjector projector;
    sim::CScreen screen;
    readout::ReadoutChoices choices;
    std::string fit;
    double sizeLowest = 0;  // the whole-inch sizes the wizard takes for this screen aspect
    double sizeHighest = 0;
};

// The lowest and highest end of a lens's projection distance as shown, whichever end is which;
// both not-a-number when either is, so such a lens meets no distance.
struct Shown {
    double low = notANumber;
    double high = notANumber;
};

Shown shownOf(const readout::DistanceFigure& f) {
    if (std::isnan(f.min) || std::isnan(f.max)) {
        return {};
    }
    return {std::min(f.min, f.max), std::max(f.min, f.max)};
}

// The unrounded wide and tele distances of a lens as last built, in the unit: the lines the model
// draws through the screen size, before the read-out narrows them to the shown decimals.
std::pair<double, double> unroundedEnds(const sim::CProjector& projector, int id, const std::string& unit) {
    const sim::CLens& lens = projector.objLens.at(id);
    if (lens.is_short_focus_fixation) {
        const double d = sim::metresIn(lens.a_wide_min, sim::unitOf(unit));
        return {d, d};
    }
    return {lens.ThrowDistanceMin[unit], lens.ThrowDistanceMax[unit]};
}

// The model at other screen sizes, as the wizard computes it when the size is set there: the screen
// at that size, and a lens's distances from it. A lens's distances depend on the screen and the lens
// alone, so only the lens asked for is computed, as the model's build computes each of its lenses.
class SizeProbe {
  public:
    struct Lens {
        Shown shown;
        double wide = notANumber;  // the unrounded ends, wide and tele, in the room's unit
        double tele = notANumber;
    };

    explicit SizeProbe(SetUp& setUp)
        : m_setUp(setUp), m_readout(setUp.projector, setUp.screen, setUp.choices) {}

    Lens at(double size, int id) {
        screenAt(size);
        m_setUp.projector.objLens.at(id).CalcThrowDistance(m_setUp.screen);
        Lens l;
        l.shown = shownOf(m_readout.distanceEnds(id));
        std::tie(l.wide, l.tele) = unroundedEnds(m_setUp.projector, id, m_setUp.choices.unit);
        return l;
    }

    // The screen at this size, in the room's unit, as the wizard shows the projected image.
    void image(double size, double& diagonal, double& width, double& height) {
        screenAt(size);
        const std::string& u = m_setUp.choices.unit;
        diagonal = m_setUp.screen.getProjectionImageSize(u, readout::sizeDirection::diagonal, true);
        width = m_setUp.screen.getProjectionImageSize(u, readout::sizeDirection::width, true);
        height = m_setUp.screen.getProjectionImageSize(u, readout::sizeDirection::height, true);
    }

    SetUp& setUp() { return m_setUp; }

  private:
    // What the screen computes from a size: its own, the image's and the panel image's diagonal,
    // width and height.
    struct ScreenFigures {
        std::array<sim::UnitValue, 9> sides;

        explicit ScreenFigures(const sim::CScreen& s)
            : sides{s.ScreenDiagonal,     s.ScreenWidth,     s.ScreenHeight,
                    s.ImageDiagonal,      s.ImageWidth,      s.ImageHeight,
                    s.PanelImageDiagonal, s.PanelImageWidth, s.PanelImageHeight} {}
        void into(sim::CScreen& s) const {
            std::tie(s.ScreenDiagonal, s.ScreenWidth, s.ScreenHeight, s.ImageDiagonal, s.ImageWidth,
                     s.ImageHeight, s.PanelImageDiagonal, s.PanelImageWidth, s.PanelImageHeight) =
                std::tie(sides[0], sides[1], sides[2], sides[3], sides[4], sides[5], sides[6], sides[7],
                         sides[8]);
        }
    };

    // The screen set to a size, each size computed once for the model: the lenses of a model and
    // the image at the sizes found ask for the same sizes again.
    void screenAt(double size) {
        if (size == m_lastSize) {
            return;
        }
        m_lastSize = size;
        for (const auto& [computed, figures] : m_screens) {
            if (computed == size) {
                figures.into(m_setUp.screen);
                return;
            }
        }
        m_setUp.screen.Calc(size, "I", readout::sizeDirection::diagonal, m_setUp.fit);
        if (m_screens.size() < keptScreens) {
            m_screens.emplace_back(size, ScreenFigures(m_setUp.screen));
        }
    }

    // Sizes kept; lines that do not rise are tried at every size, which are not all kept.
    static constexpr std::size_t keptScreens = 64;

    SetUp& m_setUp;
    // Reads the lenses as they were last computed.
    const LensReadout m_readout;
    double m_lastSize = notANumber;
    std::vector<std::pair<double, ScreenFigures>> m_screens;
};

// The sizes the wizard takes at which the lens's shown distance range meets a throw distance.
// The throw distance of every model runs straight with the screen size (the wide and tele lines
// over the panel or image diagonal, which are proportional to it), so the shown ends rise with the
// size: the sizes at which the upper end reaches the nearest distance run from one size up, those
// at which the lower end is within the farthest run up to one size, and the sizes meeting the
// distance lie between the two. Each is first solved from the model's own line through the two
// outer sizes, then found exactly with the forward calculation the wizard makes at whole inches,
// walking from the solution until the size that holds sits beside one that does not.
class SizeSolver {
  public:
    SizeSolver(SizeProbe& probe, int id) : m_probe(probe), m_id(id) {
        const sim::CProjector& p = probe.setUp().projector;
        m_lowest = std::max(probe.setUp().sizeLowest, std::ceil(p.getProjectorMinScreen(id)));
        m_highest = std::min(probe.setUp().sizeHighest, std::floor(p.getProjectorMaxScreen(id)));
    }

    // The sizes at which the lens meets [nearest, farthest].
    ImageSizes solve(double nearest, double farthest) {
        ImageSizes sizes;
        if (!(m_lowest <= m_highest) || !(nearest <= farthest)) {
            return sizes;
        }
        double lo = smallest(nearest);
        double hi = largest(farthest);
        if (!m_rising) {
            // Lines that do not rise (a catalogue may say anything): every size is tried.
            lo = hi = notANumber;
            for (double s = m_lowest; s <= m_highest && s - m_lowest < scanLimit; ++s) {
                const Shown shown = m_probe.at(s, m_id).shown;
                if (shown.low <= farthest && shown.high >= nearest) {
                    lo = std::isnan(lo) ? s : lo;
                    hi = s;
                }
            }
        }
        if (std::isnan(lo) || std::isnan(hi) || lo > hi) {
            return sizes;
        }
        sizes.found = true;
        sizes.screenMin = lo;
        sizes.screenMax = hi;
        m_probe.image(lo, sizes.diagonalMin, sizes.widthMin, sizes.heightMin);
        m_probe.image(hi, sizes.diagonalMax, sizes.widthMax, sizes.heightMax);
        return sizes;
    }

  private:
    // The first size whose upper end reaches the distance.
    double smallest(double nearest) {
        if (const auto known = m_smallest.find(nearest); known != m_smallest.end()) {
            return known->second;
        }
        const double found = firstWhere([&](double s) { return shown(s).high >= nearest; },
                                        guess(std::ceil(solveLine(false, nearest))));
        m_smallest.emplace(nearest, found);
        return found;
    }

    // The last size whose lower end is within the distance.
    double largest(double farthest) {
        if (const auto known = m_largest.find(farthest); known != m_largest.end()) {
            return known->second;
        }
        const double found = lastWhere([&](double s) { return shown(s).low <= farthest; },
                                       guess(std::floor(solveLine(true, farthest))));
        m_largest.emplace(farthest, found);
        return found;
    }

    // The size at which the lower (or the higher) end of the model's line reaches the distance.
    double solveLine(bool lowerEnd, double distance) {
        const auto end = [lowerEnd](const SizeProbe::Lens& l) {
            return lowerEnd ? std::min(l.wide, l.tele) : std::max(l.wide, l.tele);
        };
        const double d0 = end(lensAt(m_lowest));
        if (m_highest == m_lowest) {
            return m_lowest;
        }
        const double d1 = end(lensAt(m_highest));
        const double slope = (d1 - d0) / (m_highest - m_lowest);
        m_rising = m_rising && slope >= 0;
        return m_lowest + (distance - d0) / slope;
    }

    // Where the walk starts: the solved size held in the sizes the wizard takes.
    double guess(double solved) const {
        if (!std::isfinite(solved)) {
            return m_lowest;
        }
        return std::clamp(solved, m_lowest, m_highest);
    }

    Shown shown(double size) { return lensAt(size).shown; }

    // The lens at a size, each size computed once: the solutions and walks of the two ends of a
    // range, and of each end alone, ask for the same few sizes.
    SizeProbe::Lens lensAt(double size) {
        for (const auto& [probed, lens] : m_probed) {
            if (probed == size) {
                return lens;
            }
        }
        m_probed.emplace_back(size, m_probe.at(size, m_id));
        return m_probed.back().second;
    }

    // The last size at which `holds` (true up to some size, false beyond): a walk from the guess,
    // which is one or two steps off, and halving when the walk goes on longer than that.
    template <typename Holds>
    double lastWhere(Holds holds, double start) {
        double s = start;
        if (holds(s)) {
            for (int step = 0; s < m_highest && holds(s + 1); ++step) {
                if (step == walkLimit) {
                    return lastBetween(holds, s + 1, m_highest);
                }
                ++s;
            }
            return s;
        }
        for (int step = 0; s > m_lowest; ++step) {
            if (step == walkLimit) {
                return holds(m_lowest) ? lastBetween(holds, m_lowest, s) : notANumber;
            }
            --s;
            if (holds(s)) {
                return s;
            }
        }
        return notANumber;
    }

    // The first size at which `holds` (false up to some size, true beyond), the same way.
    template <typename Holds>
    double firstWhere(Holds holds, double start) {
        double s = start;
        if (holds(s)) {
            for (int step = 0; s > m_lowest && holds(s - 1); ++step) {
                if (step == walkLimit) {
                    return firstBetween(holds, m_lowest, s - 1);
                }
                --s;
            }
            return s;
        }
        for (int step = 0; s < m_highest; ++step) {
            if (step == walkLimit) {
                return holds(m_highest) ? firstBetween(holds, s, m_highest) : notANumber;
            }
            ++s;
            if (holds(s)) {
                return s;
            }
        }
        return notANumber;
    }

    // The last size in [lo, hi] at which `holds`, given that it holds at lo.
    template <typename Holds>
    static double lastBetween(Holds holds, double lo, double hi) {
        while (lo < hi) {
            const double mid = std::ceil((lo + hi) / 2);
            if (holds(mid)) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        return lo;
    }

    // The first size in [lo, hi] at which `holds`, given that it holds at hi.
    template <typename Holds>
    static double firstBetween(Holds holds, double lo, double hi) {
        while (lo < hi) {
            const double mid = std::floor((lo + hi) / 2);
            if (holds(mid)) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        return hi;
    }

    // Steps walked before halving.
    static constexpr int walkLimit = 16;
    // Sizes tried one by one for lines that do not rise; a range wider than this (no screen is
    // thousands of inches) is not tried.
    static constexpr double scanLimit = 5000;

    SizeProbe& m_probe;
    int m_id;
    double m_lowest = 0;
    double m_highest = 0;
    // Both lines rise (or stay) with the size, so the shown ends do too: the walks from the
    // solutions find every size there is.
    bool m_rising = true;
    std::map<double, double> m_smallest;
    std::map<double, double> m_largest;
    std::vector<std::pair<double, SizeProbe::Lens>> m_probed;
};

class Search {
  public:
    Search(const Room& room, const EntryList& aspects, Answer& answer)
        : m_room(room), m_aspects(aspects), m_answer(answer) {}

    void model(const Entry& model, const std::string& series) {
        ModelVerdict verdict;
        verdict.series = series;
        verdict.model = model.text("model");
        verdict.modelId = model.id();
        const EntryList lenses = model.children("lens_info/lens");
        verdict.lenses = static_cast<int>(lenses.size());
        m_answer.lensCount += verdict.lenses;
        const std::size_t firstRow = m_answer.rows.size();
        verdict.missing = walk(model, series, lenses, verdict.reason);
        verdict.fitting = static_cast<int>(m_answer.rows.size() - firstRow);
        m_answer.models.push_back(std::move(verdict));
    }

  private:
    Missing walk(const Entry& model, const std::string& series, const EntryList& lenses, std::string& why) {
        namespace variant = sim::variant;
        if (lenses.empty()) {
            why = "The model has no lens.";
            return Missing::NoLens;
        }
        const EntryList& screenAspects = m_aspects.of(model, "screen", "screen_id");
        const Entry* screenEntry = entryWithAspect(screenAspects, m_room.screenAspect);
        if (screenEntry == nullptr) {
            why = "The model does not offer the screen aspect " + m_room.screenAspect + ".";
            return Missing::ScreenAspect;
        }
        const int screenId = screenEntry->id();
        const std::string screenAspect = aspectOf(screenAspects, screenId);
        const std::string code = model.attribute("valiation_flag");

        // The model is filled as a model pick fills it, but for the lenses' drawing dimensions, which
        // no figure reads; what the slider and the aspect pickers decide needs it only for the
        // short-throw models' limits, so the others are refused first.
        SetUp s;
        const bool shortThrow = variant::isShortThrow(code);
        if (shortThrow) {
            catalogue::setUpProjector(s.projector, model, model.id(), catalogue::LensPart::Figures);
        }

        // The model pick holds the size in the model's range; the short-throw models then hold it in
        // the range of the screen aspect, which the slider keeps from then on.
        const double asked = std::trunc(m_room.screenSize);
        s.sizeLowest = catalogue::toNumber(model.attribute("screen_from"));
        s.sizeHighest = catalogue::toNumber(model.attribute("screen_to"));
        double size = sliderSize(m_room.screenSize, s.sizeLowest, s.sizeHighest);
        if (shortThrow) {
            s.sizeLowest = s.projector.getLimitScreenSize(screenAspect, readout::rangeEnd::min);
            s.sizeHighest = s.projector.getLimitScreenSize(screenAspect, readout::rangeEnd::max);
            size = sliderSize(size, s.sizeLowest, s.sizeHighest);
        }
        s.sizeLowest = std::trunc(s.sizeLowest);
        s.sizeHighest = std::trunc(s.sizeHighest);
        if (size != asked) {
            why = "The model takes screens of " + num(s.sizeLowest) + " to " + num(s.sizeHighest) +
                  " inch, not " + num(asked) + " inch.";
            return Missing::ScreenSize;
        }

        // The short-throw models show the image in the screen's own aspect only.
        std::string imageAspect;
        if (shortThrow) {
            const EntryList imageAspects =
                catalogue::getAspectXML4List(m_aspects.aspects(), "image", std::to_string(screenId));
            if (entryWithAspect(imageAspects, m_room.imageAspect) == nullptr ||
                m_room.imageAspect != screenAspect) {
                why = "The model shows the image only in the screen's aspect " + screenAspect + ".";
                return Missing::ImageAspect;
            }
            imageAspect = screenAspect;
        } else {
            const EntryList& imageAspects = m_aspects.of(model, "image", "image_screen_id");
            const Entry* imageEntry = entryWithAspect(imageAspects, m_room.imageAspect);
            if (imageEntry == nullptr) {
                why = "The model does not offer the image aspect " + m_room.imageAspect + ".";
                return Missing::ImageAspect;
            }
            imageAspect = aspectOf(imageAspects, imageEntry->id());
        }
        // An image of the screen's aspect fills it, whatever fit the room names; another aspect is
        // as wide or as high as the screen.
        const bool same = screenAspect == imageAspect;
        s.fit = same ? "1" : m_room.fit;
        if (!same && s.fit != "2" && s.fit != "3") {
            why = "The image fit \"" + m_room.fit + "\" is not offered for a " + imageAspect +
                  " image on a " + screenAspect + " screen.";
            return Missing::Fit;
        }

        if (!shortThrow) {
            catalogue::setUpProjector(s.projector, model, model.id(), catalogue::LensPart::Figures);
        }

        const auto [sw, sh] = catalogue::aspectNumbers(screenAspect);
        s.screen.SetScreen(screenId, sw, sh);
        const auto [iw, ih] = catalogue::aspectNumbers(imageAspect);
        s.screen.SetImage(screenId, iw, ih);
        const auto [pw, ph] = catalogue::aspectNumbers(model.text("panel_aspect/aspect"));
        s.screen.SetPanel(pw, ph);
        s.screen.Calc(size, "I", readout::sizeDirection::diagonal, s.fit);
        s.projector.SetScreen(s.screen);
        if (m_room.ceiling) {
            s.projector.SetCellingCenterOfScreen(m_room.distance, m_room.unit);
        } else {
            s.projector.SetFloorBottomOfScreen(m_room.distance, m_room.unit);
        }
        s.projector.Build();

        s.choices.ceiling = m_room.ceiling;
        s.choices.unit = m_room.unit;
        s.choices.unitText = std::string(sim::unitTextOf(m_room.unit));
        s.choices.variant = code;
        s.choices.modelShift = catalogue::flagAnyCase(model.attribute("enable_lens_shift"));
        s.choices.shiftSimulation = catalogue::flagAnyCase(model.attribute("enable_shift_range_sim"));
        s.choices.fixedAxis = !m_room.fixed || m_room.fixed->vertical ? readout::FixedAxis::Vertical
                                                                      : readout::FixedAxis::Horizontal;
        if (!lenses.empty()) {
            s.choices.whd = lenses.back().text("projector_information/whd");
        }

        const double nearest = m_room.throwDistanceMin;
        const double farthest = m_room.throwDistanceMax;
        const std::size_t firstRow = m_answer.rows.size();
        const std::string modelName = model.text("model");
        bool served = false;
        {
            const LensReadout r(s.projector, s.screen, s.choices);
            const readout::SetupNotes notes(r);
            for (const Entry& lens : lenses) {
                const int id = lens.id();
                if (!r.servesScreen(id)) {
                    continue;
                }
                served = true;
                const readout::DistanceFigure f = r.distanceEnds(id);
                const Shown shown = shownOf(f);
                if (!(shown.low <= farthest && shown.high >= nearest)) {
                    continue;
                }
                const readout::DistanceRowTexts texts = r.distanceRow(id);
                LensRow row;
                row.series = series;
                row.model = modelName;
                row.modelId = model.id();
                row.lens = lens.text("model");
                row.lensId = id;
                row.distanceText = texts.distance;
                row.distanceMin = f.min;
                row.distanceMax = f.max;
                // The result list's own throw ratio, so that both say the same of a lens; "NA" where
                // the result list gives none (a short-throw model's distance runs to the cabinet's rear).
                readout::SetupNotes::ThrowRatio ratio = notes.throwRatioOf(id);
                row.throwRatioMin = ratio.low;
                row.throwRatioMax = ratio.high;
                row.throwRatioText =
                    ratio.text.empty() ? std::string(LensReadout::notApplicable) : std::move(ratio.text);
                row.verticalShift = texts.verticalShift;
                row.horizontalShift = texts.horizontalShift;
                row.order = m_order++;
                m_answer.rows.push_back(std::move(row));
            }
        }
        if (!served) {
            why = "No lens of the model serves a " + num(size) + " inch screen.";
            return Missing::LensSize;
        }
        if (m_answer.rows.size() == firstRow) {
            why = "No lens of the model projects from " + distanceText() + ".";
            return Missing::Distance;
        }
        const auto rows = m_answer.rows.begin() + static_cast<std::ptrdiff_t>(firstRow);
        if (m_room.fixed && s.choices.shiftSimulation) {
            fixedReach(s, rows, m_answer.rows.end());
        }
        SizeProbe probe(s);
        for (auto row = rows; row != m_answer.rows.end(); ++row) {
            SizeSolver solver(probe, row->lensId);
            row->image = solver.solve(nearest, farthest);
            row->imageNearest = m_room.isRange() ? solver.solve(nearest, nearest) : row->image;
            row->imageFarthest = m_room.isRange() ? solver.solve(farthest, farthest) : row->image;
        }
        return Missing::None;
    }

    // The fixed-position panel: the position set, the model built again, each lens's reach.
    void fixedReach(SetUp& s, std::vector<LensRow>::iterator first, std::vector<LensRow>::iterator last) {
        const Room::Fixed& fixed = *m_room.fixed;
        if (fixed.vertical) {
            s.projector.SetDistanceFromCeiling(fixed.position, fixed.unit);
        } else {
            s.projector.SetCenterPosition(fixed.position, fixed.unit);
        }
        s.projector.Build();
        readout::ReadoutChoices panel = s.choices;
        panel.unit = fixed.unit;
        panel.unitText = std::string(sim::unitTextOf(fixed.unit));
        const LensReadout r(s.projector, s.screen, panel);
        const auto axis = fixed.vertical ? readout::FixedAxis::Vertical : readout::FixedAxis::Horizontal;
        for (auto row = first; row != last; ++row) {
            const readout::PositionReach reach = r.reach(row->lensId, axis, fixed.position);
            const readout::PositionRowTexts texts = r.positionRow(row->lensId, axis, fixed.position);
            row->fixed.offered = true;
            row->fixed.reaches = reach.available;
            row->fixed.fixedValue = texts.fixedValue;
            row->fixed.availableValue = texts.availableValue;
            row->fixed.headroom = reach.available ? LensReadout::shiftHeadroom(fixed.position, reach.low,
                                                                               reach.high, fixed.unit)
                                                  : notANumber;
            row->fixed.headroomText = std::isnan(row->fixed.headroom)
                                          ? std::string(LensReadout::notApplicable)
                                          : num(row->fixed.headroom);
        }
    }

    std::string distanceText() const {
        const std::string unit(sim::unitTextOf(m_room.unit));
        if (!m_room.isRange()) {
            return num(m_room.throwDistanceMin) + unit;
        }
        return LensReadout::rangeText(m_room.throwDistanceMin, m_room.throwDistanceMax) + unit;
    }

    const Room& m_room;
    AspectLists m_aspects;
    Answer& m_answer;
    int m_order = 0;
};

}  // namespace

Finder::Finder(std::shared_ptr<const catalogue::Document> catalogue) : m_catalogue(std::move(catalogue)) {}

std::vector<std::string> Finder::series() const {
    std::vector<std::string> out;
    if (!m_catalogue) {
        return out;
    }
    for (const Entry& model : m_catalogue->projectors()) {
        std::string s = model.attribute("model_type");
        if (std::find(out.begin(), out.end(), s) == out.end()) {
            out.push_back(std::move(s));
        }
    }
    return out;
}

Answer Finder::search(const Room& room, const SearchProgress& progress) const {
    Answer answer;
    if (!m_catalogue) {
        return answer;
    }
    // The models by series, in catalogue order, so that each series' list is chosen from its own
    // models by the selection a series pick makes.
    std::vector<std::pair<std::string, EntryList>> bySeries;
    std::map<std::string, std::size_t> position;
    for (const Entry& model : m_catalogue->projectors()) {
        std::string s = model.attribute("model_type");
        auto at = position.find(s);
        if (at == position.end()) {
            at = position.emplace(s, bySeries.size()).first;
            bySeries.emplace_back(std::move(s), EntryList());
        }
        bySeries[at->second].second.push_back(model);
    }
    const EntryList aspects = m_catalogue->screens();
    std::vector<std::pair<const std::string*, EntryList>> offered;
    int total = 0;
    for (const auto& [series, models] : bySeries) {
        offered.emplace_back(&series, room.ceiling ? catalogue::ceilingModels(models, series)
                                                   : catalogue::floorModels(models, series));
        total += static_cast<int>(offered.back().second.size());
    }
    Search search(room, aspects, answer);
    int walked = 0;
    for (const auto& [series, models] : offered) {
        for (const Entry& model : models) {
            search.model(model, *series);
            if (progress && !progress(++walked, total)) {
                answer.cancelled = true;
                break;
            }
        }
        if (answer.cancelled) {
            break;
        }
    }
    // The rows in order by their positions, then moved once each.
    std::vector<std::size_t> order(answer.rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    const std::vector<LensRow>& rows = answer.rows;
    std::stable_sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
        return std::tie(rows[a].series, rows[a].model) < std::tie(rows[b].series, rows[b].model);
    });
    std::vector<LensRow> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) {
        sorted.push_back(std::move(answer.rows[i]));
    }
    answer.rows = std::move(sorted);
    return answer;
}

}  // namespace projector::finder
