/*
 * Turns a panel, a screen and an image aspect, plus one measured edge, into the lengths of the
 * screen, the image and the panel image. The three setters store the width-to-height ratios that
 * Calc reads, so they must run before it; they leave the lengths alone, and a changed ratio shows
 * only after the next Calc. Calc works from screen to image to panel image, each stage using the
 * inch entries of the one before. The getters share one look-up and compute nothing but the
 * optional rounding.
 */
#include "projector/sim/CScreen.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "projector/sim/NumberText.h"

namespace projector::sim {

namespace {

// Whole numbers come out without decimals, so 16 and 9 give "16:9", while 2.35 and 1 give
// "2.35:1".
std::string aspectText(double width, double height) {
    return numberText(width) + ":" + numberText(height);
}

}  // namespace

void CScreen::SetPanel(double width, double height) {
    panel_width = width;
    panel_height = height;
    panel_aspect = aspectText(width, height);
    panel_coefficient = width / height;
}

void CScreen::SetScreen(int id, double width, double height) {
    screen_id = id;
    screen_width = width;
    screen_height = height;
    screen_aspect = aspectText(width, height);
    screen_coefficient = width / height;
}

void CScreen::SetImage(int id, double width, double height) {
    image_id = id;
    image_width = width;
    image_height = height;
    image_aspect = aspectText(width, height);
    image_coefficient = width / height;
}

void CScreen::Calc(double size, const std::string& unit, const std::string& edge, const std::string& fit) {
    throw_type = fit;
    const double k = screen_coefficient;
    const double j = image_coefficient;
    const double p = panel_coefficient;

    // An unknown unit code leaves this not-a-number, which then spreads through the lengths
    // derived from it instead of passing for a real size.
    double s = std::numeric_limits<double>::quiet_NaN();
    if (unit == "I") {
        s = size;
    } else if (unit == "M") {
        s = MToInch(size);
    } else if (unit == "F") {
        s = FeetToInch(size);
    }

    if (edge == "D") {
        ScreenDiagonal.I = s;
        // From d² = w² + h² and w = k·h. With k = 4/3 and a diagonal of 100, the width is √(10000
        // / 1.5625) = 80 and the height 60.
        ScreenWidth.I = std::pow(std::pow(s, 2) / (1 + std::pow(1 / k, 2)), 0.5);
        ScreenHeight.I = std::pow(std::pow(s, 2) / (1 + std::pow(k, 2)), 0.5);
    } else if (edge == "W") {
        ScreenDiagonal.I = std::pow(std::pow(s / k, 2) + std::pow(s, 2), 0.5);
        ScreenWidth.I = s;
        ScreenHeight.I = s / k;
    } else if (edge == "H") {
        ScreenDiagonal.I = std::pow(std::pow(s, 2) + std::pow(k * s, 2), 0.5);
        ScreenWidth.I = s * k;
        ScreenHeight.I = s;
    }
    for (UnitValue* v : {&ScreenDiagonal, &ScreenWidth, &ScreenHeight}) {
        v->M = InchToM(v->I);
        v->F = InchToFeet(v->I);
    }

    if (fit == "1") {
        // Only the diagonal is shared; the sides below follow the image's own ratio, so they match
        // the screen's only when j equals k.
        ImageDiagonal.I = ScreenDiagonal.I;
    } else if (fit == "2") {
        // On an 80 by 60 screen a 16:9 image gets a diagonal of about 91.8, which yields 80 by 45
        // below.
        ImageDiagonal.I = std::pow(1 + std::pow(1 / j, 2), 0.5) * ScreenWidth.I;
    } else if (fit == "3") {
        ImageDiagonal.I = std::pow(1 + std::pow(j, 2), 0.5) * ScreenHeight.I;
    }
    // Each fit sets just the diagonal, because both sides are derived from it here.
    const double d = ImageDiagonal.I;
    ImageWidth.I = std::pow(std::pow(d, 2) / (1 + std::pow(1 / j, 2)), 0.5);
    ImageHeight.I = std::pow(std::pow(d, 2) / (1 + std::pow(j, 2)), 0.5);
    for (UnitValue* v : {&ImageDiagonal, &ImageWidth, &ImageHeight}) {
        v->M = InchToM(v->I);
        v->F = InchToFeet(v->I);
    }

    // The panel image is only known once a panel is set; a NaN coefficient counts as set.
    if (p != 0) {
        if (p == j) {
            PanelImageDiagonal.I = ImageDiagonal.I;
        } else if (p < j) {
            // The image is wider in shape than the panel, so its width fills the panel's and the
            // panel reaches beyond it in height. A 160 by 90 image on a 16:10 panel gives a panel
            // image of 160 by 100.
            PanelImageDiagonal.I = std::pow(1 + std::pow(1 / p, 2), 0.5) * ImageWidth.I;
        } else if (p > j) {
            // The image is narrower in shape, so the heights match and the spare panel area lies
            // at the sides.
            PanelImageDiagonal.I = std::pow(1 + std::pow(p, 2), 0.5) * ImageHeight.I;
        }
        const double pd = PanelImageDiagonal.I;
        PanelImageWidth.I = std::pow(std::pow(pd, 2) / (1 + std::pow(1 / p, 2)), 0.5);
        PanelImageHeight.I = std::pow(std::pow(pd, 2) / (1 + std::pow(p, 2)), 0.5);
        for (UnitValue* v : {&PanelImageDiagonal, &PanelImageWidth, &PanelImageHeight}) {
            v->M = InchToM(v->I);
            v->F = InchToFeet(v->I);
        }
    }
}

double CScreen::read(const UnitValue& diagonal, const UnitValue& width, const UnitValue& height,
                     const std::string& unit, const std::string& direction, bool rounded) {
    const UnitValue* value = nullptr;
    if (direction.size() == 1) {
        // The cast matters: toupper is undefined for a negative char other than EOF.
        switch (std::toupper(static_cast<unsigned char>(direction[0]))) {
            case 'D':
                value = &diagonal;
                break;
            case 'W':
                value = &width;
                break;
            case 'H':
                value = &height;
                break;
            default:
                break;
        }
    }
    if (value == nullptr) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double v = (*value)[unit];
    return rounded ? Round(v, static_cast<unsigned int>(decimal_place(unit))) : v;
}

double CScreen::getScreenSize(const std::string& unit, const std::string& direction, bool rounded) const {
    return read(ScreenDiagonal, ScreenWidth, ScreenHeight, unit, direction, rounded);
}

double CScreen::getProjectionImageSize(const std::string& unit, const std::string& direction,
                                       bool rounded) const {
    return read(ImageDiagonal, ImageWidth, ImageHeight, unit, direction, rounded);
}

double CScreen::getPanelImageSize(const std::string& unit, const std::string& direction, bool rounded) const {
    return read(PanelImageDiagonal, PanelImageWidth, PanelImageHeight, unit, direction, rounded);
}

}  // namespace projector::sim
