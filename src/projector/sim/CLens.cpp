/*
 * Turns one lens's catalogue record into a throw distance range and lens shift ranges for the
 * current image, each held in inches, metres and feet. InitLens stores and scales the record,
 * picks the formula variant and clears earlier results. The Calc methods then fill the range
 * fields at full precision, and the getters round only on reading, so no rounding error feeds a
 * later step. CalcVLensShift and CalcHLensShift leave the shift amounts in the fix_ fields, which
 * both available-shift methods read, so they have to run first. Reading a range before its
 * calculation gives the zeros of the reset or the figures of an earlier run.
 */
#include "projector/sim/CLens.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "projector/sim/CScreen.h"
#include "projector/sim/NumberText.h"
#include "projector/sim/UnitCode.h"
#include "projector/sim/VariantCode.h"

namespace projector::sim {

namespace {

// Stands for a shift that has no answer. It passes through RoundDown unchanged, so a reader gets
// NaN instead of a believable number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Relies on the map's key order: the first key not less than the prefix is the only candidate that
// needs testing, because keys sharing a prefix sit together from that point on.
bool hasKeyWithPrefix(const ExtensionMap& extension, const std::string& prefix) {
    const auto it = extension.lower_bound(prefix);
    return it != extension.end() && it->first.starts_with(prefix);
}

// n has to be zero or more. A negative count would wrap to a huge unsigned value and ask
// powerOfTen for a power far beyond its table.
unsigned int places(int n) {
    return static_cast<unsigned int>(n);
}

}  // namespace

// The braces fill LensRecord by position, so the values must stay in the order of its members.
// Swapping two neighbours of the same type would still compile and quietly exchange their figures.
// The variant code and the two coefficients are not part of the record and travel beside it.
void CLens::InitLens(int lens_id_, const std::string& model_, double wide_slope_, double wide_intercept_,
                     double tale_slope_, double tale_intercept_, double wide_slope_inch_,
                     double wide_intercept_inch_, double tale_slope_inch_, double tale_intercept_inch_,
                     double pi01_, const std::string& pi01_inch_, double pi01_inch_number_, int pi01_pos_x_,
                     int pi01_pos_y_, double pi02_, const std::string& pi02_inch_, int pi02_pos_x_,
                     int pi02_pos_y_, double pi03_, const std::string& pi03_inch_, int pi03_pos_x_,
                     int pi03_pos_y_, const std::string& pi04_, const std::string& pi04_inch_, double pi05_,
                     double pi06_, const std::string& pi06_inch_, int pi06_pos_x_, int pi06_pos_y_,
                     double image_circle_vertical_max, double image_circle_vertical_min,
                     double image_circle_horizontal_max, double image_circle_horizontal_min,
                     bool is_short_focus_fixation_, bool enable_lens_shift_, const std::string& input_unit_,
                     const std::string& lens_adaptor_, const std::string& valiation_flag_,
                     bool is_image_tetragon_, double coefficient_a_, double coefficient_b_,
                     const std::string& extension_, const std::string& min_screen_size_,
                     const std::string& max_screen_size_) {
    InitLens(LensRecord{lens_id_,
                        model_,
                        wide_slope_,
                        wide_intercept_,
                        tale_slope_,
                        tale_intercept_,
                        wide_slope_inch_,
                        wide_intercept_inch_,
                        tale_slope_inch_,
                        tale_intercept_inch_,
                        pi01_,
                        pi01_inch_,
                        pi01_inch_number_,
                        pi01_pos_x_,
                        pi01_pos_y_,
                        pi02_,
                        pi02_inch_,
                        pi02_pos_x_,
                        pi02_pos_y_,
                        pi03_,
                        pi03_inch_,
                        pi03_pos_x_,
                        pi03_pos_y_,
                        pi04_,
                        pi04_inch_,
                        pi05_,
                        pi06_,
                        pi06_inch_,
                        pi06_pos_x_,
                        pi06_pos_y_,
                        image_circle_vertical_max,
                        image_circle_vertical_min,
                        image_circle_horizontal_max,
                        image_circle_horizontal_min,
                        is_short_focus_fixation_,
                        enable_lens_shift_,
                        input_unit_,
                        lens_adaptor_,
                        is_image_tetragon_,
                        extension_,
                        min_screen_size_,
                        max_screen_size_},
             valiation_flag_, coefficient_a_, coefficient_b_);
}

// Can be called again to load another lens into the same object: it replaces the catalogue data,
// zeroes the ranges and drops the cached aspect figures. The a_ distances and the remembered user
// inputs are not cleared here; the next calculations overwrite them.
void CLens::InitLens(const LensRecord& r, const std::string& valiation_flag_, double coefficient_a_,
                     double coefficient_b_) {
    lens_id = r.lens_id;
    model = r.model;
    lens_adaptor = r.lens_adaptor;
    input_unit = r.input_unit;
    is_image_tetragon = r.is_image_tetragon;
    coefficient_a = coefficient_a_;
    coefficient_b = coefficient_b_;
    extension = r.extension;
    min_screen_size = r.min_screen_size;
    max_screen_size = r.max_screen_size;
    // An empty text becomes "no value" and not a number, so a caller can tell a missing limit from
    // a limit of zero.
    m_minScreenInches = min_screen_size.empty() ? std::nullopt : std::optional(textToNumber(min_screen_size));
    m_maxScreenInches = max_screen_size.empty() ? std::nullopt : std::optional(textToNumber(max_screen_size));
    obj_extension = parseExtensionList(extension);
    // The match is exact and case-sensitive; any other text, including an empty one, leaves the
    // figures as written.
    m_inputScale = input_unit == "mm"   ? InputScale::Millimetres
                   : input_unit == "cm" ? InputScale::Centimetres
                                        : InputScale::AsWritten;

    // Millimetre catalogues give the fits per millimetre of distance; the model works in metres.
    const double scale = m_inputScale == InputScale::Millimetres ? 1000 : 1;
    // Slope and intercept are divided alike, which scales the whole line. With a slope of 30 and
    // an intercept of -50, a 100 inch diagonal gives 2950 mm; after the division it is 100 * 0.03
    // - 0.05 = 2.95 m.
    wide_slope = r.wide_slope / scale;
    wide_intercept = r.wide_intercept / scale;
    tale_slope = r.tale_slope / scale;
    tale_intercept = r.tale_intercept / scale;
    wide_slope_inch = r.wide_slope_inch / scale;
    wide_intercept_inch = r.wide_intercept_inch / scale;
    tale_slope_inch = r.tale_slope_inch / scale;
    tale_intercept_inch = r.tale_intercept_inch / scale;

    // The dimensions are kept as the record gives them, whatever input_unit says: the getters
    // treat them as millimetres and convert on reading.
    pi01 = r.pi01;
    pi01_inch = r.pi01_inch;
    pi01_inch_number = r.pi01_inch_number;
    pi01_pos_x = r.pi01_pos_x;
    pi01_pos_y = r.pi01_pos_y;
    pi02 = r.pi02;
    pi02_inch = r.pi02_inch;
    pi02_pos_x = r.pi02_pos_x;
    pi02_pos_y = r.pi02_pos_y;
    pi03 = r.pi03;
    pi03_inch = r.pi03_inch;
    pi03_pos_x = r.pi03_pos_x;
    pi03_pos_y = r.pi03_pos_y;
    pi04 = r.pi04;
    pi04_inch = r.pi04_inch;
    pi05 = r.pi05;
    pi06 = r.pi06;
    pi06_inch = r.pi06_inch;
    pi06_pos_x = r.pi06_pos_x;
    pi06_pos_y = r.pi06_pos_y;

    // The shift limits arrive as percentages of the image size. The fraction (60 becomes 0.6) is
    // what the shift formulas multiply by, while the in_ copy keeps the percentage for the
    // get_shift_per getters.
    image_circle_v_max = r.image_circle_vertical_max / 100;
    image_circle_v_min = r.image_circle_vertical_min / 100;
    image_circle_h_max = r.image_circle_horizontal_max / 100;
    image_circle_h_min = r.image_circle_horizontal_min / 100;
    in_image_circle_v_max = r.image_circle_vertical_max;
    in_image_circle_v_min = r.image_circle_vertical_min;
    in_image_circle_h_max = r.image_circle_horizontal_max;
    in_image_circle_h_min = r.image_circle_horizontal_min;

    is_short_focus_fixation = r.is_short_focus_fixation;
    enable_lens_shift = r.enable_lens_shift;

    // The clearing matters beyond tidiness: the available-shift methods keep the previous fixed
    // offset when the input cannot be converted, and without this step that offset could belong to
    // another lens.
    for (UnitValue* v : {&ThrowDistanceMin,
                         &ThrowDistanceMax,
                         &fix_lens_shift_v_max,
                         &fix_lens_shift_v_min,
                         &fix_lens_shift_h_max,
                         &fix_lens_shift_h_min,
                         &VLensShiftMin,
                         &VLensShiftMax,
                         &HLensShiftMin,
                         &HLensShiftMax,
                         &distance_from_ceiling_fix_v_value,
                         &horizontal_shift_amount_fix_h_value,
                         &lens_shift_horizontal_max,
                         &lens_shift_horizontal_min,
                         &lens_shift_vertical_max,
                         &lens_shift_vertical_min,
                         &AvailableHLensShiftMin,
                         &AvailableHLensShiftMax,
                         &AvailableVLensShiftMin,
                         &AvailableVLensShiftMax,
                         &initial_vertical_position,
                         &initial_horizontal_position}) {
        v->setAll(0);
    }
    valiation_flag = valiation_flag_;
    // The first test that holds wins, so the order of the tests decides for a code that would
    // satisfy more than one.
    m_variant = variant::hasLensOffsetFromEdge(valiation_flag)          ? Variant::OneMoreDecimal
                : variant::measuresShiftFromImageCentre(valiation_flag) ? Variant::CoefficientCentre
                : variant::followsAspectCurves(valiation_flag)          ? Variant::MinMaxLimitFit
                : variant::followsAspectLines(valiation_flag)           ? Variant::LineFit
                                                                        : Variant::Plain;
    // The cache is keyed by aspect alone, yet its content also depends on the extension and the
    // variant. Kept across a reload, it would hand the former lens's figures to the new one for
    // the same aspect.
    m_figures = AspectFigures{};
}

// Cache with a single entry. The returned reference points at the member itself, so a later call
// with another aspect, or an InitLens, changes what it shows. The looked flag tells an entry for
// an empty aspect from a cache that has never been filled.
const CLens::AspectFigures& CLens::figuresFor(const std::string& aspect) {
    if (m_figures.looked && m_figures.aspect == aspect) {
        return m_figures;
    }
    // Built aside and moved in whole at the end, so an exception during the look-ups leaves the
    // former entry intact.
    AspectFigures f;
    f.aspect = aspect;
    f.looked = true;
    // Most lenses carry no key for the aspect: one look-up for the prefix spares the others.
    if (hasKeyWithPrefix(obj_extension, aspect + "_")) {
        // The positions are a contract with CalcThrowDistance, which reads 0 to 3 as the metre
        // fits and 4 to 7 as the inch fits, each as wide slope, wide intercept, tele slope, tele
        // intercept.
        static constexpr const char* kOverrideSuffixes[8] = {
            "_WIDE_SLOPE_M",    "_WIDE_INTERCEPT_M",    "_TALE_SLOPE_M",    "_TALE_INTERCEPT_M",
            "_WIDE_SLOPE_INCH", "_WIDE_INTERCEPT_INCH", "_TALE_SLOPE_INCH", "_TALE_INTERCEPT_INCH"};
        for (int i = 0; i < 8; ++i) {
            // A key with a non-empty value overrides; an empty value does not, "0" does.
            const auto it = obj_extension.find(aspect + kOverrideSuffixes[i]);
            if (it != obj_extension.end() && it->second.has_value() && !it->second->empty()) {
                f.hasOverride[i] = true;
                f.override[i] = textToNumber(*it->second);
            }
        }
    }
    // Only these two variants read the figures below; for the others they stay at zero and the
    // look-ups are saved.
    if (m_variant == Variant::MinMaxLimitFit || m_variant == Variant::LineFit) {
        const auto number = [&](const char* suffix) {
            return extensionNumber(obj_extension, aspect + suffix);
        };
        f.minA = number("_MIN_A_M");
        f.minB = number("_MIN_B_M");
        f.maxA = number("_MAX_A_M");
        f.maxB = number("_MAX_B_M");
        f.limitA = number("_LIMIT_A_M");
        f.limitB = number("_LIMIT_B_M");
        f.hwA = number("_HW_A");
        f.hwB = number("_HW_B");
        f.aM = number("_A_M");
        f.bM = number("_B_M");
    }
    m_figures = std::move(f);
    return m_figures;
}

// Picks the formula by variant, brings the metre results to scale, then fills in inches and feet.
// The minimum and maximum are stored unrounded; throwDistance decides how each end is rounded.
void CLens::CalcThrowDistance(const CScreen& screen) {
    const AspectFigures& f = figuresFor(screen.image_aspect);
    // Overrides are written in metres and inches already, so an "mm" lens uses them undivided.
    const double ws = f.hasOverride[0] ? f.override[0] : wide_slope;
    // Each of the eight figures is overridden on its own, so an aspect may replace just an
    // intercept and keep the catalogue slope.
    const double wi = f.hasOverride[1] ? f.override[1] : wide_intercept;
    const double ts = f.hasOverride[2] ? f.override[2] : tale_slope;
    const double ti = f.hasOverride[3] ? f.override[3] : tale_intercept;
    const double wsi = f.hasOverride[4] ? f.override[4] : wide_slope_inch;
    const double wii = f.hasOverride[5] ? f.override[5] : wide_intercept_inch;
    const double tsi = f.hasOverride[6] ? f.override[6] : tale_slope_inch;
    const double tii = f.hasOverride[7] ? f.override[7] : tale_intercept_inch;

    double wide = 0;
    double tele = 0;
    double wideInch = 0;
    double teleInch = 0;
    if (m_variant == Variant::MinMaxLimitFit) {
        // These fits give the diagonal as a line over distance, so they are solved backwards: with
        // A = 30 and B = 10, a diagonal of 100 gives (100 - 10) / 30 = 3.
        const double d = screen.ImageDiagonal.I;
        wide = (d - f.minB) / f.minA;
        const double t1 = (d - f.maxB) / f.maxA;
        const double t2 = (d - f.limitB) / f.limitA;
        // The smaller of the two; a missing limit pair is NaN and leaves the first.
        tele = t1 >= t2 ? t2 : t1;
        // A diagonal below the fit's intercept would give a distance behind the lens, so it
        // becomes zero: (5 - 10) / 30 ends as 0. NaN fails the comparison and passes through.
        if (wide < 0) {
            wide = 0;
        }
        if (tele < 0) {
            tele = 0;
        }
    } else if (m_variant == Variant::LineFit) {
        const double d = screen.ImageDiagonal.I;
        // Two lines in a row: the diagonal gives hw, and hw gives the distance. With hwA = 5, hwB
        // = 0, aM = 4 and bM = 10, a diagonal of 100 gives hw = 50 and a distance of (200 + 10) /
        // 100 = 2.1. There is one result, so both ends of the range are equal.
        const double hw = (d * f.hwA + f.hwB) / 10;
        wide = (f.aM * hw + f.bM) / 100;
        tele = wide;
    } else {
        // The plain formula works from the diagonal of the panel image, not of the shown image.
        // Inches come from their own fit and not from the metre result, so the two may differ
        // slightly.
        const double dp = screen.PanelImageDiagonal.I;
        wide = dp * ws + wi;
        tele = dp * ts + ti;
        wideInch = dp * wsi + wii;
        teleInch = dp * tsi + tii;
    }
    // Here the result is scaled and not the fit, so aspect overrides are scaled as well. The inch
    // results of the plain fits are left as computed.
    if (m_variant != Variant::LineFit && m_inputScale == InputScale::Centimetres) {
        wide = wide / 1000;
        tele = tele / 1000;
    }
    // These variants have only metre figures. The conversion must follow the scaling above, or the
    // inches would be taken from an unscaled distance.
    if (m_variant == Variant::MinMaxLimitFit || m_variant == Variant::LineFit) {
        wideInch = mToInch(wide);
        teleInch = mToInch(tele);
    }
    // a_wide_min is also what throwDistance starts from for a short focus fixed lens, in every
    // unit.
    a_wide_min = wide;
    a_tale_max = tele;
    a_wide_min_inch = wideInch;
    a_tale_max_inch = teleInch;
    ThrowDistanceMin.M = wide;
    ThrowDistanceMin.I = wideInch;
    // Feet are derived from the inch result in every variant, so these two units agree with each
    // other.
    ThrowDistanceMin.F = inchToFeet(wideInch);
    ThrowDistanceMax.M = tele;
    ThrowDistanceMax.I = teleInch;
    ThrowDistanceMax.F = inchToFeet(teleInch);
}

double CLens::get_thow_distance(const std::string& unit, const std::string& end) const {
    return throwDistance(unitOf(unit), rangeEndOf(end));
}

double CLens::throwDistance(Unit unit, RangeEnd end) const {
    const unsigned int n = places(decimalPlaces(unit) + (m_variant == Variant::OneMoreDecimal ? 1 : 0));
    // The requested end is ignored, as minimum and maximum are the same place for such a lens.
    if (is_short_focus_fixation) {
        // One distance, taken from the metre result in every unit.
        return Round(metresIn(a_wide_min, unit), n);
    }
    // Lenses computed from curves or lines round to nearest instead, unless their catalogue is in
    // millimetres, which keeps the inward rounding.
    const bool nearest = m_inputScale != InputScale::Millimetres &&
                         (m_variant == Variant::MinMaxLimitFit || m_variant == Variant::LineFit);
    switch (end) {
        case RangeEnd::Max:
            return nearest ? Round(ThrowDistanceMax[unit], n) : RoundDown(ThrowDistanceMax[unit], n);
        case RangeEnd::Min:
            return nearest ? Round(ThrowDistanceMin[unit], n)
                           : RoundUp(ThrowDistanceMin[unit], static_cast<int>(n));
        case RangeEnd::Other:
            break;
    }
    // Any other end reads the minimum, rounded to nearest whatever the variant.
    return Round(ThrowDistanceMin[unit], n);
}

// Gives the positions the image centre can reach. Upward travel is subtracted and downward travel
// added, so the minimum is the highest position. For height 100, centre 50 and fractions 0.6 and
// -0.4, up is 60 and down is 40, which gives -10 to 90. Without lens shift both ends collapse onto
// the centre.
void CLens::CalcVLensShift(double heightI, double heightM, double heightF, double centerI, double centerM,
                           double centerF) {
    initial_vertical_position = {centerI, centerM, centerF};
    if (!enable_lens_shift) {
        VLensShiftMin = initial_vertical_position;
        VLensShiftMax = initial_vertical_position;
        return;
    }
    const UnitValue height{heightI, heightM, heightF};
    for (const auto u : kUnits) {
        const double h = height.*u;
        const double c = initial_vertical_position.*u;
        double up = image_circle_v_max * h;
        double down = std::fabs(image_circle_v_min * h);
        if (m_variant == Variant::CoefficientCentre) {
            // Measured from a point set by coefficient a: the amounts become the range ends.
            const double k = h * coefficient_a;
            // From here down and up hold range ends, not travel amounts, and the centre passed in
            // plays no part. For height 100, a = 0.1, up 60 and down 40, k is 10, so the ends are
            // 50 - 10 + 40 = 80 and 50 - 10 - 60 = -20.
            down = h / 2 - k + down;
            up = h / 2 - k - up;
            VLensShiftMin.*u = up;
            VLensShiftMax.*u = down;
        } else {
            VLensShiftMin.*u = c - up;
            VLensShiftMax.*u = c + down;
        }
        // Kept for the available-shift methods. For the coefficient variant these are the range
        // ends just computed, which CalcAvailableVLensShift takes into account.
        fix_lens_shift_v_max.*u = up;
        fix_lens_shift_v_min.*u = down;
    }
}

// Horizontal positions are measured from a centre of zero. The minimum keeps the catalogue's sign:
// a width of 200 with limits of 10 and -10 percent gives 20 and -20.
void CLens::CalcHLensShift(double widthI, double widthM, double widthF) {
    initial_horizontal_position.setAll(0);
    if (!enable_lens_shift) {
        HLensShiftMin.setAll(0);
        HLensShiftMax.setAll(0);
        return;
    }
    const UnitValue width{widthI, widthM, widthF};
    for (const auto u : kUnits) {
        fix_lens_shift_h_max.*u = image_circle_h_max * width.*u;
        fix_lens_shift_h_min.*u = image_circle_h_min * width.*u;
    }
    HLensShiftMin = fix_lens_shift_h_min;
    HLensShiftMax = fix_lens_shift_h_max;
}

// Finds how far the image can still move sideways once its vertical position is chosen. A tetragon
// lens keeps its full sideways travel; otherwise the travel shrinks in proportion to the vertical
// offset from the centre. With up 60, right 20 and an offset of 30, (60 - 30) * (20 / 60) leaves
// 10 to each side.
void CLens::CalcAvailableHLensShift(double centerI, double centerM, double centerF,
                                    double distanceFromCeiling, const std::string& unit) {
    if (!enable_lens_shift) {
        AvailableHLensShiftMin.setAll(0);
        AvailableHLensShiftMax.setAll(0);
        // The position asked for is replaced by the centre, the only one a lens without shift can
        // take.
        input_distance_from_ceiling = initial_vertical_position[foldedUnitOf(unit)];
        input_distance_from_ceiling_unit = unit;
        distance_from_ceiling_fix_v_value.setAll(0);
        lens_shift_horizontal_max.setAll(0);
        lens_shift_horizontal_min.setAll(0);
        return;
    }
    input_distance_from_ceiling = distanceFromCeiling;
    input_distance_from_ceiling_unit = unit;
    const UnitValue center{centerI, centerM, centerF};
    UnitValue fixed;
    // The offset is a distance from the centre without direction, so above and below count alike.
    // If the conversion fails, the previous offset stays in force.
    if (inAllUnits(distanceFromCeiling, unitOf(unit), fixed)) {
        for (const auto u : kUnits) {
            distance_from_ceiling_fix_v_value.*u = std::fabs(center.*u - fixed.*u);
        }
    }
    for (const auto u : kUnits) {
        const double up = fix_lens_shift_v_max.*u;
        const double right = fix_lens_shift_h_max.*u;
        const double fixV = distance_from_ceiling_fix_v_value.*u;
        double half = 0;
        // Tested first so that a lens with no sideways shift gets zero even when its upward shift
        // is zero too, instead of reaching the NaN case.
        if (right == 0) {
            half = 0;
        } else if (is_image_tetragon) {
            half = std::fabs(right);
        } else if (up == 0) {
            // A rhombus without upward shift has no width to scale; the catalogue holds no such lens.
            half = kNaN;
        } else {
            half = std::fabs((up - fixV) * (right / up));
        }
        // The range is symmetric and built from the rightward limit alone. A half of zero makes
        // the minimum -0.0, which RoundDown turns into a plain 0.
        lens_shift_horizontal_max.*u = half;
        lens_shift_horizontal_min.*u = -half;
    }
    AvailableHLensShiftMax = lens_shift_horizontal_max;
    AvailableHLensShiftMin = lens_shift_horizontal_min;
}

// The counterpart of CalcAvailableHLensShift: the horizontal offset is given and the vertical
// travel left over is computed, with up and down handled separately because their limits may
// differ.
void CLens::CalcAvailableVLensShift(double centerI, double centerM, double centerF, double centerPosition,
                                    const std::string& unit) {
    if (!enable_lens_shift) {
        AvailableVLensShiftMin = initial_vertical_position;
        AvailableVLensShiftMax = initial_vertical_position;
        input_center_position = 0;
        input_center_position_unit = unit;
        horizontal_shift_amount_fix_h_value.setAll(0);
        lens_shift_vertical_max = initial_vertical_position;
        lens_shift_vertical_min = initial_vertical_position;
        return;
    }
    input_center_position = centerPosition;
    input_center_position_unit = unit;
    const UnitValue center{centerI, centerM, centerF};
    UnitValue fixed;
    // Only the size of the horizontal offset counts, so left and right give the same vertical
    // range. As above, a failed conversion keeps the earlier offset.
    if (inAllUnits(centerPosition, unitOf(unit), fixed)) {
        for (const auto u : kUnits) {
            horizontal_shift_amount_fix_h_value.*u = std::fabs(fixed.*u);
        }
    }
    for (const auto u : kUnits) {
        const double up = fix_lens_shift_v_max.*u;
        const double down = fix_lens_shift_v_min.*u;
        const double right = fix_lens_shift_h_max.*u;
        const double left = fix_lens_shift_h_min.*u;
        const double fixH = horizontal_shift_amount_fix_h_value.*u;
        double upAmount = up;
        double downAmount = down;
        if (!is_image_tetragon) {
            // Each line runs from full travel at offset 0 down to none at the sideways limit. With
            // up 60, right 20 and an offset of 5, -3 * 5 + 60 = 45. The downward line needs a
            // negative left limit to shrink: down 40 and left -20 give -2 * 5 + 40 = 30. The zero
            // tests avoid a division by zero and keep the full travel.
            upAmount = right == 0 ? up : (-up / right) * fixH + up;
            downAmount = left == 0 ? down : (down / left) * fixH + down;
        }
        lens_shift_vertical_max.*u = upAmount;
        lens_shift_vertical_min.*u = downAmount;
        // For this variant the values are already positions, so adding the centre would count it
        // twice. For the others, a centre of 50 with 45 up and 30 down gives 5 to 80.
        if (m_variant == Variant::CoefficientCentre) {
            AvailableVLensShiftMax.*u = downAmount;
            AvailableVLensShiftMin.*u = upAmount;
        } else {
            AvailableVLensShiftMax.*u = center.*u + downAmount;
            AvailableVLensShiftMin.*u = center.*u - upAmount;
        }
    }
}

namespace {

// Shared by the shift getters. Anything other than Max reads the minimum. RoundDown goes toward
// zero, so a range that spans zero is never shown wider than it is: -0.456 m reads as -0.45.
double readEnd(const UnitValue& min, const UnitValue& max, Unit unit, RangeEnd end) {
    const double value = end == RangeEnd::Max ? max[unit] : min[unit];
    return CLens::RoundDown(value, places(CLens::decimalPlaces(unit)));
}

}  // namespace

// The text forms only translate their codes and hand over to the typed forms, so both give the
// same figure.
double CLens::get_vertical_lens_shift(const std::string& unit, const std::string& end) const {
    return verticalLensShift(unitOf(unit), rangeEndOf(end));
}
double CLens::get_horizontal_lens_shift(const std::string& unit, const std::string& end) const {
    return horizontalLensShift(unitOf(unit), rangeEndOf(end));
}
double CLens::get_available_vertical_lens_shift(const std::string& unit, const std::string& end) const {
    return availableVerticalLensShift(unitOf(unit), rangeEndOf(end));
}
double CLens::get_available_horizontal_lens_shift(const std::string& unit, const std::string& end) const {
    return availableHorizontalLensShift(unitOf(unit), rangeEndOf(end));
}

double CLens::verticalLensShift(Unit unit, RangeEnd end) const {
    return readEnd(VLensShiftMin, VLensShiftMax, unit, end);
}
double CLens::horizontalLensShift(Unit unit, RangeEnd end) const {
    return readEnd(HLensShiftMin, HLensShiftMax, unit, end);
}
double CLens::availableVerticalLensShift(Unit unit, RangeEnd end) const {
    return readEnd(AvailableVLensShiftMin, AvailableVLensShiftMax, unit, end);
}
double CLens::availableHorizontalLensShift(Unit unit, RangeEnd end) const {
    return readEnd(AvailableHLensShiftMin, AvailableHLensShiftMax, unit, end);
}

// The centre handed to the last CalcVLensShift, stored whether or not the lens can shift.
double CLens::get_initial_vertical_position(const std::string& unit) const {
    const Unit u = foldedUnitOf(unit);
    return RoundDown(initial_vertical_position[u], places(decimalPlaces(u)));
}

// CalcHLensShift sets this position to zero in every unit, as horizontal shift is measured from
// the image centre.
double CLens::get_initial_horizontal_position(const std::string& unit) const {
    const Unit u = foldedUnitOf(unit);
    return RoundDown(initial_horizontal_position[u], places(decimalPlaces(u)));
}

// These four give the catalogue percentage without its sign, 60 and not 0.6, so a caller must not
// multiply it by an image size directly.
double CLens::get_shift_per_up() const {
    return enable_lens_shift ? std::fabs(in_image_circle_v_max) : 0;
}
double CLens::get_shift_per_down() const {
    return enable_lens_shift ? std::fabs(in_image_circle_v_min) : 0;
}
double CLens::get_shift_per_right() const {
    return enable_lens_shift ? std::fabs(in_image_circle_h_max) : 0;
}
double CLens::get_shift_per_left() const {
    return enable_lens_shift ? std::fabs(in_image_circle_h_min) : 0;
}

namespace {

// Goes through metres, so 1500 becomes 1.5 before the unit conversion. The result is not rounded;
// that is left to the caller.
double dimension(double millimetres, const std::string& unit) {
    return millimetres == 0 ? 0 : metresIn(millimetres / 1000, unitOf(unit));
}

}  // namespace

double CLens::get_projector_information01(const std::string& unit) const {
    return dimension(pi01, unit);
}
double CLens::get_projector_information02(const std::string& unit) const {
    return dimension(pi02, unit);
}
double CLens::get_projector_information03(const std::string& unit) const {
    return dimension(pi03, unit);
}
double CLens::get_projector_information06(const std::string& unit) const {
    return dimension(pi06, unit);
}

// The millimetre texts show the stored number directly, with no trip through metres that could add
// stray digits.
std::string CLens::get_projector_information01mm() const {
    return numberText(pi01);
}
std::string CLens::get_projector_information02mm() const {
    return numberText(pi02);
}
std::string CLens::get_projector_information03mm() const {
    return numberText(pi03);
}
std::string CLens::get_projector_information06mm() const {
    return numberText(pi06);
}

}  // namespace projector::sim
