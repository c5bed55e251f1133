#pragma once

#include <limits>
#include <string>
#include <vector>

#include "projector/sim/Base.h"
#include "projector/sim/CLens.h"
#include "projector/sim/CScreen.h"
#include "projector/sim/ExtensionList.h"
#include "projector/sim/LensMap.h"
#include "projector/sim/UnitValue.h"

namespace projector::sim {

// The chosen projector model: its catalogue values, one CLens per lens keyed by catalogue id, the
// shared screen and the installation inputs. Build derives the ceiling or floor references and runs
// every lens against the screen; the getters read the last build. Per-lens getters given an id that
// no lens has answer not-a-number, the empty text or false, and never create a lens.
class CProjector : public Base {
  public:
    void InitProjector(int projector_id, int type, const std::string& model,
                       const std::string& projector_image, const std::string& top_image,
                       const std::string& front_image, const std::string& model_category,
                       const std::string& model_info, const std::string& valiation_flag, double coefficient_a,
                       double coefficient_b, const std::string& extension, bool enable_lens_shift,
                       bool enable_shift_range_sim, double from_screen, double to_screen,
                       const std::string& to_text);

    // The lens's catalogue figures in catalogue order; forwards to the record form.
    void AddLens(int lens_id, const std::string& model, double wide_slope, double wide_intercept,
                 double tale_slope, double tale_intercept, double wide_slope_inch, double wide_intercept_inch,
                 double tale_slope_inch, double tale_intercept_inch, double pi01,
                 const std::string& pi01_inch, double pi01_inch_number, int pi01_pos_x, int pi01_pos_y,
                 double pi02, const std::string& pi02_inch, int pi02_pos_x, int pi02_pos_y, double pi03,
                 const std::string& pi03_inch, int pi03_pos_x, int pi03_pos_y, const std::string& pi04,
                 const std::string& pi04_inch, double pi05, double pi06, const std::string& pi06_inch,
                 int pi06_pos_x, int pi06_pos_y, double image_circle_vertical_max,
                 double image_circle_vertical_min, double image_circle_horizontal_max,
                 double image_circle_horizontal_min, bool is_short_focus_fixation, bool enable_lens_shift,
                 const std::string& input_unit, const std::string& lens_adaptor, bool is_image_tetragon,
                 const std::string& extension, const std::string& min_screen_size,
                 const std::string& max_screen_size);
    // One lens from its catalogue record; the lens receives the model's variant code and coefficients.
    void AddLens(const LensRecord& record);

    // Keeps a reference to the caller's screen: later Calc calls on it are seen by the next Build.
    void SetScreen(const CScreen& screen) { Screen = &screen; }
    // Recomputes the references and every lens; does nothing before a screen is set.
    void Build();

    // Model-level values.
    std::string getModel() const { return model; }
    std::string getModelInfo() const { return model_info; }
    std::string getTopImageFile() const { return top_image; }
    std::string getFrontImageFile() const { return front_image; }
    bool checkEnableLensShiftRangeSimModel() const { return enable_shift_range_sim; }
    int getType() const { return type; }
    std::string getValiationFlag() const { return valiation_flag; }
    bool hasLens(int id) const { return objLens.lens(id) != nullptr; }
    // Ids of the lenses held, ascending.
    std::vector<int> lensIds() const;

