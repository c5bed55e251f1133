/*
 * Drives the installation and series screens with real clicks in an offscreen window, then checks
 * both what Main holds and what the buttons show. Main is set before the screen is opened, since a
 * screen takes its looks from Main when it is visited. Looks are read by name from the buttons'
 * "state" property. A test that changes the installation between visits builds a new ShellFixture
 * for each case, so no choice carries over. Loading a series runs on after the click, so those
 * tests wait on the event loop.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>

#include "projector/process/select/InstallationButton.h"
#include "projector/process/select/SelectHowToUse.h"
#include "projector/process/select/SelectProjectorSeries.h"
#include "projector/process/select/SeriesButton.h"
#include "projector/theme/Theme.h"
#include "shell_fixture.h"

using namespace Qt::StringLiterals;

using projector::testing::ShellFixture;

namespace {

// A widget without the property yields an empty string, so a missing look shows as a failed
// comparison and not as a crash.
QString stateOf(const QWidget* w) {
    return w->property("state").toString();
}
// A widget that has set no cursor reports its parent's, so this reads the cursor the user would
// see.
bool handCursor(const QWidget* w) {
    return w->cursor().shape() == Qt::PointingHandCursor;
}

// What the installation screen should show. The tests fill it by position: ceiling look, floor
// look, then whether Next is offered.
struct InstallationLooks {
    QString ceiling;
    QString floor;
    bool next;
};

// The assertions for null return from this helper only, so the calling test carries on after them.
// For {selected, dimmed, true} the ceiling card has to be disabled without the hand, the floor
// card enabled with it, and Next on view.
void expectLooks(const ShellFixture& f, const InstallationLooks& want) {
    auto* ceiling = f.part(QStringLiteral("ceilingInstallation"));
    auto* floor = f.part(QStringLiteral("floorInstallation"));
    ASSERT_NE(ceiling, nullptr);
    ASSERT_NE(floor, nullptr);
    for (auto [button, look] : {std::pair{ceiling, want.ceiling}, std::pair{floor, want.floor}}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(stateOf(button), look);
        // Only the dimmed look can be pressed, and only it shows the hand.
        const bool dimmed = look == QLatin1String("dimmed");
        EXPECT_EQ(button->isEnabled(), dimmed);
        EXPECT_EQ(handCursor(button), dimmed);
    }
    // Main answers for Next through two getters and the window shows it, and all three have to
    // agree. isVisible can only be true because the fixture has shown the window.
    EXPECT_EQ(f.main.isNextShown(), want.next);
    EXPECT_EQ(f.main.NextFlag(), want.next);
    EXPECT_EQ(f.window.nextButton()->isVisible(), want.next);
}

// With no installation chosen both cards can be pressed, and entering the screen has to withdraw a
// Next that was shown earlier.
TEST(SelectHowToUse, FirstVisitOffersBothAndHidesNext) {
    ShellFixture f;
    f.main.showNext();  // carried over from elsewhere: the screen decides
    f.main.start();
    expectLooks(f, {u"dimmed"_s, u"dimmed"_s, false});
}

// Both directions of the switch are tried, because each has to move the selected look, keep Next
// on offer and put the picks back to 0.
TEST(SelectHowToUse, PressesSwitchTheChosenTypeAndResetThePicks) {
    ShellFixture f;
    f.main.start();

    // Picks other than 0, so that the zeros read after the click can only come from the reset.
    f.main.setSelectedModelIndex(3);
    f.main.setSelectedImageAspectIndex(2);
    f.main.setSelectedScreenAspectIndex(1);
    // The click is delivered before mouseClick returns, so Main can be read on the next line
    // without waiting.
    QTest::mouseClick(f.part(QStringLiteral("ceilingInstallation")), Qt::LeftButton);
    EXPECT_EQ(f.main.howToUse(), "Ceiling");
    expectLooks(f, {u"selected"_s, u"dimmed"_s, true});
    EXPECT_EQ(f.main.selectedModelIndex(), 0);
    EXPECT_EQ(f.main.selectedImageAspectIndex(), 0);
    EXPECT_EQ(f.main.selectedScreenAspectIndex(), 0);

    // The chosen card ignores a press.
    QTest::mouseClick(f.part(QStringLiteral("ceilingInstallation")), Qt::LeftButton);
    EXPECT_EQ(f.main.howToUse(), "Ceiling");

    f.main.setSelectedModelIndex(2);
    QTest::mouseClick(f.part(QStringLiteral("floorInstallation")), Qt::LeftButton);
    EXPECT_EQ(f.main.howToUse(), "Floor");
    expectLooks(f, {u"dimmed"_s, u"selected"_s, true});
    EXPECT_EQ(f.main.selectedModelIndex(), 0);

    // A fresh visit shows what Main holds.
    f.main.navigateTo("Select How To Use");
    expectLooks(f, {u"dimmed"_s, u"selected"_s, true});
}

TEST(SelectHowToUse, DimmedLookIsTheChosenLookAtHalfTheColour) {
    ShellFixture f;
    f.main.setHowToUse("Ceiling");
    f.main.start();
    auto* ceiling = f.part<projector::process::InstallationButton>(QStringLiteral("ceilingInstallation"));
    ASSERT_EQ(stateOf(ceiling), u"selected"_s);
    // Unpremultiplied 32-bit colour for both pictures, so that the channels compared below are
    // plain colour values.
    const QImage chosen = ceiling->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Called on the same button, so both pictures have the same size and drawing and can be
    // compared pixel by pixel.
    ceiling->showDimmed();
    const QImage dimmed = ceiling->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(chosen.size(), dimmed.size());

    // Colours are transformed before they are drawn, so edge pixels may round one step apart. The
    // rounded corners show the ground behind the card and are left out.
    const int corner = projector::theme::cardRadius + 2;
    int worst = 0;
    for (int y = corner; y < chosen.height() - corner; ++y) {
        for (int x = corner; x < chosen.width() - corner; ++x) {
            const QRgb a = chosen.pixel(x, y);
            const QRgb b = dimmed.pixel(x, y);
            for (auto [ca, cb] : {std::pair{qRed(a), qRed(b)}, std::pair{qGreen(a), qGreen(b)},
                                  std::pair{qBlue(a), qBlue(b)}}) {
                // Keeps the largest deviation of all channels for one check at the end. A channel
                // of 200 should become 100; 255 gives 127.5, rounded to 128, so 126 to 130 pass.
                worst = std::max(worst, std::abs(cb - static_cast<int>(std::lround(ca * 0.5))));
            }
        }
    }
    EXPECT_LE(worst, 2);
}

TEST(SelectProjectorSeries, LooksAndClickabilityOnEveryShow) {
    struct Case {
        const char* howToUse;
        const char* lastLook;
        bool lastClickable;
    };
    // Only the exact text "Ceiling" keeps the last series out.
    const Case cases[] = {
        {"Ceiling", "disabled", false},
        {"Floor", "enabled", true},
        {"", "enabled", true},
        {"ceiling", "enabled", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.howToUse);
        ShellFixture f;
        f.main.setHowToUse(c.howToUse);
        f.main.navigateTo("Select Projector Series");

        // The count catches a surplus button, and the lookup by name below catches a missing one.
        const auto buttons = f.window.currentView()->findChildren<projector::process::SeriesButton*>();
        ASSERT_EQ(buttons.size(), 10);
        for (const char* series : projector::process::SelectProjectorSeries::seriesTexts()) {
            SCOPED_TRACE(series);
            auto* button = f.part<projector::process::SeriesButton>(QString::fromUtf8(series));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), QString::fromUtf8(series));
            // A std::string, so that == below compares the text; between two char pointers it
            // would compare addresses.
            const std::string name = series;
            if (name == "ZRN-90 Series") {
                EXPECT_EQ(stateOf(button), QLatin1String(c.lastLook));
                EXPECT_EQ(button->isEnabled(), c.lastClickable);
                EXPECT_EQ(handCursor(button), c.lastClickable);
            } else {
                // The "off" look differs from "disabled": these two series still take a press and
                // show the hand, whatever the installation.
                const bool off = name == "ZRN-40 Series" || name == "ZRN-50 Series";
                EXPECT_EQ(stateOf(button), off ? u"off"_s : u"enabled"_s);
                EXPECT_TRUE(button->isEnabled());
                EXPECT_TRUE(handCursor(button));
            }
        }
    }
}

TEST(SelectProjectorSeries, PressReadsTheCatalogueForThatSeries) {
    ShellFixture f;
    f.main.setHowToUse("Floor");
    f.main.navigateTo("Select Projector Series");
    QTest::mouseClick(f.part(QStringLiteral("Video Projector")), Qt::LeftButton);
    EXPECT_EQ(f.main.selectedModelSeries(), "Video Projector");
    // The series screen stays until the catalogue has been read.
    EXPECT_EQ(f.window.currentViewName(), u"Select Projector Series"_s);

    // Runs the event loop until the read has finished and the view has changed, or the wait times
    // out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.window.currentViewName() == u"Input Basic Data 1"_s; }));
    EXPECT_EQ(f.main.currentProcess(), "Input Basic Data 1");
    // Has to stop the test when the list is empty, because front() on an empty vector is
    // undefined.
    ASSERT_EQ(f.main.floorProjectorXML().size(), 1u);
    EXPECT_EQ(f.main.floorProjectorXML().front().id(), 501);
}

TEST(SelectProjectorSeries, LastSeriesInFloorLoadsAndInCeilingDoesNothing) {
    {
        ShellFixture f;
        f.main.setHowToUse("Floor");
        f.main.navigateTo("Select Projector Series");
        QTest::mouseClick(f.part(QStringLiteral("ZRN-90 Series")), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.main.currentProcess() == "Input Basic Data 1"; }));
        EXPECT_EQ(f.main.selectedModelSeries(), "ZRN-90 Series");
    }
    {
        // Built for floor, pressed after the installation became ceiling: the press decides anew.
        ShellFixture f;
        f.main.setHowToUse("Floor");
        f.main.navigateTo("Select Projector Series");
        // A different series set beforehand, so that a press wrongly accepted would show as a
        // changed name.
        f.main.setSelectedModelSeries("ZRN-10 Series");
        f.main.setHowToUse("Ceiling");
        QTest::mouseClick(f.part(QStringLiteral("ZRN-90 Series")), Qt::LeftButton);
        EXPECT_EQ(f.main.selectedModelSeries(), "ZRN-10 Series");
        EXPECT_FALSE(f.main.isBusy());
        // Lets a queued change of screen happen first; without it the view name would be unchanged
        // even if one were pending.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.window.currentViewName(), u"Select Projector Series"_s);
    }
}

}  // namespace
