#pragma once

#include <optional>
#include <string>

#include "projector/sim/Base.h"
#include "projector/sim/ExtensionList.h"
#include "projector/sim/LensRecord.h"
#include "projector/sim/UnitCode.h"
#include "projector/sim/UnitValue.h"

namespace projector::sim {

class CScreen;

// One lens a projector model can carry: its catalogue record, the throw distance range for the
// current screen (wide end the minimum, tele end the maximum) and the lens shift ranges. Owned by
// the projector, which runs CalcThrowDistance and then the four shift computations, in that order,
// on every build; the screens ask the projector, never the lens.
class CLens : public Base {
  public:
    // The lens's catalogue figures in catalogue order, with the model's variant code and coefficients
    // inserted (39, 41, 42); forwards to the record form.
    void InitLens(int lens_id, const std::string& model, double wide_slope, double wide_intercept,
                  double tale_slope, double tale_intercept, double wide_slope_inch,
                  double wide_intercept_inch, double tale_slope_inch, double tale_intercept_inch, double pi01,
                  const std::string& pi01_inch, double pi01_inch_number, int pi01_pos_x, int pi01_pos_y,
                  double pi02, const std::string& pi02_inch, int pi02_pos_x, int pi02_pos_y, double pi03,
                  const std::string& pi03_inch, int pi03_pos_x, int pi03_pos_y, const std::string& pi04,
                  const std::string& pi04_inch, double pi05, double pi06, const std::string& pi06_inch,
                  int pi06_pos_x, int pi06_pos_y, double image_circle_vertical_max,
                  double image_circle_vertical_min, double image_circle_horizontal_max,
                  double image_circle_horizontal_min, bool is_short_focus_fixation, bool enable_lens_shift,
                  const std::string& input_unit, const std::string& lens_adaptor,
                  const std::string& valiation_flag, bool is_image_tetragon, double coefficient_a,
                  double coefficient_b, const std::string& extension, const std::string& min_screen_size,
                  const std::string& max_screen_size);
    void InitLens(const LensRecord& record, const std::string& valiation_flag, double coefficient_a,
                  double coefficient_b);

    // Throw distance for the screen's current sizes and image aspect.
    void CalcThrowDistance(const CScreen& screen);
    // unit "I", "M" or "F" as passed; end "MAX", "MIN" (either case) or anything else.
    double get_thow_distance(const std::string& unit, const std::string& end) const;
    double throwDistance(Unit unit, RangeEnd end) const;

    // Shift, for each unit: image height and width, screen-centre position c, the fixed positions.
    void CalcVLensShift(double heightI, double heightM, double heightF, double centerI, double centerM,
                        double centerF);
    void CalcHLensShift(double widthI, double widthM, double widthF);
    void CalcAvailableHLensShift(double centerI, double centerM, double centerF, double distanceFromCeiling,
                                 const std::string& unit);
    void CalcAvailableVLensShift(double centerI, double centerM, double centerF, double centerPosition,
                                 const std::string& unit);

    double get_vertical_lens_shift(const std::string& unit, const std::string& end) const;
    double get_horizontal_lens_shift(const std::string& unit, const std::string& end) const;
    double get_available_vertical_lens_shift(const std::string& unit, const std::string& end) const;
    double get_available_horizontal_lens_shift(const std::string& unit, const std::string& end) const;
    double verticalLensShift(Unit unit, RangeEnd end) const;
    double horizontalLensShift(Unit unit, RangeEnd end) const;
    double availableVerticalLensShift(Unit unit, RangeEnd end) const;
    double availableHorizontalLensShift(Unit unit, RangeEnd end) const;
    double get_initial_vertical_position(const std::string& unit) const;
    double get_initial_horizontal_position(const std::string& unit) const;
    double get_shift_per_up() const;
    double get_shift_per_down() const;
    double get_shift_per_right() const;
    double get_shift_per_left() const;

    int get_lens_id() const { return lens_id; }
    std::string get_model() const { return model; }
    std::string get_lens_adaptor() const { return lens_adaptor; }
    const ExtensionMap& get_extension() const { return obj_extension; }
    bool get_is_short_focus_fixation() const { return is_short_focus_fixation; }
    bool get_enable_lens_shift() const { return enable_lens_shift; }

    double get_projector_information01(const std::string& unit) const;
    double get_projector_information02(const std::string& unit) const;
    double get_projector_information03(const std::string& unit) const;
    double get_projector_information06(const std::string& unit) const;
    double get_projector_information01_pos_x() const { return pi01_pos_x; }
    double get_projector_information01_pos_y() const { return pi01_pos_y; }
    double get_projector_information02_pos_x() const { return pi02_pos_x; }
    double get_projector_information02_pos_y() const { return pi02_pos_y; }
    double get_projector_information03_pos_x() const { return pi03_pos_x; }
    double get_projector_information03_pos_y() const { return pi03_pos_y; }
    double get_projector_information06_pos_x() const { return pi06_pos_x; }
    double get_projector_information06_pos_y() const { return pi06_pos_y; }
    double get_projector_information05() const { return pi05; }
    std::string get_projector_information01mm() const;
    std::string get_projector_information02mm() const;
    std::string get_projector_information03mm() const;
    std::string get_projector_information04mm() const { return pi04; }
    std::string get_projector_information06mm() const;
    std::string get_projector_information01inch() const { return pi01_inch; }
    std::string get_projector_information02inch() const { return pi02_inch; }
    std::string get_projector_information03inch() const { return pi03_inch; }
    std::string get_projector_information04inch() const { return pi04_inch; }
    std::string get_projector_information06inch() const { return pi06_inch; }
    std::string get_min_screen_size_inch() const { return min_screen_size; }
    std::string get_max_screen_size_inch() const { return max_screen_size; }
    // The two limits as numbers, read once; empty when the catalogue gives none.
    const std::optional<double>& minScreenInches() const { return m_minScreenInches; }
    const std::optional<double>& maxScreenInches() const { return m_maxScreenInches; }

