/*
 * Builds the basic-data screens, the dimension window and the unit selector on real Main objects,
 * works them with clicks, and compares what the widgets show with what Main holds. Main is the
 * state shared between screens, so several tests set a size, a model list or a process on it
 * before building the widget that reads it. Widgets are found by object name and read through
 * their "text" and "state" properties. The expected values follow from the fixture catalogue's
 * aspects and size ranges, and a bare click stands for the user's input throughout.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>

#include "basic_test_support.h"
#include "projector/component/Roulette.h"
#include "projector/component/Slider.h"
#include "projector/component/assets/RouletteItem.h"
#include "projector/process/basic/DimensionWindow.h"
#include "projector/process/basic/InputBasicData1.h"
#include "projector/process/basic/InputBasicData2.h"
#include "projector/process/basic/ScreenSizeSet.h"
#include "projector/process/basic/TypeSelect.h"
#include "projector/theme/Theme.h"
#include "projector/ui/LookButton.h"
#include "projector/ui/Unit.h"

using projector::process::InputBasicData1;
using projector::process::InputBasicData2;

namespace {

// Each part of the path is looked up at any depth below the widget found for the part before it,
// so a parent's name tells apart the labels that are all called labelText. A part that is not
// found yields a text naming the whole path, and the comparison then fails with a readable
// message.
QString text(QWidget* root, const char* path) {
    QWidget* w = root;
    for (const QString& part : QString::fromLatin1(path).split(QLatin1Char('/'))) {
        w = w->findChild<QWidget*>(part);
        if (w == nullptr) {
            return QStringLiteral("<missing %1>").arg(QString::fromLatin1(path));
        }
    }
    return w->property("text").toString();
}

// Takes one name, searched at any depth, and not a path. The widget must exist below root.
QString state(QWidget* root, const char* name) {
    return root->findChild<QWidget*>(QString::fromLatin1(name))->property("state").toString();
}

// Press and release share one global point, so the list does not move in between and the gesture
// counts as a click and not as a drag. The choice thus takes the same way as a user's, and the
// screen reacts to it.
void clickRow(projector::component::Roulette* picker, int index) {
    QWidget* row = picker->item(index);
    const QPointF g = row->mapToGlobal(QPointF(20, 10));
    basic_test::mouse(row, QEvent::MouseButtonPress, g);
    basic_test::mouse(row, QEvent::MouseButtonRelease, g);
}

// The fixture catalogue: Alpha (40-300, aspects 4:3 16:9 16:10, default 16:9, images 16:9 16:10
// with default 16:10), Bravo (variant 5, 16:9 60-250, 16:10 70-200), Charlie (4:3 only).
struct BasicScreens : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so changes to Main do not carry over. The
    // member also outlives the screens that the test bodies build on it.
    std::unique_ptr<projector::Main> main = basic_test::loadedMain();
};

TEST_F(BasicScreens, FirstVisitPreselectsTheModelsDefaultAspectAndShowsTheSizes) {
    InputBasicData1 screen(*main, nullptr);
    EXPECT_EQ(main->projectorID(), 1);
    // This is the catalogue id. The picker below counts rows from 0, so 16:9, second in Alpha's
    // list, is id 2 but item 1.
    EXPECT_EQ(main->screenID(), 2);
    EXPECT_EQ(main->screenAspect(), "16:9");
    EXPECT_EQ(screen.screenAspectPicker()->item(1)->state(), QStringLiteral("2"));
    EXPECT_EQ(text(&screen, "screenSizeSet/diagonalSize/labelText"), QStringLiteral("200"));
    // For 16:9 the width is 200 * 16 / sqrt(337) = 174.3 and the height 200 * 9 / sqrt(337) =
    // 98.05, shown in whole inches.
    EXPECT_EQ(text(&screen, "screenSizeSet/widthSize/labelText"), QStringLiteral("174"));
    EXPECT_EQ(text(&screen, "screenSizeSet/heightSize/labelText"), QStringLiteral("98"));
    EXPECT_EQ(text(&screen, "screenSizeText"), QStringLiteral("200"));
    EXPECT_EQ(state(&screen, "direction"), QStringLiteral("D"));
    EXPECT_EQ(main->selectedImageAspectIndex(), 1);  // Alpha's default image aspect 16:10
}

TEST_F(BasicScreens, UnitAndDirectionChangeOnlyHowTheSizeReads) {
    InputBasicData1 screen(*main, nullptr);
    qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>(QStringLiteral("meter")))->click();
    screen.screenSizeSet()->widthSize()->click();
    EXPECT_EQ(main->selectedScreenSizeUnit(), "M");
    // The metres come from the unrounded width: 174.31 * 0.0254 = 4.43, whereas the displayed 174
    // would give 4.42.
    EXPECT_EQ(text(&screen, "screenSizeText"), QStringLiteral("4.43"));
    EXPECT_EQ(text(&screen, "screenSizeSet/diagonalSize/labelText"), QStringLiteral("5.08"));
    EXPECT_EQ(text(&screen, "screenSizeSet/widthSize/labelText"), QStringLiteral("4.43"));
    EXPECT_EQ(text(&screen, "screenSizeSet/heightSize/labelText"), QStringLiteral("2.49"));
    EXPECT_EQ(state(&screen, "meter"), QStringLiteral("selected"));
    // The button of the unit in force is disabled, so it cannot be clicked again.
    EXPECT_FALSE(screen.findChild<QWidget*>(QStringLiteral("meter"))->isEnabled());
    EXPECT_EQ(state(&screen, "inch"), QStringLiteral("dimmed"));
    EXPECT_EQ(state(&screen, "widthSize"), QStringLiteral("selected"));
    EXPECT_EQ(state(&screen, "diagonalSize"), QStringLiteral("dimmed"));

    screen.screenSizeSet()->heightSize()->click();
    EXPECT_EQ(text(&screen, "screenSizeText"), QStringLiteral("2.49"));
    EXPECT_EQ(state(&screen, "direction"), QStringLiteral("H"));
    EXPECT_EQ(text(&screen, "screenSizeSet/widthSize/labelText"), QStringLiteral("4.43"));
    // Main keeps the 200 inch diagonal whatever unit or direction is shown.
    EXPECT_EQ(main->screenSize(), 200);

    qobject_cast<QAbstractButton*>(screen.findChild<QWidget*>(QStringLiteral("feet")))->click();
    // Feet carry one decimal: 200 / 12 = 16.7 for the diagonal and 98.05 / 12 = 8.2 for the
    // height.
    EXPECT_EQ(text(&screen, "screenSizeSet/diagonalSize/labelText"), QStringLiteral("16.7"));
    EXPECT_EQ(text(&screen, "screenSizeText"), QStringLiteral("8.2"));
}

TEST_F(BasicScreens, ModelRangeClampsABroughtSize) {
    main->setScreenSize(350);
    main->navigateTo("Input Basic Data 1");
    InputBasicData1 screen(*main, nullptr);
    EXPECT_EQ(screen.slider()->maxValue(), 300);
    EXPECT_EQ(screen.slider()->slideValue(), 300);
    // The limit reaches Main as well as the slider, so later screens start from 300 and not from
    // 350.
    EXPECT_EQ(main->screenSize(), 300);
    EXPECT_EQ(text(&screen, "screenSizeText"), QStringLiteral("300"));
}

TEST_F(BasicScreens, PerAspectRangesAndTheImageFollowingTheScreenOnVariantFive) {
    // 280 fits Alpha's 40 to 300, so it is the later choices that lower it: Bravo's 16:9 stops at
    // 250, then its 16:10 at 200.
    main->setScreenSize(280);
    main->navigateTo("Input Basic Data 1");
    InputBasicData1 screen(*main, nullptr);
    clickRow(screen.modelPicker(), 1);  // Bravo; the 16:9 chosen before is kept
    EXPECT_EQ(main->projectorValiationFlag(), "5");
    EXPECT_EQ(main->screenAspect(), "16:9");
    EXPECT_EQ(screen.slider()->minValue(), 60);
    EXPECT_EQ(screen.slider()->maxValue(), 250);
    EXPECT_EQ(main->screenSize(), 250);
    // On this variant the image list shrinks to one entry, the screen's own aspect, and it is
    // replaced when the screen aspect changes.
    ASSERT_EQ(main->imageAspectXML().size(), 1U);
    EXPECT_EQ(main->imageAspectXML()[0].id(), 2);
    EXPECT_EQ(main->imageAspect(), "16:9");

    clickRow(screen.screenAspectPicker(), 1);  // 16:10
    EXPECT_EQ(screen.slider()->minValue(), 70);
    EXPECT_EQ(screen.slider()->maxValue(), 200);
    EXPECT_EQ(main->screenSize(), 200);
    EXPECT_EQ(main->imageAspect(), "16:10");
    EXPECT_EQ(main->imageAspectXML()[0].id(), 3);

    main->navigateTo("Input Basic Data 2");
    InputBasicData2 second(*main, nullptr);
    EXPECT_EQ(second.typeSelect()->aspect(), "same");
    EXPECT_EQ(main->selectedType(), "1");
}

TEST_F(BasicScreens, AModelWithoutTheChosenAspectPreselectsItsFirst) {
    InputBasicData1 screen(*main, nullptr);
    clickRow(screen.modelPicker(), 2);  // Charlie offers 4:3 only
    // The 16:9 selected before is not in Charlie's list, so the selection falls to row 0 instead
    // of keeping the old index 1.
    EXPECT_EQ(main->selectedScreenAspectIndex(), 0);
    EXPECT_EQ(main->screenAspect(), "4:3");
}

TEST_F(BasicScreens, EmptyModelListSelectsNothing) {
    main->setFloorProjectorXML({});
    main->setProjectorID(0);
    main->navigateTo("Input Basic Data 1");
    InputBasicData1 screen(*main, nullptr);
    // Without a model there is no aspect picker at all, and the slider has a range and a start of
    // its own, 40 to 600 at 100, instead of a model's.
    EXPECT_EQ(screen.screenAspectPicker(), nullptr);
    EXPECT_EQ(screen.slider()->minValue(), 40);
    EXPECT_EQ(screen.slider()->maxValue(), 600);
    EXPECT_EQ(screen.slider()->slideValue(), 100);
    EXPECT_EQ(main->projectorID(), 0);
}

TEST_F(BasicScreens, EveryImageAspectChoiceResetsTheFit) {
    main->navigateTo("Input Basic Data 2");
    InputBasicData2 screen(*main, nullptr);
    auto* types = screen.typeSelect();
    // Preselected 16:10 on a 16:9 screen: as wide as the screen.
    EXPECT_EQ(main->imageAspect(), "16:10");
    EXPECT_EQ(state(&screen, "type1"), QStringLiteral("disabled"));
    EXPECT_EQ(state(&screen, "type2"), QStringLiteral("selected"));
    EXPECT_EQ(state(&screen, "type3"), QStringLiteral("enabled"));
    // The colouring follows the state: unchanged for the selected fit, dimmed for one that can be
    // chosen, pale for one that cannot.
    EXPECT_EQ(types->type2()->transform(), projector::ui::paint::ColorTransform::identity());
    EXPECT_EQ(types->type3()->transform(), projector::ui::paint::ColorTransform::dim(0.8));
    EXPECT_EQ(types->type1()->transform(), projector::ui::paint::ColorTransform::pale());

    types->type3()->click();
    EXPECT_EQ(main->selectedType(), "3");
    EXPECT_EQ(state(&screen, "type3"), QStringLiteral("selected"));
    EXPECT_EQ(state(&screen, "type2"), QStringLiteral("enabled"));
    EXPECT_FALSE(types->type3()->isEnabled());

    // Fit 3 is in force at this point, so the return to 1 shows the reset. With equal aspects the
    // other two fits are disabled.
    clickRow(screen.imageAspectPicker(), 0);  // 16:9, the screen's own aspect
    EXPECT_EQ(main->imageAspect(), "16:9");
    EXPECT_EQ(main->selectedType(), "1");
    EXPECT_EQ(state(&screen, "type1"), QStringLiteral("selected"));
    EXPECT_EQ(state(&screen, "type2"), QStringLiteral("disabled"));
    EXPECT_EQ(state(&screen, "type3"), QStringLiteral("disabled"));
    EXPECT_FALSE(types->type2()->isEnabled());
}

TEST_F(BasicScreens, DimensionWindowFadesInAndOutIgnoringClicksMeanwhile) {
    { InputBasicData1 first(*main, nullptr); }
    QWidget appWindow;
    appWindow.resize(854, 480);
    auto* screen = new InputBasicData2(*main, &appWindow);
    appWindow.show();
    auto* button = screen->findChild<QAbstractButton*>(QStringLiteral("dimensionButton"));
    button->click();
    EXPECT_TRUE(projector::process::DimensionWindow::isFading(&appWindow));
    button->click();  // during the fade-in: ignored
    // The dimension window is a child of the application window, not of the screen, and a second
    // click that got through would leave two of them here.
    EXPECT_EQ(appWindow.findChildren<projector::process::DimensionWindow*>().size(), 1U);
    auto* window =
        appWindow.findChild<projector::process::DimensionWindow*>(QStringLiteral("dimensionWindow"));
    // The window object exists from the click on but becomes visible when the fade-in is over. The
    // wait keeps the event loop running, which the fade needs to advance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 3000));
    EXPECT_FALSE(projector::process::DimensionWindow::isFading(&appWindow));
    // Screen 16:9 of 200 inches; image 16:10 as wide as the screen.
    EXPECT_EQ(text(window, "table/0/screenInchText"), QStringLiteral("200 inch"));
    EXPECT_EQ(text(window, "table/0/screenMeterText"), QStringLiteral("5.08 m"));
    EXPECT_EQ(text(window, "table/0/screenFeetText"), QStringLiteral("16.7 feet"));
    EXPECT_EQ(text(window, "table/1/labelText"), QStringLiteral("Width"));
    // The image is as wide as the screen, so its width is the screen's 174 inches although its
    // aspect differs.
    EXPECT_EQ(text(window, "table/1/imageInchText"), QStringLiteral("174 inch"));
    EXPECT_EQ(text(window, "table/2/screenInchText"), QStringLiteral("98 inch"));

    const QPointF g = window->mapToGlobal(QPointF(400, 300));
    basic_test::mouse(window, QEvent::MouseButtonPress, g);
    basic_test::mouse(window, QEvent::MouseButtonRelease, g);
    EXPECT_TRUE(projector::process::DimensionWindow::isFading(&appWindow));
    button->click();  // during the fade-out: ignored
    // The fade-out is over once its picture is gone. The window must be gone too, which also shows
    // that the click during the fade opened no new one.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return appWindow.findChild<QLabel*>(QStringLiteral("fadePicture")) == nullptr; }, 3000));
    EXPECT_EQ(appWindow.findChild<QWidget*>(QStringLiteral("dimensionWindow")), nullptr);

    // Reopened after a new size: fresh values.
    main->setScreenSize(100);
    button->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Looked up afresh on each poll, because the earlier window no longer exists and the
            // new one may not be there yet.
            auto* w = appWindow.findChild<QWidget*>(QStringLiteral("dimensionWindow"));
            return w != nullptr && w->isVisible();
        },
        3000));
    EXPECT_EQ(
        text(appWindow.findChild<QWidget*>(QStringLiteral("dimensionWindow")), "table/0/screenInchText"),
        QStringLiteral("100 inch"));
}

}  // namespace

namespace {

// Keeps the code it is told together with Main's fixed unit at that very moment, which makes the
// order of the two steps visible. The main pointer must be set before a unit is clicked.
struct RecordingUnitOwner : projector::ui::UnitOwner {
    std::string told;
    std::string fixedWhenTold;
    projector::Main* main = nullptr;
    void setSelectedUnit(const std::string& code) override {
        told = code;
        fixedWhenTold = main->fixedUnit();
    }
};

struct UnitCase {
    const char* name;
    const char* process;
    const char* button;
    const char* selectedUnit;  // Main's selected unit afterwards
    // Also the code the owner must be told, and the value Main must already hold by then.
    const char* fixedUnit;
    const char* unitString;
};

// Test lists show the case name rather than the bytes of the case.
void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}

class UnitSelector : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitSelector, WritesMainBeforeTellingItsScreen) {
    const UnitCase& c = GetParam();
    projector::Main main(QStringLiteral(PLANNER_TEST_DATA_DIR "/gui/basic"));
    main.setCurrentProcess(c.process);
    RecordingUnitOwner owner;
    owner.main = &main;
    projector::ui::Unit unit(main, owner, nullptr);
    EXPECT_EQ(unit.selectedUnit(), "M");
    qobject_cast<QAbstractButton*>(unit.findChild<QWidget*>(QString::fromLatin1(c.button)))->click();
    EXPECT_EQ(main.selectedUnit(), c.selectedUnit);
    EXPECT_EQ(main.fixedUnit(), c.fixedUnit);
    EXPECT_EQ(main.unitString(), c.unitString);
    EXPECT_EQ(owner.told, c.fixedUnit);
    // Had the owner been told first, it would have recorded the fixed unit from before the click.
    EXPECT_EQ(owner.fixedWhenTold, c.fixedUnit);
    EXPECT_EQ(unit.findChild<QWidget*>(QString::fromLatin1(c.button))->property("state").toString(),
              QStringLiteral("selected"));
    // Metres are selected at the start and must give way, so a case needs a button other than
    // "meter".
    EXPECT_EQ(unit.findChild<QWidget*>(QStringLiteral("meter"))->property("state").toString(),
              QStringLiteral("dimmed"));
}

// The case names become part of the test names, so they must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnitSelector,
    ::testing::Values(UnitCase{"fixed_vertical_inch", "Fixed Vertical", "inch", "M", "I", " m"},
                      UnitCase{"distance_feet", "Projection Distance", "feet", "F", "F", " feet"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
