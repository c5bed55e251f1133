#include "projector/sim/CLens.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "projector/sim/CScreen.h"
#include "projector/sim/NumberText.h"
#include "projector/sim/UnitCode.h"

namespace projector::sim {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The value of `key` when the extension gives it a non-empty text; an empty value is no override.
void overrideFrom(const ExtensionMap& extension, const std::string& key, double& coefficient) {
    const auto it = extension.find(key);
    if (it != extension.end() && it->second.has_value() && !it->second->empty()) {
        coefficient = textToNumber(*it->second);
    }
}

bool hasKeyWithPrefix(const ExtensionMap& extension, const std::string& prefix) {
    const auto it = extension.lower_bound(prefix);
    return it != extension.end() && it->first.starts_with(prefix);
}

unsigned int places(int n) {
    return static_cast<unsigned int>(n);
}

}  // namespace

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
    lens_id = lens_id_;
    model = model_;
    lens_adaptor = lens_adaptor_;
    input_unit = input_unit_;
    is_image_tetragon = is_image_tetragon_;
    coefficient_a = coefficient_a_;
    coefficient_b = coefficient_b_;
    extension = extension_;
    min_screen_size = min_screen_size_;
    max_screen_size = max_screen_size_;
    obj_extension = parseExtensionList(extension);

    // Millimetre catalogues give the fits per millimetre of distance; the model works in metres.
    const double scale = input_unit == "mm" ? 1000 : 1;
    wide_slope = wide_slope_ / scale;
    wide_intercept = wide_intercept_ / scale;
    tale_slope = tale_slope_ / scale;
    tale_intercept = tale_intercept_ / scale;
    wide_slope_inch = wide_slope_inch_ / scale;
    wide_intercept_inch = wide_intercept_inch_ / scale;
    tale_slope_inch = tale_slope_inch_ / scale;
    tale_intercept_inch = tale_intercept_inch_ / scale;

    pi01 = pi01_;
    pi01_inch = pi01_inch_;
    pi01_inch_number = pi01_inch_number_;
    pi01_pos_x = pi01_pos_x_;
    pi01_pos_y = pi01_pos_y_;
    pi02 = pi02_;
    pi02_inch = pi02_inch_;
    pi02_pos_x = pi02_pos_x_;
    pi02_pos_y = pi02_pos_y_;
    pi03 = pi03_;
    pi03_inch = pi03_inch_;
    pi03_pos_x = pi03_pos_x_;
    pi03_pos_y = pi03_pos_y_;
    pi04 = pi04_;
    pi04_inch = pi04_inch_;
    pi05 = pi05_;
    pi06 = pi06_;
    pi06_inch = pi06_inch_;
    pi06_pos_x = pi06_pos_x_;
    pi06_pos_y = pi06_pos_y_;

    image_circle_v_max = image_circle_vertical_max / 100;
    image_circle_v_min = image_circle_vertical_min / 100;
    image_circle_h_max = image_circle_horizontal_max / 100;
    image_circle_h_min = image_circle_horizontal_min / 100;
    in_image_circle_v_max = image_circle_vertical_max;
    in_image_circle_v_min = image_circle_vertical_min;
    in_image_circle_h_max = image_circle_horizontal_max;
    in_image_circle_h_min = image_circle_horizontal_min;

    is_short_focus_fixation = is_short_focus_fixation_;
    enable_lens_shift = enable_lens_shift_;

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
}