    int lens_id = 0;
    std::string model;
    std::string lens_adaptor;
    double wide_slope = 0;
    double wide_intercept = 0;
    double tale_slope = 0;
    double tale_intercept = 0;
    double wide_slope_inch = 0;
    double wide_intercept_inch = 0;
    double tale_slope_inch = 0;
    double tale_intercept_inch = 0;
    double pi01 = 0;
    std::string pi01_inch;
    double pi01_inch_number = 0;
    int pi01_pos_x = 0;
    int pi01_pos_y = 0;
    double pi02 = 0;
    std::string pi02_inch;
    int pi02_pos_x = 0;
    int pi02_pos_y = 0;
    double pi03 = 0;
    std::string pi03_inch;
    int pi03_pos_x = 0;
    int pi03_pos_y = 0;
    std::string pi04;
    std::string pi04_inch;
    double pi05 = 0;
    double pi06 = 0;
    std::string pi06_inch;
    int pi06_pos_x = 0;
    int pi06_pos_y = 0;
    double image_circle_v_max = 0;
    double image_circle_v_min = 0;
    double image_circle_h_max = 0;
    double image_circle_h_min = 0;
    double in_image_circle_v_max = 0;
    double in_image_circle_v_min = 0;
    double in_image_circle_h_max = 0;
    double in_image_circle_h_min = 0;
    bool is_short_focus_fixation = false;
    bool enable_lens_shift = false;
    bool is_image_tetragon = false;
    double a_wide_min = 0;
    double a_tale_max = 0;
    double a_wide_min_inch = 0;
    double a_tale_max_inch = 0;
    std::string input_unit;
    UnitValue fix_lens_shift_v_max;
    UnitValue fix_lens_shift_v_min;
    UnitValue fix_lens_shift_h_max;
    UnitValue fix_lens_shift_h_min;
    double input_distance_from_ceiling = 0;
    std::string input_distance_from_ceiling_unit;
    double input_center_position = 0;
    std::string input_center_position_unit;
    UnitValue distance_from_ceiling_fix_v_value;
    UnitValue horizontal_shift_amount_fix_h_value;
    UnitValue lens_shift_horizontal_min;
    UnitValue lens_shift_horizontal_max;
    UnitValue lens_shift_vertical_min;
    UnitValue lens_shift_vertical_max;
    UnitValue initial_horizontal_position;
    UnitValue initial_vertical_position;
    UnitValue ThrowDistanceMin;
    UnitValue ThrowDistanceMax;
    UnitValue VLensShiftMin;
    UnitValue VLensShiftMax;
    UnitValue HLensShiftMin;
    UnitValue HLensShiftMax;
    UnitValue AvailableVLensShiftMin;
    UnitValue AvailableVLensShiftMax;
    UnitValue AvailableHLensShiftMin;
    UnitValue AvailableHLensShiftMax;
    std::string valiation_flag;
    double coefficient_a = 0;
    double coefficient_b = 0;
    std::string extension;
    ExtensionMap obj_extension;
    std::string min_screen_size;
    std::string max_screen_size;

  private:
    // How the fits of the lens are scaled, read once from input_unit.
    enum class InputScale : unsigned char { AsWritten, Millimetres, Centimetres };
    // The model variants the lens computes differently, read once from valiation_flag.
    enum class Variant : unsigned char { Plain, OneMoreDecimal, CoefficientCentre, MinMaxLimitFit, LineFit };

    // What the extension gives for one image aspect: the eight fit overrides (a key with a non-empty
    // value) and the figures of the variant formulas. Looked up when the aspect changes, not per build.
    struct AspectFigures {
        std::string aspect;
        bool looked = false;
        bool hasOverride[8] = {};
        double override[8] = {};
        double minA = 0, minB = 0, maxA = 0, maxB = 0, limitA = 0, limitB = 0;  // variant "5"
        double hwA = 0, hwB = 0, aM = 0, bM = 0;                                // variant "6"
    };
    const AspectFigures& figuresFor(const std::string& aspect);

    InputScale m_inputScale = InputScale::AsWritten;
    std::optional<double> m_minScreenInches;
    std::optional<double> m_maxScreenInches;
    Variant m_variant = Variant::Plain;
    AspectFigures m_figures;
};

}  // namespace projector::sim
