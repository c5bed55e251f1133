/*
 * Turns the figures of the projector model and the screen geometry into the numbers and texts that
 * tables, fixed-position panels, results, drawings and lists show for one lens id. The choices
 * handed over at construction (unit, ceiling or floor, variant, shift simulation, fixed axis)
 * steer which getters are asked, and no results are kept between calls. For a typed position,
 * reach decides whether the lens can hold it, and positionRow and envelope build on that answer.
 * For the results, resultPositions picks the lens position once, and resultTexts, resultEnvelope
 * and drawingFigures read it from there. The list rows ask the model directly.
 */
#include "projector/readout/LensReadout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "projector/sim/Base.h"
#include "projector/sim/CProjector.h"
#include "projector/sim/CScreen.h"
#include "projector/sim/NumberText.h"
#include "projector/sim/Units.h"
#include "projector/sim/VariantCode.h"

namespace projector::readout {

namespace {

std::string num(double v) {
    return sim::numberText(v);
}

// A dimension text is shown only where the drawing has a place for it: neither position 0 nor 999.
bool placed(double x, double y) {
    // Both coordinates have to pass: (120, 40) shows the text, while (120, 0) and (999, 40) hide
    // it.
    return x != 999 && x != 0 && y != 999 && y != 0;
}

}  // namespace

// The choices are taken by value and moved in, so later edits to the caller's copy are not seen
// here.
LensReadout::LensReadout(const sim::CProjector& projector, const sim::CScreen& screen, ReadoutChoices choices)
    : m_projector(projector), m_screen(screen), m_choices(std::move(choices)) {}

std::string LensReadout::numberText(double value) {
    return sim::numberText(value);
}

double LensReadout::readNumber(std::string_view text) {
    return sim::textToNumber(text);
}

// The ends are neither compared nor sorted, so callers pass the lower one first, and two equal
// ends still read as a range.
std::string LensReadout::rangeText(double lo, double hi) {
    return num(lo) + " to " + num(hi);
}

double LensReadout::screenSize(const std::string& unit, const std::string& direction) const {
    return m_screen.getScreenSize(unit, direction, true);
}

std::array<DimensionRowTexts, 3> LensReadout::screenDimensionRows() const {
    // These two arrays set the order of rows and columns: rows[1].screen[0] is the screen width in
    // inches. Each unit is written out, whatever unit the user has chosen.
    const char* const directions[3] = {sizeDirection::diagonal, sizeDirection::width, sizeDirection::height};
    const char* const units[3] = {"I", "M", "F"};
    std::array<DimensionRowTexts, 3> rows;
    for (std::size_t d = 0; d < rows.size(); ++d) {
        for (std::size_t u = 0; u < 3; ++u) {
            const std::string unitText(sim::unitTextOf(units[u]));
            rows[d].screen[u] = num(m_screen.getScreenSize(units[u], directions[d], true)) + unitText;
            rows[d].image[u] = num(m_screen.getProjectionImageSize(units[u], directions[d], true)) + unitText;
        }
    }
    return rows;
}

double LensReadout::screenSizeLimit(const std::string& aspect, const char* end) const {
    return m_projector.getLimitScreenSize(aspect, end);
}

double LensReadout::screenSizeInch() const {
    // The unit is fixed to inches instead of following m_choices.unit, because servesScreen hands
    // this diagonal to checkEnableScreen.
    return m_screen.getScreenSize("I", sizeDirection::diagonal, true);
}

bool LensReadout::servesScreen(int id) const {
    return m_projector.checkEnableScreen(id, screenSizeInch());
}

DistanceFigure LensReadout::distanceEnds(int id) const {
    const std::string& u = m_choices.unit;
    DistanceFigure f;
    // A fixed-focus lens is asked for its single value, which goes into both ends, so callers can
    // read min and max without knowing the kind of lens.
    if (m_projector.getIsShortFocusFixation(id)) {
        f.min = f.max = m_projector.getThrowDistance(id, u, rangeEnd::single);
    } else {
        f.min = m_projector.getThrowDistance(id, u, rangeEnd::min);
        f.max = m_projector.getThrowDistance(id, u, rangeEnd::max);
    }
    return f;
}

DistanceFigure LensReadout::projectionDistance(int id) const {
    DistanceFigure f = distanceEnds(id);
    // A fixed lens, or ends that agree, read as one number.
    f.text = m_projector.getIsShortFocusFixation(id) || f.min == f.max ? num(f.min) : rangeText(f.min, f.max);
    return f;
}

DistanceRowTexts LensReadout::distanceRow(int id) const {
    const std::string& u = m_choices.unit;
    DistanceRowTexts r;
    r.distance = projectionDistance(id).text;
    // Shift on either the model or the lens is enough to show ranges. A lens without shift on a
    // model that has it is therefore asked for its lower and upper ends too.
    if (m_choices.modelShift || m_projector.getEnableLensShift(id)) {
        r.verticalShift = rangeText(m_projector.getVerticalLensShift(id, u, rangeEnd::min),
                                    m_projector.getVerticalLensShift(id, u, rangeEnd::max));
        r.horizontalShift = rangeText(m_projector.getHorizontalLensShift(id, u, rangeEnd::min),
                                      m_projector.getHorizontalLensShift(id, u, rangeEnd::max));
    } else {
        r.verticalShift = r.horizontalShift = notApplicable;
    }
    // Comes last so that it overrides whatever was written above, the distance included. r.serves
    // is written only here and otherwise keeps its initial value.
    if (!servesScreen(id)) {
        r.distance = r.verticalShift = r.horizontalShift = notApplicable;
        r.serves = false;
    }
    return r;
}

std::string LensReadout::distanceInPlaceOfInput() const {
    // Both getters return finished text, so no number formatting happens here and no unit name is
    // added.
    if (sim::variant::hasLensOffsetFromEdge(m_choices.variant)) {
        return m_projector.getCenterOfLensFromEdgeOfScreen(m_choices.unit);
    }
    return m_projector.getCeilingTopOfTheScreen(m_choices.unit);
}

// Gives the limits the fixed position is tested against: the lens's own shift range on the same
// axis that is fixed.
double LensReadout::fixedQuantity(int id, FixedAxis axis, const char* which) const {
    return axis == FixedAxis::Vertical ? m_projector.getVerticalLensShift(id, m_choices.unit, which)
                                       : m_projector.getHorizontalLensShift(id, m_choices.unit, which);
}

// Crosses over to the axis that is not fixed. No typed position is passed on, so the Available
// getters can only reflect a position the model already holds.
double LensReadout::otherQuantity(int id, FixedAxis axis, const char* which) const {
    return axis == FixedAxis::Vertical
               ? m_projector.getAvailableHorizontalLensShift(id, m_choices.unit, which)
               : m_projector.getAvailableVerticalLensShift(id, m_choices.unit, which);
}

// Position is compared directly with figures in m_choices.unit, so the caller must give it in that
// unit.
PositionReach LensReadout::reach(int id, FixedAxis axis, double position) const {
    PositionReach r;
    r.shift = m_projector.getEnableLensShift(id);
    if (r.shift) {
        // Both ends count; not-a-number reaches nothing.
        r.low = fixedQuantity(id, axis, rangeEnd::min);
        r.high = fixedQuantity(id, axis, rangeEnd::max);
        // With a range of 0.4 to 1.2, position 1.2 is reachable and 1.21 is not.
        r.available = r.low <= position && position <= r.high;
        // Out of reach, otherLow and otherHigh keep their initial values, so callers check
        // available before using them.
        if (r.available) {
            r.otherLow = otherQuantity(id, axis, rangeEnd::min);
            r.otherHigh = otherQuantity(id, axis, rangeEnd::max);
        }
    } else {
        r.low = r.high = fixedQuantity(id, axis, rangeEnd::single);
        // The comparison is exact, with no tolerance: the position must be the same double the
        // model returns.
        r.available = position == r.low;
        // A lens without shift stays where it is: no sideways play on the vertical panel, and its
        // one vertical position on the horizontal panel.
        r.otherLow = r.otherHigh = axis == FixedAxis::Vertical ? 0.0
                                                               : m_projector.getVerticalLensShift(
                                                                     id, m_choices.unit, rangeEnd::single);
    }
    // Checked after both branches, so a lens that does not serve the screen is out of reach
    // whichever one ran. Its low and high stay filled in.
    if (!servesScreen(id)) {
        r.available = false;
    }
    return r;
}

// Goes through reach like positionRow and envelope, so the three agree on which lenses are
// available.
bool LensReadout::reachesPosition(int id, FixedAxis axis, double position) const {
    return reach(id, axis, position).available;
}

PositionRowTexts LensReadout::positionRow(int id, FixedAxis axis, double position) const {
    const std::string& u = m_choices.unit;
    // Leaves before reach is asked, because reach would only clear available and still give range
    // figures. Here no figure of the lens may show.
    if (!servesScreen(id)) {
        return {notApplicable, notApplicable, notApplicable, false};
    }
    const PositionReach r = reach(id, axis, position);
    PositionRowTexts row;
    row.available = r.available;
    if (r.shift) {
        // The panels write a zoom lens's distance as a range even where its two ends agree.
        row.distance = m_projector.getIsShortFocusFixation(id)
                           ? num(m_projector.getThrowDistance(id, u, rangeEnd::single))
                           : rangeText(m_projector.getThrowDistance(id, u, rangeEnd::min),
                                       m_projector.getThrowDistance(id, u, rangeEnd::max));
        row.fixedValue = rangeText(r.low, r.high);
        row.availableValue = r.available ? rangeText(r.otherLow, r.otherHigh) : notApplicable;
    } else {
        row.distance = num(m_projector.getThrowDistance(id, u, rangeEnd::single));
        row.fixedValue = num(r.low);
        // For a lens without shift that is in reach, this is the single value reach chose: 0 when
        // the vertical position is fixed, the lens's one height when the horizontal position is.
        row.availableValue = r.available ? num(r.otherLow) : notApplicable;
    }
    return row;
}

std::string LensReadout::positionInputText(double position) const {
    // Both conditions must hold before the fixed text is used. Negative zero compares equal to 0,
    // so it reads as 0.00 too.
    return variant().hasLensOffsetFromEdge() && position == 0 ? "0.00" : num(position);
}

// Fills in what does not depend on a chosen position: the image, the shift limits and the widest
// height. envelope and resultEnvelope start from this and add the fixed line, the reach, the
// headroom and the text.
ShiftEnvelopeFigures LensReadout::envelopeShape(int id) const {
    const sim::CProjector& p = m_projector;
    const std::string& unit = m_choices.unit;
    const bool floor = !m_choices.ceiling;
    ShiftEnvelopeFigures f;
    f.lens = p.getLensModel(id);
    f.hasShift = p.getEnableLensShift(id);
    f.rectangle = p.getIsImageTetragon(id);
    f.upward = floor;
    const double h = m_screen.getPanelImageSize(unit, sizeDirection::height, false);
    const double w = m_screen.getPanelImageSize(unit, sizeDirection::width, false);
    // Sets the origin of the heights. Where shift is measured from the image centre, the centre is
    // 0; otherwise it is the distance from the floor or the ceiling. With a centre of 1.5 and a
    // height of 1.0 the image runs from 1.0 to 2.0; with a centre of 0 it runs from -0.5 to 0.5.
    const double centre = variant().measuresShiftFromImageCentre()
                              ? 0.0
                              : (floor ? p.getFloorCenterOfScreen(unit) : p.getCeilingCenterOfScreen(unit));
    f.imageNear = centre - h / 2;
    f.imageFar = centre + h / 2;
    // Sideways offsets run from the image's centre line, so half the width marks the image edge on
    // either side.
    f.imageHalfWidth = w / 2;
    f.vLow = p.getVerticalLensShift(id, unit, rangeEnd::min);
    f.vHigh = p.getVerticalLensShift(id, unit, rangeEnd::max);
    f.hLow = p.getHorizontalLensShift(id, unit, rangeEnd::min);
    f.hHigh = p.getHorizontalLensShift(id, unit, rangeEnd::max);
    // A rhombus is widest where the lens sits without vertical shift.
    const double initial = p.getInitialVerticalPosition(id, unit);
    // With limits 0.4 and 1.2, an initial position of 0.7 is used as it is, while 1.5 lies outside
    // and gives the midpoint 0.8. A not-a-number initial position also ends at the midpoint.
    f.vWidest = f.vLow <= initial && initial <= f.vHigh ? initial : (f.vLow + f.vHigh) / 2;
    return f;
}

// Measures how far a value can move before it meets the closer of its two limits. All three
// numbers must be in the given unit, which also decides the rounding.
double LensReadout::shiftHeadroom(double value, double low, double high, const std::string& unit) {
    // The test is written as a negation so that not-a-number fails it: any comparison with it is
    // false, and the result is none.
    if (!(low <= value && value <= high)) {
        return ShiftEnvelopeFigures::none;
    }
    // Both ends and the value carry the unit's places, so the nearest rounding gives the exact step.
    return sim::Base::Round(std::min(value - low, high - value),
                            static_cast<unsigned int>(std::max(0, sim::Base::decimal_place(unit))));
}

// The first matching case wins, so the order of the tests matters: no lens name, no shift, nothing
// fixed, out of reach, and only then the headroom. The caller must set fixed, reachable and
// headroom beforehand.
std::string LensReadout::envelopeText(const ShiftEnvelopeFigures& f, const std::string& unitText) {
    if (f.lens.empty()) {
        return {};
    }
    if (!f.hasShift) {
        // A lens without shift is called out of reach only when a position is fixed. Without one
        // there is nothing to miss, and the plain sentence is used.
        return f.fixed && !f.reachable ? "No lens shift: out of reach at this position"
                                       : "No lens shift: the lens stays at its one position";
    }
    if (!f.fixed) {
        return "Where the lens centre can go by lens shift";
    }
    if (!f.reachable) {
        return "Out of reach at this position";
    }
    // An infinite or not-a-number headroom is never printed as a figure.
    if (!std::isfinite(f.headroom)) {
        return "Within reach";
    }
    return num(f.headroom) + unitText + " to the nearest shift limit";
}

ShiftEnvelopeFigures LensReadout::envelope(int id, FixedAxis axis, double position) const {
    ShiftEnvelopeFigures f = envelopeShape(id);
    const PositionReach r = reach(id, axis, position);
    f.fixed = axis;
    f.value = position;
    f.reachable = r.available;
    // Only a lens in reach gets a span on the other axis, and only one with shift gets a headroom.
    // The remaining fields keep their defaults.
    if (r.available) {
        f.reachLow = r.otherLow;
        f.reachHigh = r.otherHigh;
        if (r.shift) {
            f.headroom = shiftHeadroom(position, r.low, r.high, m_choices.unit);
        }
    }
    // The text is built last because it reads fixed, reachable and headroom, which are set above.
    f.text = envelopeText(f, m_choices.unitText);
    return f;
}

std::optional<ShiftEnvelopeFigures> LensReadout::resultEnvelope(int id) const {
    // Both the model and the lens must have shift here, whereas distanceRow is content with either
    // one.
    if (!m_choices.modelShift || !m_projector.getEnableLensShift(id)) {
        return std::nullopt;
    }
    ShiftEnvelopeFigures f = envelopeShape(id);
    const ResultPositions at = resultPositions(id);
    // The folded lens's height is its own fitted figure, not a shifted position: no fixed line.
    if (m_choices.shiftSimulation && at.vertical && at.horizontal && !ModelVariant::isFoldedLens(f.lens)) {
        // The fixed position and what the lens can still reach on the other axis, as the result
        // texts give them.
        const bool fixedVertical = m_choices.fixedAxis == FixedAxis::Vertical;
        const LensPosition& fixed = fixedVertical ? *at.vertical : *at.horizontal;
        const LensPosition& other = fixedVertical ? *at.horizontal : *at.vertical;
        // The limits belong to the fixed axis, since both the headroom and the reach are judged
        // along it.
        const double low = fixedVertical ? f.vLow : f.hLow;
        const double high = fixedVertical ? f.vHigh : f.hHigh;
        f.fixed = m_choices.fixedAxis;
        // On the fixed axis resultPositions stores a single value with lo equal to hi, so lo alone
        // is enough.
        f.value = fixed.lo;
        f.reachLow = other.lo;
        f.reachHigh = other.hi;
        f.headroom = shiftHeadroom(f.value, low, high, m_choices.unit);
        f.reachable = low <= f.value && f.value <= high;
    }
    f.text = envelopeText(f, m_choices.unitText);
    return f;
}

// Picks the getters that describe where the lens sits, one case at a time. Both positions stay
// unset when the lens has shift but the model does not, so readers must test the optionals first.
ResultPositions LensReadout::resultPositions(int id) const {
    const sim::CProjector& p = m_projector;
    const std::string& u = m_choices.unit;
    // The flag, not a comparison of the ends, decides later whether a position is written as one
    // number or as a range. A range with equal ends is still written as a range.
    const auto one = [](double v) { return LensPosition{v, v, false}; };
    const auto both = [](double lo, double hi) { return LensPosition{lo, hi, true}; };
    ResultPositions at;
    at.distance = projectionDistance(id);
    // The simulation counts only on a model with shift; otherwise fixedAxis has no influence on
    // the positions.
    const bool simulated = m_choices.modelShift && m_choices.shiftSimulation;
    // Tested first, so a lens without shift shows its initial position even while the simulation
    // is on.
    if (!p.getEnableLensShift(id)) {
        at.vertical = one(p.getInitialVerticalPosition(id, u));
        at.horizontal = one(p.getInitialHorizontalPosition(id, u));
    } else if (simulated && m_choices.fixedAxis == FixedAxis::Vertical) {
        // With the vertical position fixed, the height is one value and the sideways position is
        // the span still available.
        at.vertical = one(p.getCeilingBottomCabinet(id, u));
        at.horizontal = both(p.getAvailableHorizontalLensShift(id, u, rangeEnd::min),
                             p.getAvailableHorizontalLensShift(id, u, rangeEnd::max));
    } else if (simulated) {
        // With the horizontal position fixed, the roles swap: a span of heights and one sideways
        // value.
        at.vertical = both(p.getAvailableVerticalLensShift(id, u, rangeEnd::min),
                           p.getAvailableVerticalLensShift(id, u, rangeEnd::max));
        at.horizontal = one(p.getCenterOfTheScreenCenterOfTheLens(u));
    } else if (m_choices.modelShift) {
        // Without the simulation nothing is fixed, so both axes show the lens's full shift range.
        at.vertical =
            both(p.getVerticalLensShift(id, u, rangeEnd::min), p.getVerticalLensShift(id, u, rangeEnd::max));
        at.horizontal = both(p.getHorizontalLensShift(id, u, rangeEnd::min),
                             p.getHorizontalLensShift(id, u, rangeEnd::max));
    }
    return at;
}

ResultTexts LensReadout::resultTexts(int id) const {
    namespace variant = sim::variant;
    const sim::CProjector& p = m_projector;
    const std::string& u = m_choices.unit;
    const std::string& code = m_choices.variant;
    const bool ceiling = m_choices.ceiling;
    // This adds only one of the two spaces; the other has to be the first character of unitText.
    const std::string withUnit = " " + m_choices.unitText;  // number and unit name two spaces apart
    ResultTexts t;

    // Built before the variant is examined because two places use it: the usual ceilingToTopText
    // below and, for short-throw models, centerDistanceText near the end.
    const std::string edgeText =
        (ceiling ? p.getCeilingTopOfTheScreen(u) : p.getFloorBottomOfTheScreen(u)) + withUnit;
    // These variants put the distance from lens centre to image edge in this field and leave the
    // text for the image centre unwritten.
    if (variant::hasLensOffsetFromEdge(code)) {
        t.ceilingToTopText = p.getCenterOfLensFromEdgeOfScreen(u) + m_choices.unitText;
    } else {
        t.ceilingToTopText = edgeText;
        t.ceilingToCenterOfImageText =
            num(ceiling ? p.getCeilingCenterOfScreen(u) : p.getFloorCenterOfScreen(u)) + withUnit;
    }
    const ResultPositions at = resultPositions(id);
    t.projectionDistanceText = at.distance.text + withUnit;

    const auto text = [](const std::optional<LensPosition>& position) {
        if (!position) {
            return std::string();
        }
        return position->range ? rangeText(position->lo, position->hi) : num(position->lo);
    };
    const std::string vertical = text(at.vertical);
    const std::string horizontal = text(at.horizontal);
    // An empty text stays empty, so an unset position never shows a bare unit name.
    t.ceilingToCenterOfLensText = vertical.empty() ? vertical : vertical + withUnit;
    t.CenterToCenterText = horizontal.empty() ? horizontal : horizontal + withUnit;

    const auto twoLines = [](const std::string& mm, const std::string& inch) {
        return mm + " mm\n(" + inch + " inch)";
    };
    const auto label = labelPositions(id);
    if (placed(label[0].x, label[0].y)) {
        t.pi[0] = twoLines(p.getProjectorInformation01mm(id), p.getProjectorInformation01inch(id));
    }
    if (placed(label[1].x, label[1].y)) {
        t.pi[1] = twoLines(p.getProjectorInformation02mm(id), p.getProjectorInformation02inch(id));
    }
    if (placed(label[2].x, label[2].y)) {
        t.pi[2] = p.getProjectorInformation03mm(id) + " mm(" + p.getProjectorInformation03inch(id) + " inch)";
    }
    // Figures 04 and 05 have no entry in labelPositions, so they are written without the placed
    // test.
    t.pi[3] = p.getProjectorInformation04mm(id) + " mm";
    t.pi[4] = "TYPE" + num(p.getProjectorInformation05(id));
    if (placed(label[3].x, label[3].y)) {
        t.pi[5] = twoLines(p.getProjectorInformation06mm(id), p.getProjectorInformation06inch(id));
    }

    // A code that passes both tests takes only this branch and keeps its lens position texts.
    if (variant::hasEdgeDistanceByCoefficient(code)) {
        t.centerDistanceText = p.getCenterOfLensFromEdgeOfScreen(u) + withUnit;
    } else if (variant::isShortThrow(code)) {
        t.centerDistanceText = edgeText;
        // Has to come after the position texts are assigned above, or they would be filled in
        // again.
        t.ceilingToCenterOfLensText.clear();
        t.CenterToCenterText.clear();
    }
    t.whd = m_choices.whd;
    return t;
}

// Index 3 holds the place of figure 06, not 04. That is why resultTexts pairs label[3] with pi[5];
// a change to this order must be made there too.
std::array<LabelPosition, 4> LensReadout::labelPositions(int id) const {
    const sim::CProjector& p = m_projector;
    return {{{p.getProjectorInformation01PosX(id), p.getProjectorInformation01PosY(id)},
             {p.getProjectorInformation02PosX(id), p.getProjectorInformation02PosY(id)},
             {p.getProjectorInformation03PosX(id), p.getProjectorInformation03PosY(id)},
             {p.getProjectorInformation06PosX(id), p.getProjectorInformation06PosY(id)}}};
}

std::string LensReadout::lensAdapterText(int id) const {
    const std::string adaptor = m_projector.getLensAdaptor(id);
    // The placeholder has one space on each side of the dash, while lensRows writes its own with
    // two.
    return adaptor.empty() ? std::string(" - ") : adaptor;
}

std::vector<ResultListRecord> LensReadout::projectorDimensionRows(int id) const {
    const sim::CProjector& p = m_projector;
    const sim::CScreen& s = m_screen;
    std::vector<ResultListRecord> rows;
    rows.push_back({"Model Name", p.getModel() + "/" + p.getModelInfo()});
    // The mounting figures appear only for a ceiling installation: that list has seven rows, while
    // a floor list has three, the model name and the two size rows.
    if (m_choices.ceiling) {
        const auto both = [](const std::string& mm, const std::string& inch) {
            return mm + " mm(" + inch + " inch)";
        };
        rows.push_back({"1 Bottom of the cabinet - Center of the lens",
                        both(p.getProjectorInformation01mm(id), p.getProjectorInformation01inch(id))});
        rows.push_back({"2 The nearest mount hole to lens - Front of the lens",
                        both(p.getProjectorInformation02mm(id), p.getProjectorInformation02inch(id))});
        rows.push_back({"3 The nearest mount hole to lens - Center of the lens",
                        both(p.getProjectorInformation03mm(id), p.getProjectorInformation03inch(id))});
        rows.push_back(
            {"4 Front of the lens - Front of the cabinet", p.getProjectorInformation04mm(id) + " mm"});
    }
    const std::string& u = m_choices.unit;
    const std::string& U = m_choices.unitText;
    // One record carries three sizes in the order diagonal, width, height, all in the chosen unit.
    rows.push_back(
        {"Screen size", ResultListSizes{num(s.getScreenSize(u, sizeDirection::diagonal, true)) + U,
                                        num(s.getScreenSize(u, sizeDirection::width, true)) + U,
                                        num(s.getScreenSize(u, sizeDirection::height, true)) + U}});
    rows.push_back({"Projection image size",
                    ResultListSizes{num(s.getProjectionImageSize(u, sizeDirection::diagonal, true)) + U,
                                    num(s.getProjectionImageSize(u, sizeDirection::width, true)) + U,
                                    num(s.getProjectionImageSize(u, sizeDirection::height, true)) + U}});
    return rows;
}

std::vector<ResultListRecord> LensReadout::lensRows(int id) const {
    const std::string adaptor = m_projector.getLensAdaptor(id);
    return {{"Model Name", m_projector.getLensModel(id)},
            {"Lens Adapter", adaptor.empty() ? "  -  " : adaptor}};
}

std::vector<ResultListRecord> LensReadout::lensShiftRows(int id) const {
    const sim::CProjector& p = m_projector;
    const std::string& u = m_choices.unit;
    const std::string& U = m_choices.unitText;
    const bool code0 = sim::variant::isStandard(m_choices.variant);
    const bool shift = m_choices.modelShift;
    const bool simulation = m_choices.shiftSimulation;
    const bool fixedVertical = m_choices.fixedAxis == FixedAxis::Vertical;

    // The texts from here to lensToEdge are built before a case is chosen, so these getters run
    // even for a lens without shift or with the simulation off.
    const std::string availableVertical = rangeText(p.getAvailableVerticalLensShift(id, u, rangeEnd::min),
                                                    p.getAvailableVerticalLensShift(id, u, rangeEnd::max)) +
                                          U;
    const std::string availableHorizontal =
        rangeText(p.getAvailableHorizontalLensShift(id, u, rangeEnd::min),
                  p.getAvailableHorizontalLensShift(id, u, rangeEnd::max)) +
        U;
    const std::string verticalRange = rangeText(p.getVerticalLensShift(id, u, rangeEnd::min),
                                                p.getVerticalLensShift(id, u, rangeEnd::max)) +
                                      U;
    const std::string horizontalRange = rangeText(p.getHorizontalLensShift(id, u, rangeEnd::min),
                                                  p.getHorizontalLensShift(id, u, rangeEnd::max)) +
                                        U;
    const std::string bottomCabinet = num(p.getCeilingBottomCabinet(id, u)) + U;
    const std::string centreToCentre = num(p.getCenterOfTheScreenCenterOfTheLens(u)) + U;
    const std::string lensToEdge = p.getCenterOfLensFromEdgeOfScreen(u) + U;

    const bool ceiling = m_choices.ceiling;
    const std::string surface = ceiling ? "Ceiling" : "Floor";
    if (shift && simulation) {
        // The fixed axis shows one number and the other a range. With the vertical position fixed,
        // the height is single and the sideways figure is the span left; with the horizontal
        // position fixed it is the reverse.
        const std::string& lensHeight = fixedVertical ? bottomCabinet : availableVertical;
        const std::string& sideways = fixedVertical ? availableHorizontal : centreToCentre;
        // A standard variant gets four rows with heights counted from the ceiling or the floor.
        // The other variants go on to the shorter list below.
        if (code0) {
            const std::string edge =
                (ceiling ? p.getCeilingTopOfTheScreen(u) : p.getFloorBottomOfTheScreen(u)) + U;
            const std::string centre =
                num(ceiling ? p.getCeilingCenterOfScreen(u) : p.getFloorCenterOfScreen(u)) + U;
            return {
                {surface + " - Center of the lens", lensHeight},
                {ceiling ? "Ceiling - Top of the projected image" : "Floor - Bottom of the projected image",
                 edge},
                {surface + " - Center of the projected image", centre},
                {"Center of the projected image - Center of the lens", sideways}};
        }
        std::vector<ResultListRecord> rows;
        // The lens centre to the near image edge: always under a ceiling, above a floor only while
        // the horizontal position is the fixed one.
        if (ceiling) {
            rows.push_back({"Center of the Lens -top of the projected image", lensToEdge});
        } else if (!fixedVertical) {
            rows.push_back({"Center of the Lens - bottom of the projected image", lensToEdge});
        }
        rows.push_back({"Vertical lens shift", lensHeight});
        rows.push_back({"Horizontal lens shift", sideways});
        return rows;
    }
    // Without the simulation, the lens's own shift ranges: a ceiling list shows them also for a lens
    // with shift on a model without, a floor list only when the model has shift too.
    const bool lensShift = p.getEnableLensShift(id);
    // Groups as ceiling ? (shift || lensShift) : (shift && lensShift). The simulation flag on a
    // model without shift also ends up here, because the case above needs both.
    if (ceiling ? shift || lensShift : shift && lensShift) {
        return {{"Vertical lens shift", verticalRange}, {"Horizontal lens shift", horizontalRange}};
    }
    // With no rows returned, calculationRows goes straight from the distance to the edge and
    // mounting rows.
    return {};
}

// The order of the push_back calls is the order of the list: the distance, the shift rows, then
// the figures for the ceiling or the floor.
std::vector<ResultListRecord> LensReadout::calculationRows(int id) const {
    namespace variant = sim::variant;
    const sim::CProjector& p = m_projector;
    const std::string& u = m_choices.unit;
    const std::string& U = m_choices.unitText;
    const bool rearSurface = variant::isShortThrow(m_choices.variant);
    const bool lensToEdge = variant::hasLensCentreToEdgeFigure(m_choices.variant);

    std::vector<ResultListRecord> rows;
    rows.push_back({rearSurface ? "Distance between projection image and rear surface of projector"
                                : "Projection distance",
                    projectionDistance(id).text + U});
    // The vector is a temporary that lives until the loop ends, so its records can be moved out
    // instead of copied.
    for (ResultListRecord& r : lensShiftRows(id)) {
        rows.push_back(std::move(r));
    }

    if (m_choices.ceiling) {
        // This test and the lensToEdge test below are independent, so a variant that meets both
        // gets both rows.
        if (rearSurface) {
            rows.push_back({"Distance between top of projection image and top surface of projector",
                            p.getCeilingTopOfTheScreen(u) + U});
        }
        // Drilling is planned in metres, whatever unit the rest of the list uses.
        rows.push_back({"The nearest mount hole to lens - Center of the projected image",
                        rangeText(p.getDistanceFromScreenTcMountHoles(id, "M", rangeEnd::min),
                                  p.getDistanceFromScreenTcMountHoles(id, "M", rangeEnd::max)) +
                            " m"});
        if (lensToEdge) {
            rows.push_back({"From center of the lens to top of the projected image",
                            p.getCenterOfLensFromEdgeOfScreen(u) + U});
        }
    } else {
        // The floor list mirrors the ceiling one with the bottom edge in place of the top, and has
        // no mount hole row.
        if (rearSurface) {
            rows.push_back({"Distance between bottom of projection image and top surface of projector",
                            p.getFloorBottomOfTheScreen(u) + U});
        }
        if (lensToEdge) {
            rows.push_back({"From center of the lens to bottom of the projected image",
                            p.getCenterOfLensFromEdgeOfScreen(u) + U});
        }
    }
    return rows;
}

// --- the result drawings and the report ---

DrawingFigures LensReadout::drawingFigures(int id) const {
    // Hands over plain numbers, not texts. The lengths come in two scales: those of the image, the
    // distance and the lens position are in the chosen unit, while the cabinet figures at the end
    // are in millimetres.
    const sim::CProjector& p = m_projector;
    const std::string& u = m_choices.unit;
    DrawingFigures f;
    f.surfaceToImageCentre = m_choices.ceiling ? p.getCeilingCenterOfScreen(u) : p.getFloorCenterOfScreen(u);
    f.imageHeight = m_screen.getPanelImageSize(u, sizeDirection::height, false);
    f.imageWidth = m_screen.getPanelImageSize(u, sizeDirection::width, false);
    // Under these variants the vertical position is the lens centre's offset from the image centre.
    const ModelVariant code = variant();
    // Tells the reader of lensLow and lensHigh what they are measured from; without the flag, the
    // two cases look alike.
    f.lensFromImageCentre = code.hasLensOffsetFromEdge() || code.measuresShiftFromImageCentre();
    const ResultPositions at = resultPositions(id);
    f.distanceLow = at.distance.min;
    f.distanceHigh = at.distance.max;
    // An unset position leaves the figures at their defaults. A single position gives equal low
    // and high ends, so a drawing can treat it as a range of no length.
    if (at.vertical) {
        f.lensLow = at.vertical->lo;
        f.lensHigh = at.vertical->hi;
    }
    if (at.horizontal) {
        f.offsetLow = at.horizontal->lo;
        f.offsetHigh = at.horizontal->hi;
    }
    // The model gives these five as text in millimetres, so they are parsed back into numbers and
    // do not follow m_choices.unit. They must be converted before being combined with the lengths
    // above.
    f.lensCentreHeight = sim::textToNumber(p.getProjectorInformation01mm(id));
    f.holeToLensFront = sim::textToNumber(p.getProjectorInformation02mm(id));
    f.holeToLensCentre = sim::textToNumber(p.getProjectorInformation03mm(id));
    f.lensProtrusion = sim::textToNumber(p.getProjectorInformation04mm(id));
    f.lensCentreFromSide = sim::textToNumber(p.getProjectorInformation06mm(id));
    return f;
}

}  // namespace projector::readout
