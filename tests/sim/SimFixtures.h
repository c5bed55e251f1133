#pragma once

#include <string>

#include "projector/sim/CLens.h"
#include "projector/sim/CProjector.h"
#include "projector/sim/CScreen.h"
#include "projector/sim/LensRecord.h"
#include "projector/sim/NumberText.h"

namespace projector::sim::test {

// A lens by name instead of by 42 positions; every field starts as a catalogue entry without it would.
struct TestLens {
    int id = 1;
    std::string model = "L1";
    double wideSlope = 0, wideIntercept = 0, taleSlope = 0, taleIntercept = 0;
    double wideSlopeInch = 0, wideInterceptInch = 0, taleSlopeInch = 0, taleInterceptInch = 0;
    double pi01 = 0, pi02 = 0, pi03 = 0, pi06 = 0, pi05 = 0;
    std::string pi01Inch, pi02Inch, pi03Inch, pi04 = "", pi04Inch, pi06Inch;
    int pi01X = 0, pi01Y = 0, pi02X = 0, pi02Y = 0, pi03X = 0, pi03Y = 0, pi06X = 0, pi06Y = 0;
    double vMax = 0, vMin = 0, hMax = 0, hMin = 0;  // image circle, percent
    bool fixedFocus = false;
    bool shift = false;
    std::string inputUnit;
    std::string adaptor;
    bool rectangle = false;
    std::string extension;
    std::string minScreen, maxScreen;
};

// The model values a lens receives from its projector.
struct TestModel {
    int type = 2;  // ceiling
    std::string variant = "0";
    double coefficientA = 0, coefficientB = 0;
    std::string extension;
    bool shift = true;
    bool shiftRangeSim = true;
    double fromScreen = 60, toScreen = 300;
};

// The catalogue record of a test lens, as the catalogue reader would fill it.
inline LensRecord recordOf(const TestLens& s) {
    LensRecord r;
    r.lens_id = s.id;
    r.model = s.model;
    r.wide_slope = s.wideSlope;
    r.wide_intercept = s.wideIntercept;
    r.tale_slope = s.taleSlope;
    r.tale_intercept = s.taleIntercept;
    r.wide_slope_inch = s.wideSlopeInch;
    r.wide_intercept_inch = s.wideInterceptInch;
    r.tale_slope_inch = s.taleSlopeInch;
    r.tale_intercept_inch = s.taleInterceptInch;
    r.pi01 = s.pi01;
    r.pi01_inch = s.pi01Inch;
    r.pi01_pos_x = s.pi01X;
    r.pi01_pos_y = s.pi01Y;
    r.pi02 = s.pi02;
    r.pi02_inch = s.pi02Inch;
    r.pi02_pos_x = s.pi02X;
    r.pi02_pos_y = s.pi02Y;
    r.pi03 = s.pi03;
    r.pi03_inch = s.pi03Inch;
    r.pi03_pos_x = s.pi03X;
    r.pi03_pos_y = s.pi03Y;
    r.pi04 = s.pi04;
    r.pi04_inch = s.pi04Inch;
    r.pi05 = s.pi05;
    r.pi06 = s.pi06;
    r.pi06_inch = s.pi06Inch;
    r.pi06_pos_x = s.pi06X;
    r.pi06_pos_y = s.pi06Y;
    r.image_circle_vertical_max = s.vMax;
    r.image_circle_vertical_min = s.vMin;
    r.image_circle_horizontal_max = s.hMax;
    r.image_circle_horizontal_min = s.hMin;
    r.is_short_focus_fixation = s.fixedFocus;
    r.enable_lens_shift = s.shift;
    r.input_unit = s.inputUnit;
    r.lens_adaptor = s.adaptor;
    r.is_image_tetragon = s.rectangle;
    r.extension = s.extension;
    r.min_screen_size = s.minScreen;
    r.max_screen_size = s.maxScreen;
    return r;
}

inline void initLens(CLens& lens, const TestLens& s, const TestModel& m = {}) {
    lens.InitLens(recordOf(s), m.variant, m.coefficientA, m.coefficientB);
}

inline void initProjector(CProjector& p, const TestModel& m, const std::string& name = "P1") {
    p.InitProjector(7, m.type, name, "pic.png", "top.png", "front.png", "cat", "info", m.variant,
                    m.coefficientA, m.coefficientB, m.extension, m.shift, m.shiftRangeSim, m.fromScreen,
                    m.toScreen, "to");
}

inline void addLens(CProjector& p, const TestLens& s) {
    p.AddLens(recordOf(s));
}

// A screen of the given aspects and diagonal in inches; the panel is left unset when its width is 0.
inline CScreen makeScreen(double size, double sw, double sh, double iw, double ih, double pw, double ph,
                          const std::string& fit = "1") {
    CScreen screen;
    if (pw != 0) {
        screen.SetPanel(pw, ph);
    }
    screen.SetScreen(1, sw, sh);
    screen.SetImage(1, iw, ih);
    screen.Calc(size, "I", "D", fit);
    return screen;
}

// A screen stand-in with a panel image of exactly the given inch diagonal and a 16:9 image, for the
// throw-distance examples that start from the diagonal.
inline CScreen screenWithDiagonals(double panelDiagonalInch, double imageDiagonalInch) {
    CScreen screen;
    screen.SetImage(1, 16, 9);
    screen.PanelImageDiagonal.I = panelDiagonalInch;
    screen.ImageDiagonal.I = imageDiagonalInch;
    return screen;
}

// The exact double, written with all the digits that tell it apart.
inline std::string digits(double value) {
    return numberText(value);
}

}  // namespace projector::sim::test
