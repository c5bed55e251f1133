#pragma once

#include <string>

#include "projector/sim/Base.h"
#include "projector/sim/UnitValue.h"

namespace projector::sim {

// The user's screen choice turned into nine lengths in three units: the physical screen, the image
// the content occupies on it (fitted by the fit code) and the panel image, the whole area the panel
// throws with the image fitted inside it. The application state owns one for the whole run; the
// projector reads the same object while it builds. Every size is computed in inches first, and its
// metre and feet entries are converted from the inch entry.
class CScreen : public Base {
  public:
    void SetPanel(double width, double height);
    void SetScreen(int id, double width, double height);
    void SetImage(int id, double width, double height);

    // size in `unit` along `edge` ("D", "W" or "H"); fit "1" fills, "2" as wide, "3" as high.
    void Calc(double size, const std::string& unit, const std::string& edge, const std::string& fit);

    // direction "D", "W" or "H" (either case); the unit must be exactly "I", "M" or "F".
    double getScreenSize(const std::string& unit, const std::string& direction, bool rounded) const;
    double getProjectionImageSize(const std::string& unit, const std::string& direction, bool rounded) const;
    double getPanelImageSize(const std::string& unit, const std::string& direction, bool rounded) const;

    double getPanelCoefficient() const { return panel_coefficient; }
    double getImageCoefficient() const { return image_coefficient; }
    std::string getImageAspect() const { return image_aspect; }

    double panel_height = 0;
    double panel_width = 0;
    std::string panel_aspect;
    double panel_coefficient = 0;
    int screen_id = 0;
    double screen_height = 0;
    double screen_width = 0;
    std::string screen_aspect;
    double screen_coefficient = 0;
    int image_id = 0;
    double image_height = 0;
    double image_width = 0;
    std::string image_aspect;
    double image_coefficient = 0;
    std::string throw_type;
    UnitValue ScreenDiagonal;
    UnitValue ScreenWidth;
    UnitValue ScreenHeight;
    UnitValue ImageDiagonal;
    UnitValue ImageWidth;
    UnitValue ImageHeight;
    UnitValue PanelImageDiagonal;
    UnitValue PanelImageWidth;
    UnitValue PanelImageHeight;

  private:
    static double read(const UnitValue& diagonal, const UnitValue& width, const UnitValue& height,
                       const std::string& unit, const std::string& direction, bool rounded);
};

}  // namespace projector::sim