void CLens::CalcThrowDistance(const CScreen& screen) {
    const std::string aspect = screen.getImageAspect();
    double ws = wide_slope;
    double wi = wide_intercept;
    double ts = tale_slope;
    double ti = tale_intercept;
    double wsi = wide_slope_inch;
    double wii = wide_intercept_inch;
    double tsi = tale_slope_inch;
    double tii = tale_intercept_inch;
    // Overrides are written in metres and inches already, so an "mm" lens uses them undivided. Most
    // lenses carry none for the aspect: one look-up for the prefix spares eight.
    if (hasKeyWithPrefix(obj_extension, aspect + "_")) {
        overrideFrom(obj_extension, aspect + "_WIDE_SLOPE_M", ws);
        overrideFrom(obj_extension, aspect + "_WIDE_INTERCEPT_M", wi);
        overrideFrom(obj_extension, aspect + "_TALE_SLOPE_M", ts);
        overrideFrom(obj_extension, aspect + "_TALE_INTERCEPT_M", ti);
        overrideFrom(obj_extension, aspect + "_WIDE_SLOPE_INCH", wsi);
        overrideFrom(obj_extension, aspect + "_WIDE_INTERCEPT_INCH", wii);
        overrideFrom(obj_extension, aspect + "_TALE_SLOPE_INCH", tsi);
        overrideFrom(obj_extension, aspect + "_TALE_INTERCEPT_INCH", tii);
    }

    const auto number = [&](const char* suffix) { return extensionNumber(obj_extension, aspect + suffix); };
    double wide = 0;
    double tele = 0;
    double wideInch = 0;
    double teleInch = 0;
    if (valiation_flag == "5") {
        const double d = screen.getProjectionImageSize("I", "D", false);
        wide = (d - number("_MIN_B_M")) / number("_MIN_A_M");
        const double t1 = (d - number("_MAX_B_M")) / number("_MAX_A_M");
        const double t2 = (d - number("_LIMIT_B_M")) / number("_LIMIT_A_M");
        // The smaller of the two; a missing limit pair is NaN and leaves the first.
        tele = t1 >= t2 ? t2 : t1;
        if (wide < 0) {
            wide = 0;
        }
        if (tele < 0) {
            tele = 0;
        }
    } else if (valiation_flag == "6") {
        const double d = screen.getProjectionImageSize("I", "D", false);
        const double hw = (d * number("_HW_A") + number("_HW_B")) / 10;
        wide = (number("_A_M") * hw + number("_B_M")) / 100;
        tele = wide;
    } else {
        const double dp = screen.getPanelImageSize("I", "D", false);
        wide = dp * ws + wi;
        tele = dp * ts + ti;
        wideInch = dp * wsi + wii;
        teleInch = dp * tsi + tii;
    }
    if (valiation_flag != "6" && input_unit == "cm") {
        wide = wide / 1000;
        tele = tele / 1000;
    }
    if (valiation_flag == "5" || valiation_flag == "6") {
        wideInch = MToInch(wide);
        teleInch = MToInch(tele);
    }
    a_wide_min = wide;
    a_tale_max = tele;
    a_wide_min_inch = wideInch;
    a_tale_max_inch = teleInch;
    ThrowDistanceMin.M = wide;
    ThrowDistanceMin.I = wideInch;
    ThrowDistanceMin.F = InchToFeet(wideInch);
    ThrowDistanceMax.M = tele;
    ThrowDistanceMax.I = teleInch;
    ThrowDistanceMax.F = InchToFeet(teleInch);
}

double CLens::get_thow_distance(const std::string& unit, const std::string& end) const {
    int n = decimal_place(unit);
    if (valiation_flag == "1") {
        n = n + 1;
    }
    if (is_short_focus_fixation) {
        // One distance, taken from the metre result in every unit.
        double value = kNaN;
        if (unit == "I") {
            value = MToInch(a_wide_min);
        } else if (unit == "M") {
            value = a_wide_min;
        } else if (unit == "F") {
            value = MToFeet(a_wide_min);
        }
        return Round(value, places(n));
    }
    const bool max = isFolded(end, "MAX");
    const bool min = !max && isFolded(end, "MIN");
    const bool nearest = input_unit != "mm" && (valiation_flag == "5" || valiation_flag == "6");
    if (max) {
        return nearest ? Round(ThrowDistanceMax[unit], places(n))
                       : RoundDown(ThrowDistanceMax[unit], places(n));
    }
    if (min) {
        return nearest ? Round(ThrowDistanceMin[unit], places(n)) : RoundUp(ThrowDistanceMin[unit], n);
    }
    return Round(ThrowDistanceMin[unit], places(n));
}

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
        if (valiation_flag == "2") {
            // Measured from a point set by coefficient a: the amounts become the range ends.
            const double k = h * coefficient_a;
            down = h / 2 - k + down;
            up = h / 2 - k - up;
            VLensShiftMin.*u = up;
            VLensShiftMax.*u = down;
        } else {
            VLensShiftMin.*u = c - up;
            VLensShiftMax.*u = c + down;
        }
        fix_lens_shift_v_max.*u = up;
        fix_lens_shift_v_min.*u = down;
    }
}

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

