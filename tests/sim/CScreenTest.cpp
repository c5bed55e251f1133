/*
 * Checks how a diagonal, width or height and three aspect ratios become the sizes of screen, image
 * and panel. Aspects are set first; Calc then sizes the screen in inches, fits the image to it by
 * the fit code and the panel to the image, and metres and feet follow from the inches. Getters
 * pick a unit and a direction, raw or rounded, and answer NaN for codes they do not know.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SimFixtures.h"
#include "projector/sim/CScreen.h"

namespace projector::sim {
namespace {

using test::digits;
using test::makeScreen;

struct Sizes {
    const char* d;
    const char* w;
    const char* h;
};

// Takes a member function pointer so that the screen, image and panel getters share one check.
// Values are compared as text with full digits, because results such as 98.05224792651181 and
// 98.05224792651182 differ only in the last place.
void expectInches(const char* name, const CScreen& s,
                  double (CScreen::*get)(const std::string&, const std::string&, bool) const,
                  const Sizes& expected) {
    EXPECT_EQ(digits((s.*get)("I", "D", false)), expected.d) << name;
    EXPECT_EQ(digits((s.*get)("I", "W", false)), expected.w) << name;
    EXPECT_EQ(digits((s.*get)("I", "H", false)), expected.h) << name;
}

// Code 3 gives the image the screen's height, so 4:3 is 98.05 × 4 / 3 = 130.74 in wide. Code 2
// gives it the screen's width, so its height of 174.32 × 3 / 4 = 130.74 in exceeds the screen. The
// panel then encloses the image: a wider panel shares its height, a narrower one its width, as in
// 174.32 × 10 / 16 = 108.95 in.
TEST(CScreen, FitCodesPlaceImageAndPanel) {
    struct Case {
        const char* name;
        double iw, ih, pw, ph;
        const char* fit;
        Sizes image, panel;
    };
    const Case cases[] = {
        {"as-high-panel-wider-than-image",
         4,
         3,
         16,
         10,
         "3",
         {"163.420413210853", "130.7363305686824", "98.05224792651181"},
         {"185.00461137888976", "156.88359668241893", "98.05224792651182"}},
        {"as-wide-image-overflows-screen",
         4,
         3,
         16,
         10,
         "2",
         {"217.89388428113733", "174.31510742490985", "130.7363305686824"},
         {"246.672815171853", "209.17812890989188", "130.7363305686824"}},
        {"fills-panel-narrower-than-image",
         16,
         9,
         16,
         10,
         "1",
         {"200", "174.31510742490985", "98.0522479265118"},
         {"205.56067930987743", "174.31510742490983", "108.94694214056864"}},
    };
    for (const auto& c : cases) {
        const CScreen s = makeScreen(200, 16, 9, c.iw, c.ih, c.pw, c.ph, c.fit);
        expectInches(c.name, s, &CScreen::getScreenSize, {"200", "174.31510742490985", "98.0522479265118"});
        expectInches(c.name, s, &CScreen::getProjectionImageSize, c.image);
        expectInches(c.name, s, &CScreen::getPanelImageSize, c.panel);
        EXPECT_EQ(s.throw_type, c.fit) << c.name;
    }
}

TEST(CScreen, RoundedSizesInEachUnitComeFromInches) {
    const CScreen s = makeScreen(200, 16, 9, 4, 3, 16, 10, "3");
    // Rounding is to nearest, with no decimals for inches, two for metres and one for feet:
    // 174.315 in gives 174, 4.4276 m gives 4.43 and 14.526 ft gives 14.5.
    const struct {
        const char* unit;
        double d, w, h;
    } rows[] = {{"I", 200, 174, 98}, {"M", 5.08, 4.43, 2.49}, {"F", 16.7, 14.5, 8.2}};
    for (const auto& r : rows) {
        EXPECT_EQ(s.getScreenSize(r.unit, "D", true), r.d) << r.unit;
        EXPECT_EQ(s.getScreenSize(r.unit, "W", true), r.w) << r.unit;
        EXPECT_EQ(s.getScreenSize(r.unit, "H", true), r.h) << r.unit;
    }
    EXPECT_EQ(digits(s.getScreenSize("M", "D", false)), "5.08");
    const CScreen filled = makeScreen(200, 16, 9, 16, 9, 16, 10, "1");
    EXPECT_EQ(filled.getPanelImageSize("I", "D", true), 206);
    EXPECT_EQ(filled.getPanelImageSize("I", "W", true), 174);
    EXPECT_EQ(filled.getPanelImageSize("I", "H", true), 109);
    EXPECT_EQ(digits(s.getScreenSize("F", "D", false)), "16.666666666666668");
    // Panel metres are converted from the panel's inches, not recomputed.
    EXPECT_EQ(s.PanelImageHeight.M, s.PanelImageHeight.I * 0.0254);
}

TEST(CScreen, FourByThreeHundredInch) {
    const CScreen s = makeScreen(100, 4, 3, 4, 3, 4, 3);
    EXPECT_EQ(s.getScreenSize("I", "W", false), 80);
    EXPECT_EQ(s.getScreenSize("I", "H", false), 60);
    EXPECT_EQ(s.getScreenSize("M", "W", true), 2.03);
    EXPECT_EQ(s.getScreenSize("M", "H", true), 1.52);
    EXPECT_EQ(s.getScreenSize("F", "W", true), 6.7);
    EXPECT_EQ(digits(s.getScreenSize("F", "H", true)), "5");
    // Same aspect everywhere with fit 1: image and panel are the screen.
    for (const char* u : {"I", "M", "F"}) {
        for (const char* dir : {"D", "W", "H"}) {
            EXPECT_EQ(s.getProjectionImageSize(u, dir, false), s.getScreenSize(u, dir, false)) << u << dir;
            EXPECT_EQ(s.getPanelImageSize(u, dir, false), s.getScreenSize(u, dir, false)) << u << dir;
        }
    }
}

TEST(CScreen, SizeByWidthOrHeightAndOtherUnits) {
    CScreen s;
    s.SetScreen(1, 4, 3);
    s.SetImage(1, 4, 3);
    // From a width, the aspect gives the rest: 80 × 3 / 4 = 60 high and 80 × 5 / 4 = 100 across. A
    // new Calc replaces the screen size, so one object serves the cases in turn.
    s.Calc(80, "I", "W", "1");
    EXPECT_EQ(s.getScreenSize("I", "D", false), 100);
    EXPECT_EQ(s.getScreenSize("I", "H", false), 60);
    s.Calc(60, "I", "H", "1");
    EXPECT_EQ(s.getScreenSize("I", "D", false), 100);
    EXPECT_EQ(s.getScreenSize("I", "W", false), 80);
    // Entered metres are multiplied by 39.37, while results in metres are inches × 0.0254. The two
    // are not exact inverses, so 1 m would read back unrounded as 0.999998 m.
    s.Calc(1, "M", "D", "1");
    EXPECT_EQ(digits(s.getScreenSize("I", "D", false)), "39.37");
    s.Calc(2, "F", "D", "1");
    EXPECT_EQ(s.getScreenSize("I", "D", false), 24);
    s.Calc(2, "X", "D", "1");
    EXPECT_TRUE(std::isnan(s.getScreenSize("I", "D", false)));
}

TEST(CScreen, AspectTextsAndCoefficients) {
    CScreen s;
    s.SetPanel(16, 10);
    s.SetScreen(3, 1.85, 1);
    s.SetImage(4, 16, 9);
    EXPECT_EQ(s.panel_aspect, "16:10");
    EXPECT_EQ(s.screen_aspect, "1.85:1");
    EXPECT_EQ(s.getImageAspect(), "16:9");
    EXPECT_EQ(s.getPanelCoefficient(), 1.6);
    EXPECT_EQ(s.getImageCoefficient(), 16.0 / 9);
    EXPECT_EQ(s.screen_id, 3);
    EXPECT_EQ(s.image_id, 4);
}

TEST(CScreen, PanelUnsetAndBadInput) {
    // A panel of 0 by 0 counts as unset and gives 0, where an unknown code gives NaN.
    const CScreen unset = makeScreen(200, 16, 9, 16, 9, 0, 0);
    EXPECT_EQ(unset.getPanelImageSize("I", "D", false), 0);
    EXPECT_EQ(unset.getPanelImageSize("M", "H", true), 0);

    const CScreen s = makeScreen(200, 16, 9, 16, 9, 16, 9);
    EXPECT_TRUE(std::isnan(s.getScreenSize("m", "D", false)));
    // Lower-case d works as a direction although lower-case m fails as a unit.
    EXPECT_EQ(s.getScreenSize("I", "d", false), 200);
    EXPECT_TRUE(std::isnan(s.getScreenSize("I", "X", false)));
    EXPECT_TRUE(std::isnan(s.getProjectionImageSize("I", "", true)));

    // A panel aspect that is no number counts as set: the diagonal keeps its value, width and height NaN.
    CScreen nanPanel = makeScreen(200, 16, 9, 16, 9, 16, 9);
    nanPanel.SetPanel(0, std::nan(""));
    // The earlier run was 200 inch, so asking for 100 here separates a kept diagonal from a
    // recalculated one.
    nanPanel.Calc(100, "I", "D", "1");
    EXPECT_EQ(nanPanel.getPanelImageSize("I", "D", false), 200);
    EXPECT_TRUE(std::isnan(nanPanel.getPanelImageSize("I", "W", false)));
}

}  // namespace
}  // namespace projector::sim
