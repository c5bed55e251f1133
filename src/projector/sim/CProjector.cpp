/*
 * Turns one projector model's catalogue values, its lenses, a screen and the entered mounting
 * distances into figures for an installation. InitProjector loads the model and drops the old
 * lenses, AddLens fills the lens map, and the setters store distances both as entered and
 * converted. Build then derives the floor or ceiling reference from screen and distance and hands
 * it to the lenses, whose results the per-lens getters look up by id. Some read-outs bypass Build
 * and work straight from the live screen, the converted distances or the parsed extension list, so
 * they can change before the next Build.
 */
#include "projector/sim/CProjector.h"

#include <cmath>

#include "projector/sim/NumberText.h"
#include "projector/sim/UnitCode.h"
#include "projector/sim/VariantCode.h"

namespace projector::sim {

namespace {

// Stands for "no answer" in the numeric getters. It compares unequal even to itself, so a caller
// has to test with std::isnan rather than ==.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A negative n would wrap to a huge count, so callers must pass zero or more.
unsigned int places(int n) {
    return static_cast<unsigned int>(n);
}

}  // namespace

// Replaces the catalogue values but leaves Screen, the entered distances and the references of the
// last Build as they were. After a change of model, add its lenses and call Build again before
// reading lens figures or references.
void CProjector::InitProjector(int projector_id_, int type_, const std::string& model_,
                               const std::string& projector_image_, const std::string& top_image_,
                               const std::string& front_image_, const std::string& model_category_,
                               const std::string& model_info_, const std::string& valiation_flag_,
                               double coefficient_a_, double coefficient_b_, const std::string& extension_,
                               bool enable_lens_shift_, bool enable_shift_range_sim_, double from_screen_,
                               double to_screen_, const std::string& to_text_) {
    projector_id = projector_id_;
    type = type_;
    model = model_;
    projector_image = projector_image_;
    top_image = top_image_;
    front_image = front_image_;
    model_category = model_category_;
    model_info = model_info_;
    valiation_flag = valiation_flag_;
    coefficient_a = coefficient_a_;
    coefficient_b = coefficient_b_;
    extension = extension_;
    enable_lens_shift = enable_lens_shift_;
    enable_shift_range_sim = enable_shift_range_sim_;
    from_screen = from_screen_;
    to_screen = to_screen_;
    to_text = to_text_;
    // Parsed again with each model, because getCenterOfLensFromEdgeOfScreen tests the text for
    // emptiness but takes its values from this map; the two must stay in step.
    obj_extension = parseExtensionList(extension);
    // Set even when the extension text is empty. getLimitScreenSize then searches the map and
    // falls back to the model's limits for a key without a value.
    m_hasExtension = true;
    // The held lenses were initialised with the previous model's variant code and coefficients, so
    // they cannot carry over.
    objLens.clear();
}

void CProjector::AddLens(int lens_id, const std::string& model_, double wide_slope, double wide_intercept,
                         double tale_slope, double tale_intercept, double wide_slope_inch,
                         double wide_intercept_inch, double tale_slope_inch, double tale_intercept_inch,
                         double pi01, const std::string& pi01_inch, double pi01_inch_number, int pi01_pos_x,
                         int pi01_pos_y, double pi02, const std::string& pi02_inch, int pi02_pos_x,
                         int pi02_pos_y, double pi03, const std::string& pi03_inch, int pi03_pos_x,
                         int pi03_pos_y, const std::string& pi04, const std::string& pi04_inch, double pi05,
                         double pi06, const std::string& pi06_inch, int pi06_pos_x, int pi06_pos_y,
                         double image_circle_vertical_max, double image_circle_vertical_min,
                         double image_circle_horizontal_max, double image_circle_horizontal_min,
                         bool is_short_focus_fixation, bool enable_lens_shift_, const std::string& input_unit,
                         const std::string& lens_adaptor, bool is_image_tetragon,
                         const std::string& extension_, const std::string& min_screen_size,
                         const std::string& max_screen_size) {
    // The values are matched to the record by position. Long runs share one type, so two swapped
    // neighbours would still compile and put a figure in the wrong field; keep this order in step
    // with LensRecord and the parameter list.
    AddLens(LensRecord{lens_id,
                       model_,
                       wide_slope,
                       wide_intercept,
                       tale_slope,
                       tale_intercept,
                       wide_slope_inch,
                       wide_intercept_inch,
                       tale_slope_inch,
                       tale_intercept_inch,
                       pi01,
                       pi01_inch,
                       pi01_inch_number,
                       pi01_pos_x,
                       pi01_pos_y,
                       pi02,
                       pi02_inch,
                       pi02_pos_x,
                       pi02_pos_y,
                       pi03,
                       pi03_inch,
                       pi03_pos_x,
                       pi03_pos_y,
                       pi04,
                       pi04_inch,
                       pi05,
                       pi06,
                       pi06_inch,
                       pi06_pos_x,
                       pi06_pos_y,
                       image_circle_vertical_max,
                       image_circle_vertical_min,
                       image_circle_horizontal_max,
                       image_circle_horizontal_min,
                       is_short_focus_fixation,
                       enable_lens_shift_,
                       input_unit,
                       lens_adaptor,
                       is_image_tetragon,
                       extension_,
                       min_screen_size,
                       max_screen_size});
}

void CProjector::AddLens(const LensRecord& record) {
    CLens lens;
    // Takes the model's values as they stand now, so InitProjector has to run before any lens is
    // added.
    lens.InitLens(record, valiation_flag, coefficient_a, coefficient_b);
    // A second record with the same lens_id replaces the earlier lens. The new lens has no throw
    // distance or shift from the current screen until the next Build.
    objLens.insert_or_assign(record.lens_id, std::move(lens));
}

std::vector<int> CProjector::lensIds() const {
    std::vector<int> ids;
    ids.reserve(objLens.size());
    for (const auto& entry : objLens) {
        ids.push_back(entry.first);
    }
    return ids;
}

// Null for an id that is not held, which the per-lens getters test before use. Do not keep the
// pointer across InitProjector, which empties the map.
const CLens* CProjector::lens(int id) const {
    return objLens.lens(id);
}

// Variants with a lens offset from the edge show positions one decimal finer: a unit with three
// places gets four.
int CProjector::positionPlaces(const std::string& unit) const {
    return decimal_place(unit) + (variant::hasLensOffsetFromEdge(valiation_flag) ? 1 : 0);
}

namespace {

// One installation reference from the entered distance v in its unit: the reference itself and
// the centre of the panel image half its height further on, each converted from that unit. False
// for a unit that is not exact.
bool deriveReference(double v, const std::string& unit, const CScreen& screen, UnitValue& reference,
                     UnitValue& centre) {
    // The unit code must match exactly here. For example, v = 0.5 in M with a panel image 2 m high
    // gives a reference of 0.5 m and a centre of 2 / 2 + 0.5 = 1.5 m.
    const Unit u = unitOf(unit);
    // Leaving here keeps the panel height below from being indexed with a unit that is not one of
    // the three.
    if (!inAllUnits(v, u, reference)) {
        return false;
    }
    return inAllUnits(screen.PanelImageHeight[u] / 2 + v, u, centre);
}

// An entered distance converted through metres into the three units; NaN for another unit.
UnitValue throughMetres(double value, const std::string& unit) {
    // The unit is matched in either case here, unlike in deriveReference, which needs the exact
    // code.
    return fromMetres(metresOf(value, foldedUnitOf(unit)));
}

}  // namespace

// Type 1 works from the floor inputs, any other type from the ceiling inputs. The references of
// the side not in use keep whatever an earlier Build left in them.
void CProjector::Build() {
    if (Screen == nullptr) {
        return;
    }
    const UnitValue* centre = nullptr;
    if (type == 1) {
        deriveReference(input_floor_screen, input_floor_screen_unit, *Screen, floor_coefficient,
                        floor_center_of_screen);
        // The zeroing has to follow deriveReference, which would otherwise write the centre again.
        // On the floor side the centre alone is cleared; floor_coefficient stays, since
        // getFloorBottomOfTheScreen still shows it.
        if (variant::hasLensOffsetFromEdge(valiation_flag) ||
            variant::isFixedOffsetWithoutFloorCentre(valiation_flag)) {
            floor_center_of_screen.setAll(0);
        }
        centre = &floor_center_of_screen;
    } else {
        deriveReference(input_ceiling_screen, input_ceiling_screen_unit, *Screen, ceiling_coefficient,
                        ceiling_center_of_screen);
        // On the ceiling side both values are cleared, so for these variants
        // getCeilingTopOfTheScreen reads a zero reference unless it takes the short-throw route.
        if (variant::hasLensOffsetFromEdge(valiation_flag)) {
            ceiling_coefficient.setAll(0);
            ceiling_center_of_screen.setAll(0);
        }
        centre = &ceiling_center_of_screen;
    }
    // From here on both mounting types share one path: the lenses receive a centre in three units
    // and need not know which side it was measured from.
    const UnitValue c = *centre;
    const UnitValue& height = Screen->PanelImageHeight;
    const UnitValue& width = Screen->PanelImageWidth;
    for (auto& entry : objLens) {
        CLens& lens = entry.second;
        lens.CalcThrowDistance(*Screen);
        lens.CalcVLensShift(height.I, height.M, height.F, c.I, c.M, c.F);
        lens.CalcHLensShift(width.I, width.M, width.F);
        // The two available-shift calls get the distance and unit as entered, not the converted
        // copies that the setters keep for the read-outs.
        lens.CalcAvailableHLensShift(c.I, c.M, c.F, input_ceiling_from_distance,
                                     input_ceiling_from_distance_unit);
        lens.CalcAvailableVLensShift(c.I, c.M, c.F, input_center_position, input_center_position_unit);
    }
}

bool CProjector::getIsShortFocusFixation(int id) const {
    const CLens* l = lens(id);
    return l != nullptr && l->get_is_short_focus_fixation();
}

bool CProjector::getEnableLensShift(int id) const {
    const CLens* l = lens(id);
    return l != nullptr && l->get_enable_lens_shift();
}

bool CProjector::getIsImageTetragon(int id) const {
    const CLens* l = lens(id);
    return l != nullptr && l->is_image_tetragon;
}

std::string CProjector::getLensModel(int id) const {
    const CLens* l = lens(id);
    return l != nullptr ? l->get_model() : std::string();
}

std::string CProjector::getLensAdaptor(int id) const {
    const CLens* l = lens(id);
    return l != nullptr ? l->get_lens_adaptor() : std::string();
}

double CProjector::getThrowDistance(int id, const std::string& unit, const std::string& which) const {
    const CLens* l = lens(id);
    return l != nullptr ? l->get_thow_distance(unit, which) : kNaN;
}

namespace {

// A model without shift of its own whose lens has shift: the range as a percentage of the screen
// side, read at the screen's rounded size and rounded up at the unit's decimals.
double shiftOfScreen(const UnitValue* screenSide, const std::string& unit, double percent) {
    // No screen means no side length to take a percentage of, so the answer is NaN rather than a
    // shift of zero.
    if (screenSide == nullptr) {
        return kNaN;
    }
    const Unit u = foldedUnitOf(unit);
    // The side is rounded before the percentage is applied, so the shift agrees with the displayed
    // size. A side of 2 m at 50 percent gives 1 m, and at -50 percent gives -1 m.
    const double side = Base::Round((*screenSide)[u], places(Base::decimalPlaces(u)));
    return Base::RoundUp(side * (percent / 100), Base::decimalPlaces(u));
}

}  // namespace

double CProjector::getVerticalLensShift(int id, const std::string& unit, const std::string& which) const {
    const CLens* l = lens(id);
    if (l == nullptr) {
        return kNaN;
    }
    // When the model flag is off but the lens has shift, the range comes from the lens percentages
    // and the live screen height, without waiting for Build. In the other cases the value the lens
    // itself holds is returned.
    if (!enable_lens_shift && l->get_enable_lens_shift()) {
        const bool min = isFolded(which, "MIN");
        // The sign is forced by the end asked for, whatever sign the stored percentage has: MIN,
        // in either case, is negative, and any other text gives the positive upper end.
        const double percent = min ? -std::fabs(l->get_shift_per_down()) : std::fabs(l->get_shift_per_up());
        return shiftOfScreen(Screen != nullptr ? &Screen->ScreenHeight : nullptr, unit, percent);
    }
    return l->get_vertical_lens_shift(unit, which);
}

double CProjector::getHorizontalLensShift(int id, const std::string& unit, const std::string& which) const {
    const CLens* l = lens(id);
    if (l == nullptr) {
        return kNaN;
    }
    // Same choice as in getVerticalLensShift, with the left and right percentages taken against
    // the screen width. MIN is the left end and comes out negative.
    if (!enable_lens_shift && l->get_enable_lens_shift()) {
        const bool min = isFolded(which, "MIN");
        const double percent =
            min ? -std::fabs(l->get_shift_per_left()) : std::fabs(l->get_shift_per_right());
        return shiftOfScreen(Screen != nullptr ? &Screen->ScreenWidth : nullptr, unit, percent);
    }
    return l->get_horizontal_lens_shift(unit, which);
}

double CProjector::getAvailableVerticalLensShift(int id, const std::string& unit,
                                                 const std::string& which) const {
    const CLens* l = lens(id);
    return l != nullptr ? l->get_available_vertical_lens_shift(unit, which) : kNaN;
}

double CProjector::getAvailableHorizontalLensShift(int id, const std::string& unit,
                                                   const std::string& which) const {
    const CLens* l = lens(id);
    return l != nullptr ? l->get_available_horizontal_lens_shift(unit, which) : kNaN;
}

double CProjector::getInitialVerticalPosition(int id, const std::string& unit) const {
    const CLens* l = lens(id);
    return l != nullptr ? l->get_initial_vertical_position(unit) : kNaN;
}

double CProjector::getInitialHorizontalPosition(int id, const std::string& unit) const {
    const CLens* l = lens(id);
    return l != nullptr ? l->get_initial_horizontal_position(unit) : kNaN;
}

// Generates one getter that forwards to the lens and answers with the empty text for an unknown
// id. The name must match a declaration in the class, or the definition does not compile.
#define PLANNER_LENS_TEXT(name, getter)                    \
    std::string CProjector::name(int id) const {           \
        const CLens* l = lens(id);                         \
        return l != nullptr ? l->getter() : std::string(); \
    }
// Numeric counterpart of the macro above. Positions that AddLens takes as int also come back as
// double, so that NaN can mark an unknown id.
#define PLANNER_LENS_NUMBER(name, getter)         \
    double CProjector::name(int id) const {       \
        const CLens* l = lens(id);                \
        return l != nullptr ? l->getter() : kNaN; \
    }

PLANNER_LENS_TEXT(getProjectorInformation01mm, get_projector_information01mm)
PLANNER_LENS_TEXT(getProjectorInformation02mm, get_projector_information02mm)
PLANNER_LENS_TEXT(getProjectorInformation03mm, get_projector_information03mm)
PLANNER_LENS_TEXT(getProjectorInformation04mm, get_projector_information04mm)
PLANNER_LENS_TEXT(getProjectorInformation06mm, get_projector_information06mm)
PLANNER_LENS_TEXT(getProjectorInformation01inch, get_projector_information01inch)
PLANNER_LENS_TEXT(getProjectorInformation02inch, get_projector_information02inch)
PLANNER_LENS_TEXT(getProjectorInformation03inch, get_projector_information03inch)
PLANNER_LENS_TEXT(getProjectorInformation04inch, get_projector_information04inch)
PLANNER_LENS_TEXT(getProjectorInformation06inch, get_projector_information06inch)
PLANNER_LENS_NUMBER(getProjectorInformation01PosX, get_projector_information01_pos_x)
PLANNER_LENS_NUMBER(getProjectorInformation01PosY, get_projector_information01_pos_y)
PLANNER_LENS_NUMBER(getProjectorInformation02PosX, get_projector_information02_pos_x)
PLANNER_LENS_NUMBER(getProjectorInformation02PosY, get_projector_information02_pos_y)
PLANNER_LENS_NUMBER(getProjectorInformation03PosX, get_projector_information03_pos_x)
PLANNER_LENS_NUMBER(getProjectorInformation03PosY, get_projector_information03_pos_y)
PLANNER_LENS_NUMBER(getProjectorInformation06PosX, get_projector_information06_pos_x)
PLANNER_LENS_NUMBER(getProjectorInformation06PosY, get_projector_information06_pos_y)
PLANNER_LENS_NUMBER(getProjectorInformation05, get_projector_information05)

#undef PLANNER_LENS_TEXT
#undef PLANNER_LENS_NUMBER

double CProjector::getDistanceFromScreenTcMountHoles(int id, const std::string& unit,
                                                     const std::string& which) const {
    const CLens* l = lens(id);
    if (l == nullptr) {
        return kNaN;
    }
    // From the rounded throw distance, so the figure matches the distance shown beside it.
    const double d = l->throwDistance(Unit::M, rangeEndOf(which)) + l->get_projector_information02("M");
    // The sum is made in metres and converted once, then cut to a fixed number of decimals for
    // each unit. For d = 1.23456 the answer is 1.2345 in metres and 48.60 in inches.
    switch (foldedUnitOf(unit)) {
        case Unit::I:
            return RoundDown(mToInch(d), 2);
        case Unit::M:
            return RoundDown(d, 4);
        case Unit::F:
            return RoundDown(mToFeet(d), 3);
        case Unit::None:
            break;
    }
    // Reached for a unit that is none of the three: the sum in metres, unrounded.
    return d;
}

// The raw value waits for the next Build, while the converted copy is current at once and is what
// getFoldedLensHeight measures from on the ceiling side.
void CProjector::SetCellingCenterOfScreen(double value, const std::string& unit) {
    input_ceiling_screen = value;
    input_ceiling_screen_unit = unit;
    ceiling_top_of_image = throughMetres(value, unit);
}

// Floor counterpart of SetCellingCenterOfScreen: the converted copy serves getFoldedLensHeight for
// type 1, and the raw value serves Build.
void CProjector::SetFloorBottomOfScreen(double value, const std::string& unit) {
    input_floor_screen = value;
    input_floor_screen_unit = unit;
    floor_bottom_of_image = throughMetres(value, unit);
}

// getCeilingBottomCabinet shows the converted copy without a Build, but the available horizontal
// shift changes only when Build runs again.
void CProjector::SetDistanceFromCeiling(double value, const std::string& unit) {
    input_ceiling_from_distance = value;
    input_ceiling_from_distance_unit = unit;
    ceiling_bottom_cabinet = throughMetres(value, unit);
}

// The converted copy is shown directly by getCenterOfTheScreenCenterOfTheLens; the available
// vertical shift follows at the next Build.
void CProjector::SetCenterPosition(double value, const std::string& unit) {
    input_center_position = value;
    input_center_position_unit = unit;
    center_of_the_screen_center_of_the_lens = throughMetres(value, unit);
}

std::string CProjector::getCeilingTopOfTheScreen(const std::string& unit) const {
    // Short-throw variants have one height computed from the extension list, so the ceiling
    // read-out returns the same text as the floor one.
    if (variant::isShortThrow(valiation_flag)) {
        return getFloorBottomOfTheScreen(unit);
    }
    return numberText(RoundDown(ceiling_coefficient[unit], places(positionPlaces(unit))));
}

double CProjector::getCeilingCenterOfScreen(const std::string& unit) const {
    return RoundDown(ceiling_center_of_screen[unit], places(positionPlaces(unit)));
}

double CProjector::getFloorCenterOfScreen(const std::string& unit) const {
    // Rounds to nearest, whereas the ceiling centre is rounded down; the two sides can therefore
    // differ in the last decimal for equal inputs.
    return Round(floor_center_of_screen[unit], places(positionPlaces(unit)));
}

double CProjector::getCenterOfTheScreenCenterOfTheLens(const std::string& unit) const {
    return RoundDown(center_of_the_screen_center_of_the_lens[unit], places(positionPlaces(unit)));
}

std::string CProjector::getFloorBottomOfTheScreen(const std::string& unit) const {
    const unsigned int d = places(positionPlaces(unit));
    if (variant::isShortThrow(valiation_flag)) {
        // The curves below take the diagonal in inches whatever unit is asked for. Without a
        // screen it is NaN, which carries through the arithmetic.
        const double diagonal = Screen != nullptr ? Screen->getProjectionImageSize("I", "D", false) : kNaN;
        const std::string aspect = Screen != nullptr ? Screen->getImageAspect() : std::string();
        const auto number = [&](const std::string& key) { return extensionNumber(obj_extension, key); };
        const double body = number("BODY_H");
        if (variant::followsAspectCurves(valiation_flag)) {
            // Each end of the height range has two curves, one up to a limit diagonal and one
            // beyond it. The low end is quadratic and then linear, the high end linear and then
            // quadratic. The aspect text is the key prefix, so each aspect has its own set.
            const double lowNear = number(aspect + "_H_FMIN_A_M") * std::pow(diagonal, 2) +
                                   number(aspect + "_H_FMIN_B_M") * diagonal + number(aspect + "_H_FMIN_C_M");
            const double lowFar = number(aspect + "_H_BMIN_A_M") * diagonal + number(aspect + "_H_BMIN_B_M");
            const double highNear =
                number(aspect + "_H_FMAX_A_M") * diagonal + number(aspect + "_H_FMAX_B_M");
            const double highFar = number(aspect + "_H_BMAX_A_M") * std::pow(diagonal, 2) +
                                   number(aspect + "_H_BMAX_B_M") * diagonal + number(aspect + "_H_BMAX_C_M");
            // A diagonal exactly at the limit still uses the near curve.
            double low = diagonal <= number(aspect + "_H_LIMIT_MIN_D") ? lowNear : lowFar;
            double high = diagonal <= number(aspect + "_H_LIMIT_MAX_D") ? highNear : highFar;
            // The curve and BODY_H are in millimetres: a curve value of 1450 with a body of 200
            // gives (1450 - 200) / 1000 = 1.25 m, which is then converted to the unit.
            low = metresIn((low - body) / 1000, unitOf(unit));
            high = metresIn((high - body) / 1000, unitOf(unit));
            return numberText(Round(low, d)) + " " + to_text + " " + numberText(Round(high, d));
        }
        // This branch works in centimetres, hence the divisions by 10, and the final 100 gives
        // metres. With a diagonal of 100, _HW_A 20 and _HW_B 0, w is 200; with _H_A_M 0.1, _H_B_M
        // 30 and BODY_H 200, h is (20 + 30 - 20) / 100 = 0.3 m.
        const double w = (diagonal * number(aspect + "_HW_A") + number(aspect + "_HW_B")) / 10;
        const double h = (number(aspect + "_H_A_M") * w + number(aspect + "_H_B_M") - body / 10) / 100;
        // Exact, upper-case codes are required here; any other unit gives the text "0" instead of
        // a height.
        if (unit != "M" && unit != "I" && unit != "F") {
            return "0";
        }
        return numberText(Round(metresIn(h, unitOf(unit)), d));
    }
    return numberText(Round(floor_coefficient[unit], d));
}

double CProjector::getCeilingBottomCabinet(int id, const std::string& unit) const {
    const CLens* l = lens(id);
    if (l == nullptr) {
        return kNaN;
    }
    const unsigned int d = places(positionPlaces(unit));
    // A folded lens has a height that follows from the screen diagonal, so the entered ceiling
    // distance is ignored for it. Other lenses show that distance rounded down.
    if (isFoldedLens(l->get_model())) {
        return Round(getFoldedLensHeight(id, unit), d);
    }
    return RoundDown(ceiling_bottom_cabinet[unit], d);
}

double CProjector::getFoldedLensHeight(int id, const std::string& unit) const {
    const CLens* l = lens(id);
    if (l == nullptr || !isFoldedLens(l->get_model())) {
        return kNaN;
    }
    const double diagonal = Screen != nullptr ? Screen->getProjectionImageSize("I", "D", false) : kNaN;
    const ExtensionMap& e = l->get_extension();
    // Measured from the distance the setters converted, not from the references Build derives, so
    // no Build is needed.
    const UnitValue& reference = type == 1 ? floor_bottom_of_image : ceiling_top_of_image;
    const std::string_view u = foldedUnit(unit);
    const double base = u == "M" ? reference.M : u == "I" ? reference.I : reference.F;
    double offset = 0;
    if (u == "M") {
        // The slope multiplies a diagonal in inches but yields metres. With slope 0.01, intercept
        // 0.2 and a diagonal of 100 the offset is 1.2 m, so a reference of 3 m gives 1.8 m.
        offset = extensionNumber(e, "H_M_SLOPE") * diagonal + extensionNumber(e, "H_M_INTERCEPT");
    } else {
        // Feet have no coefficients of their own: the inch line is used and its result converted,
        // so 24 inches become 2 feet.
        offset = extensionNumber(e, "H_I_SLOPE") * diagonal + extensionNumber(e, "H_I_INTERCEPT");
        if (u != "I") {
            offset = inchToFeet(offset);
        }
    }
    return base - offset;
}

std::string CProjector::getCenterOfLensFromEdgeOfScreen(const std::string& unit) const {
    const bool lineOfDiagonal = variant::hasLensOffsetFromEdge(valiation_flag);
    const bool coefficientOfDiagonal = variant::hasEdgeDistanceByCoefficient(valiation_flag);
    // Other variants have no such figure, and the empty text tells the caller so.
    if (!lineOfDiagonal && !coefficientOfDiagonal) {
        return std::string();
    }
    double diagonal = kNaN;
    if (Screen != nullptr) {
        // Uses the diagonal of the panel image when the panel coefficient is the larger one; equal
        // coefficients take the projected image.
        diagonal = Screen->getPanelCoefficient() > Screen->getImageCoefficient()
                       ? Screen->getPanelImageSize("I", "D", false)
                       : Screen->getProjectionImageSize("I", "D", false);
    }
    const Unit u = foldedUnitOf(unit);
    const unsigned int d = places(positionPlaces(unit));
    // Shown in the unit asked for (either case); another code gives the metres unrounded.
    const auto shown = [&](double metres) {
        return u == Unit::None ? metres : Round(metresIn(metres, u), d);
    };
    // Tested first, so a variant that met both conditions would use the plain coefficient. A
    // coefficient of 0.01 and a diagonal of 100 inches give 1 m.
    if (coefficientOfDiagonal) {
        return numberText(shown(coefficient_a * diagonal));
    }
    double hMin = coefficient_a;
    double dMin = coefficient_b;
    double hMax = 0;
    double dMax = 0;
    // A non-empty extension replaces both model coefficients, even where it names none of the four
    // keys.
    if (!extension.empty()) {
        // A key that no item names stays 0; one named without "=" has no value and reads NaN.
        const auto read = [&](const char* key) {
            return obj_extension.find(key) != obj_extension.end() ? extensionNumber(obj_extension, key) : 0.0;
        };
        hMin = read("HMIN");
        dMin = read("DMIN");
        hMax = read("HMAX");
        dMax = read("DMAX");
    }
    // The intercept is subtracted whatever its sign: 0.012 * 100 - |-0.2| = 1.0 m.
    const double nearEdge = shown(hMin * diagonal - std::fabs(dMin));
    // A second figure appears as soon as either maximum value is non-zero; with both at zero the
    // text holds a single distance.
    if (hMax != 0 || dMax != 0) {
        const double farEdge = shown(hMax * diagonal - std::fabs(dMax));
        return numberText(nearEdge) + " " + to_text + " " + numberText(farEdge);
    }
    return numberText(nearEdge);
}

double CProjector::getLimitScreenSize(const std::string& aspect, const std::string& which) const {
    // Only the exact text MIN selects the lower limit; anything else selects the upper one.
    const bool min = which == "MIN";
    const double fallback = min ? from_screen : to_screen;
    if (!m_hasExtension) {
        return fallback;
    }
    const std::string key = aspect + (min ? "_SCREEN_MIN" : "_SCREEN_MAX");
    // A limit given for this aspect takes precedence over the model's general one.
    return extensionHasValue(obj_extension, key) ? extensionNumber(obj_extension, key) : fallback;
}

double CProjector::getProjectorMinScreen(int id) const {
    const CLens* l = lens(id);
    if (l == nullptr) {
        return kNaN;
    }
    // The lens's own limit wins; the model's from_screen stands in when the lens has none.
    return l->minScreenInches().value_or(from_screen);
}

double CProjector::getProjectorMaxScreen(int id) const {
    const CLens* l = lens(id);
    if (l == nullptr) {
        return kNaN;
    }
    return l->maxScreenInches().value_or(to_screen);
}

bool CProjector::checkEnableScreen(int id, double size) const {
    const CLens* l = lens(id);
    if (l == nullptr) {
        return false;
    }
    // Both ends are inclusive: with limits 40 and 300, sizes 40 and 300 pass and 39 fails. The
    // test is written as a negation so that a NaN limit, the default of from_screen and to_screen,
    // does not restrict the size.
    return !(l->minScreenInches().value_or(from_screen) > size ||
             l->maxScreenInches().value_or(to_screen) < size);
}

}  // namespace projector::sim