namespace {

// The base conversions, for the helpers of this file.
struct Conversions : Base {
    static double inchToM(double x) { return InchToM(x); }
    static double inchToFeet(double x) { return InchToFeet(x); }
    static double mToInch(double x) { return MToInch(x); }
    static double mToFeet(double x) { return MToFeet(x); }
    static double feetToInch(double x) { return FeetToInch(x); }
    static double feetToM(double x) { return FeetToM(x); }
};

// A position entered in one unit, in all three by the base conversions; false for another code.
bool inAllUnits(double value, const std::string& unit, UnitValue& out) {
    if (unit == "I") {
        out = {value, Conversions::inchToM(value), Conversions::inchToFeet(value)};
    } else if (unit == "M") {
        out = {Conversions::mToInch(value), value, Conversions::mToFeet(value)};
    } else if (unit == "F") {
        out = {Conversions::feetToInch(value), Conversions::feetToM(value), value};
    } else {
        return false;
    }
    return true;
}

}  // namespace

void CLens::CalcAvailableHLensShift(double centerI, double centerM, double centerF,
                                    double distanceFromCeiling, const std::string& unit) {
    if (!enable_lens_shift) {
        AvailableHLensShiftMin.setAll(0);
        AvailableHLensShiftMax.setAll(0);
        input_distance_from_ceiling = initial_vertical_position[foldedUnit(unit)];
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
    if (inAllUnits(distanceFromCeiling, unit, fixed)) {
        for (const auto u : kUnits) {
            distance_from_ceiling_fix_v_value.*u = std::fabs(center.*u - fixed.*u);
        }
    }
    for (const auto u : kUnits) {
        const double up = fix_lens_shift_v_max.*u;
        const double right = fix_lens_shift_h_max.*u;
        const double fixV = distance_from_ceiling_fix_v_value.*u;
        double half = 0;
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
        lens_shift_horizontal_max.*u = half;
        lens_shift_horizontal_min.*u = -half;
    }
    AvailableHLensShiftMax = lens_shift_horizontal_max;
    AvailableHLensShiftMin = lens_shift_horizontal_min;
}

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
    if (inAllUnits(centerPosition, unit, fixed)) {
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
            upAmount = right == 0 ? up : (-up / right) * fixH + up;
            downAmount = left == 0 ? down : (down / left) * fixH + down;
        }
        lens_shift_vertical_max.*u = upAmount;
        lens_shift_vertical_min.*u = downAmount;
        if (valiation_flag == "2") {
            AvailableVLensShiftMax.*u = downAmount;
            AvailableVLensShiftMin.*u = upAmount;
        } else {
            AvailableVLensShiftMax.*u = center.*u + downAmount;
            AvailableVLensShiftMin.*u = center.*u - upAmount;
        }
    }
}

namespace {

double readEnd(const UnitValue& min, const UnitValue& max, const std::string& unit, const std::string& end) {
    const double value = isFolded(end, "MAX") ? max[unit] : min[unit];
    return CLens::RoundDown(value, places(CLens::decimal_place(unit)));
}

}  // namespace

double CLens::get_vertical_lens_shift(const std::string& unit, const std::string& end) const {
    return readEnd(VLensShiftMin, VLensShiftMax, unit, end);
}

double CLens::get_horizontal_lens_shift(const std::string& unit, const std::string& end) const {
    return readEnd(HLensShiftMin, HLensShiftMax, unit, end);
}

double CLens::get_available_vertical_lens_shift(const std::string& unit, const std::string& end) const {
    return readEnd(AvailableVLensShiftMin, AvailableVLensShiftMax, unit, end);
}

double CLens::get_available_horizontal_lens_shift(const std::string& unit, const std::string& end) const {
    return readEnd(AvailableHLensShiftMin, AvailableHLensShiftMax, unit, end);
}

double CLens::get_initial_vertical_position(const std::string& unit) const {
    return RoundDown(initial_vertical_position[foldedUnit(unit)], places(decimal_place(unit)));
}

double CLens::get_initial_horizontal_position(const std::string& unit) const {
    return RoundDown(initial_horizontal_position[foldedUnit(unit)], places(decimal_place(unit)));
}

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

double dimension(double millimetres, const std::string& unit) {
    if (millimetres == 0) {
        return 0;
    }
    const double m = millimetres / 1000;
    if (unit == "I") {
        return Conversions::mToInch(m);
    }
    if (unit == "M") {
        return m;
    }
    if (unit == "F") {
        return Conversions::mToFeet(m);
    }
    return kNaN;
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