    // Per-lens values.
    bool getIsShortFocusFixation(int id) const;
    bool getEnableLensShift(int id) const;
    // Whether the lens's shift area is a rectangle (each axis keeps its range) rather than a rhombus.
    bool getIsImageTetragon(int id) const;
    std::string getLensModel(int id) const;
    std::string getLensAdaptor(int id) const;
    double getThrowDistance(int id, const std::string& unit, const std::string& which) const;
    double getVerticalLensShift(int id, const std::string& unit, const std::string& which) const;
    double getHorizontalLensShift(int id, const std::string& unit, const std::string& which) const;
    double getAvailableVerticalLensShift(int id, const std::string& unit, const std::string& which) const;
    double getAvailableHorizontalLensShift(int id, const std::string& unit, const std::string& which) const;
    double getInitialVerticalPosition(int id, const std::string& unit) const;
    double getInitialHorizontalPosition(int id, const std::string& unit) const;
    std::string getProjectorInformation01mm(int id) const;
    std::string getProjectorInformation02mm(int id) const;
    std::string getProjectorInformation03mm(int id) const;
    std::string getProjectorInformation04mm(int id) const;
    std::string getProjectorInformation06mm(int id) const;
    std::string getProjectorInformation01inch(int id) const;
    std::string getProjectorInformation02inch(int id) const;
    std::string getProjectorInformation03inch(int id) const;
    std::string getProjectorInformation04inch(int id) const;
    std::string getProjectorInformation06inch(int id) const;
    double getProjectorInformation01PosX(int id) const;
    double getProjectorInformation01PosY(int id) const;
    double getProjectorInformation02PosX(int id) const;
    double getProjectorInformation02PosY(int id) const;
    double getProjectorInformation03PosX(int id) const;
    double getProjectorInformation03PosY(int id) const;
    double getProjectorInformation06PosX(int id) const;
    double getProjectorInformation06PosY(int id) const;
    double getProjectorInformation05(int id) const;
    double getDistanceFromScreenTcMountHoles(int id, const std::string& unit, const std::string& which) const;

    // Installation inputs: stored as entered, converted through metres; Build uses them.
    void SetCellingCenterOfScreen(double value, const std::string& unit);
    void SetFloorBottomOfScreen(double value, const std::string& unit);
    void SetDistanceFromCeiling(double value, const std::string& unit);
    void SetCenterPosition(double value, const std::string& unit);

    // Installation read-outs.
    std::string getCeilingTopOfTheScreen(const std::string& unit) const;
    double getCeilingCenterOfScreen(const std::string& unit) const;
    std::string getFloorBottomOfTheScreen(const std::string& unit) const;
    double getFloorCenterOfScreen(const std::string& unit) const;
    double getCeilingBottomCabinet(int id, const std::string& unit) const;
    // The folded lens's own height from the ceiling (floor) before rounding; NaN for any other lens.
    double getFoldedLensHeight(int id, const std::string& unit) const;
    double getCenterOfTheScreenCenterOfTheLens(const std::string& unit) const;
    std::string getCenterOfLensFromEdgeOfScreen(const std::string& unit) const;
    double getLimitScreenSize(const std::string& aspect, const std::string& which) const;
    double getProjectorMinScreen(int id) const;
    double getProjectorMaxScreen(int id) const;
    bool checkEnableScreen(int id, double size) const;

    int projector_id = 0;
    int type = 0;
    std::string model;
    std::string projector_image;
    std::string top_image;
    std::string front_image;
    std::string model_category;
    std::string model_info;
    const CScreen* Screen = nullptr;
    LensMap objLens;
    UnitValue ceiling_coefficient;
    UnitValue ceiling_center_of_screen;
    double input_ceiling_screen = 0;
    std::string input_ceiling_screen_unit = "M";
    UnitValue ceiling_top_of_image;
    double input_ceiling_from_distance = 0;
    std::string input_ceiling_from_distance_unit = "M";
    UnitValue ceiling_bottom_cabinet;
    double input_center_position = 0;
    std::string input_center_position_unit = "M";
    UnitValue center_of_the_screen_center_of_the_lens;
    UnitValue floor_coefficient;
    UnitValue floor_center_of_screen;
    double input_floor_screen = 0;
    std::string input_floor_screen_unit = "M";
    UnitValue floor_bottom_of_image;
    std::string valiation_flag = "0";
    double coefficient_a = 0;
    double coefficient_b = 0;
    std::string extension;
    ExtensionMap obj_extension;
    bool enable_lens_shift = false;
    bool enable_shift_range_sim = false;
    double from_screen = std::numeric_limits<double>::quiet_NaN();
    double to_screen = std::numeric_limits<double>::quiet_NaN();
    std::string to_text;

  private:
    const CLens* lens(int id) const;
    int positionPlaces(const std::string& unit) const;

    bool m_hasExtension = false;  // false until the first model is loaded
};

}  // namespace projector::sim
