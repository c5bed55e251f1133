#include "projector/readout/SetupNotes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "projector/readout/LensReadout.h"
#include "projector/sim/Base.h"
#include "projector/sim/CProjector.h"
#include "projector/sim/CScreen.h"
#include "projector/sim/VariantCode.h"

namespace projector::readout {

namespace {

// The cabinet height in millimetres, the second number of a "W x H x D mm" text; not a number when
// the text does not read so.
double cabinetHeightOf(const std::string& whd) {
    double figures[3];
    const char* at = whd.c_str();
    for (double& f : figures) {
        while (*at != '\0' && std::isdigit(static_cast<unsigned char>(*at)) == 0) {
            ++at;
        }
        if (*at == '\0') {
            return std::nan("");
        }
        char* end = nullptr;
        f = std::strtod(at, &end);
        at = end;
    }
    return figures[1];
}

// A difference of figures without the binary noise of the subtraction (0.13 - 0.05 gives 0.08).
double clean(double v) {
    return sim::Base::Round(v, 6);
}

}  // namespace

bool SetupNotes::fromSurface() const {
    // A model without lens shift does not place its lenses' shift ranges from the surface, even
    // where a lens of it has shift.
    return m_readout.variant().isStandard() && m_readout.choices().modelShift;
}

double SetupNotes::imageEdge() const {
    const sim::CProjector& p = m_readout.projector();
    const std::string& u = m_readout.choices().unit;
    return LensReadout::readNumber(m_readout.choices().ceiling ? p.getCeilingTopOfTheScreen(u)
                                                               : p.getFloorBottomOfTheScreen(u));
}

double SetupNotes::cabinetClearance(int id) const {
    const sim::CProjector& p = m_readout.projector();
    if (sim::isFoldedLens(p.getLensModel(id))) {
        return 0;
    }
    const double mm = LensReadout::readNumber(p.getProjectorInformation01mm(id));
    const double height = cabinetHeightOf(m_readout.choices().whd);
    // A figure that does not fit the cabinet describes something else: no check on a guess.
    if (!(mm > 0) || (std::isfinite(height) && mm > height)) {
        return 0;
    }
    const std::string& u = m_readout.choices().unit;
    const double m = mm / 1000;
    const double v = u == "I" ? sim::Base::MToInch(m) : u == "F" ? sim::Base::MToFeet(m) : m;
    // Rounded up, so that a position the note asks for clears the surface.
    return sim::Base::RoundUp(v, sim::Base::decimal_place(u));
}

void SetupNotes::addDistance(int id, std::vector<std::string>& notes) const {
    // The short-throw models' distance runs to the cabinet's rear surface, not to the lens.
    if (m_readout.variant().isShortThrow()) {
        return;
    }
    const DistanceFigure d = m_readout.projectionDistance(id);
    const std::string& U = m_readout.choices().unitText;
    if (d.max <= 0) {
        notes.push_back("A projection distance of " + d.text + U + " puts the lens at or behind the screen.");
    } else if (d.min <= 0) {
        notes.push_back("The shortest projection distance, " + LensReadout::numberText(d.min) + U +
                        ", puts the lens at or behind the screen.");
    }
}

void SetupNotes::addPosition(double position, double clearance, bool typed, std::vector<std::string>& notes,
                             double exact) const {
    if (!std::isfinite(position) || position >= clearance) {
        return;
    }
    const bool ceiling = m_readout.choices().ceiling;
    const std::string& U = m_readout.choices().unitText;
    std::string s = position < 0
                        ? "The lens centre would be " + LensReadout::numberText(-position) + U +
                              (ceiling ? " above the ceiling" : " below the floor")
                        : "The cabinet would reach " + LensReadout::numberText(clean(clearance - position)) +
                              U + (ceiling ? " through the ceiling" : " through the floor");
    if (typed) {
        // The person fixed this position: the advice is a position, not a new image height.
        if (clearance > 0) {
            s += ": keep the lens centre at least " + LensReadout::numberText(clearance) + U +
                 (ceiling ? " below the ceiling" : " above the floor");
        }
    } else {
        // The lens moves with the image: the image has to move by what is missing, worked from the
        // height before rounding so that "at least" holds.
        s += imageAdvice(clearance - (std::isfinite(exact) ? exact : position));
    }
    notes.push_back(s + ".");
}

std::string SetupNotes::imageAdvice(double missing) const {
    // An image already beyond the surface has a note of its own; it has to come back first.
    const double edge = imageEdge();
    if (!(edge >= 0)) {
        return {};
    }
    const bool ceiling = m_readout.choices().ceiling;
    // At least: rounded up to the unit's places.
    const double needed =
        sim::Base::RoundUp(clean(edge + missing), sim::Base::decimal_place(m_readout.choices().unit));
    return (ceiling ? ": hang the image at least " : ": raise the image at least ") +
           LensReadout::numberText(needed) + m_readout.choices().unitText +
           (ceiling ? " below it" : " above it") + " for this lens";
}

void SetupNotes::addRange(double low, double high, double clearance, std::vector<std::string>& notes) const {
    if (!std::isfinite(low) || !std::isfinite(high) || low >= clearance) {
        return;
    }
    const bool ceiling = m_readout.choices().ceiling;
    const std::string& U = m_readout.choices().unitText;
    const std::string beyond = ceiling ? "above the ceiling" : "below the floor";
    const std::string through = ceiling ? "through the ceiling" : "through the floor";
    if (high < clearance) {
        // Nowhere in the range: the image has to move until its far end clears the surface.
        std::string s =
            high < 0 ? "The lens centre would be " + beyond : "The cabinet would reach " + through;
        notes.push_back(s + " at every position of this range" + imageAdvice(clearance - high) + ".");
        return;
    }
    notes.push_back((low < 0 ? "Part of this range puts the lens centre " + beyond
                             : "Part of this range puts the cabinet " + through) +
                    ": only " + LensReadout::rangeText(clearance, high) + U + " can be used.");
}

std::vector<std::string> SetupNotes::distanceRow(int id) const {
    std::vector<std::string> notes;
    if (!m_readout.servesScreen(id)) {
        return notes;
    }
    addDistance(id, notes);
    if (!fromSurface()) {
        return notes;
    }
    const sim::CProjector& p = m_readout.projector();
    const std::string& u = m_readout.choices().unit;
    if (sim::isFoldedLens(p.getLensModel(id))) {
        addPosition(p.getCeilingBottomCabinet(id, u), 0, false, notes, p.getFoldedLensHeight(id, u));
    } else {
        addRange(p.getVerticalLensShift(id, u, rangeEnd::min), p.getVerticalLensShift(id, u, rangeEnd::max),
                 cabinetClearance(id), notes);
    }
    return notes;
}

std::vector<std::string> SetupNotes::positionRow(int id, FixedAxis axis, double position) const {
    std::vector<std::string> notes;
    const PositionReach r = m_readout.reach(id, axis, position);
    if (!r.available) {
        return notes;
    }
    addDistance(id, notes);
    if (!fromSurface()) {
        return notes;
    }
    const sim::CProjector& p = m_readout.projector();
    if (sim::isFoldedLens(p.getLensModel(id))) {
        // Its height is its own figure, whatever position made it available: said here as the
        // result drawing says it under that figure.
        // A set-up that cannot be built comes first.
        const double own = p.getCeilingBottomCabinet(id, m_readout.choices().unit);
        addPosition(own, 0, false, notes, p.getFoldedLensHeight(id, m_readout.choices().unit));
        if (axis == FixedAxis::Vertical && std::isfinite(own)) {
            notes.push_back(std::string("Fitted to the image, not the fixed position: ") +
                            (m_readout.choices().ceiling ? "ceiling" : "floor") + " to lens centre " +
                            LensReadout::numberText(own) + m_readout.choices().unitText + ".");
        }
    } else if (axis == FixedAxis::Vertical) {
        addPosition(position, cabinetClearance(id), true, notes);
    } else if (r.shift) {
        addRange(r.otherLow, r.otherHigh, cabinetClearance(id), notes);
    }
    return notes;
}

std::vector<std::string> SetupNotes::result(int id) const {
    std::vector<std::string> notes;
    const ReadoutChoices& c = m_readout.choices();
    if (fromSurface()) {
        if (const double edge = imageEdge(); edge < 0) {
            notes.push_back(std::string(c.ceiling ? "The image top" : "The image bottom") + " would be " +
                            LensReadout::numberText(-edge) + c.unitText +
                            (c.ceiling ? " above the ceiling." : " below the floor."));
        }
    }
    addDistance(id, notes);
    if (!fromSurface()) {
        return notes;
    }
    const sim::CProjector& p = m_readout.projector();
    if (sim::isFoldedLens(p.getLensModel(id))) {
        addPosition(p.getCeilingBottomCabinet(id, c.unit), 0, false, notes,
                    p.getFoldedLensHeight(id, c.unit));
        return notes;
    }
    const std::optional<LensPosition> vertical = m_readout.resultPositions(id).vertical;
    if (!vertical) {
        return notes;
    }
    if (vertical->range) {
        addRange(vertical->lo, vertical->hi, cabinetClearance(id), notes);
    } else {
        const bool typed = p.getEnableLensShift(id) && c.modelShift && c.shiftSimulation &&
                           c.fixedAxis == FixedAxis::Vertical;
        addPosition(vertical->lo, cabinetClearance(id), typed, notes);
    }
    return notes;
}

std::vector<ResultListRecord> SetupNotes::resultListRows(int id) const {
    std::vector<ResultListRecord> rows;
    if (std::string ratio = throwRatio(id); !ratio.empty()) {
        rows.push_back({std::string(setupNoteCaption::throwRatio), std::move(ratio)});
    }
    for (std::string& note : result(id)) {
        rows.push_back({std::string(setupNoteCaption::note), std::move(note)});
    }
    return rows;
}

SetupNotes::ThrowRatio SetupNotes::throwRatioOf(int id) const {
    if (m_readout.variant().isShortThrow() || !m_readout.servesScreen(id)) {
        return {};
    }
    const sim::CProjector& p = m_readout.projector();
    const double width = m_readout.screen().getPanelImageSize("M", sizeDirection::width, false);
    if (!(width > 0)) {
        return {};
    }
    const bool single = p.getIsShortFocusFixation(id);
    const double low = p.getThrowDistance(id, "M", single ? rangeEnd::single : rangeEnd::min);
    const double high = single ? low : p.getThrowDistance(id, "M", rangeEnd::max);
    const double a = sim::Base::Round(low / width, 2);
    const double b = sim::Base::Round(high / width, 2);
    return {a, b, a == b ? LensReadout::numberText(a) : LensReadout::rangeText(a, b)};
}

}  // namespace projector::readout
