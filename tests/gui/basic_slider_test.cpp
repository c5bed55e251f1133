/*
 * Drives a real Slider through init, drags, step buttons, keys, the wheel and a held mouse, and
 * checks that its value, thumb position, change signal and the sizes written to its owner agree.
 * Fixture tests begin with a new slider at 100 in a range of 40 to 600, while the step cases build
 * their own and set the start with init. The slider may hold a fraction, but the owner is given
 * whole numbers. The held-button and held-thumb tests wait in the event loop because repeats come
 * from timers, and the last test reads pixels from a rendered picture.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <vector>

#include "basic_test_support.h"
#include "projector/component/Slider.h"
#include "projector/component/assets/SliderButton.h"
#include "projector/component/assets/SliderCursol.h"
#include "projector/theme/Theme.h"

using projector::component::Slider;

namespace {

// Records the size the slider writes and what the size was when `change` arrived.
struct RecordingOwner : Slider::Owner {
    // Sizes in order of arrival, so back() is the latest. init writes here too, which a test
    // comparing the whole list must allow for.
    std::vector<double> written;
    void setScreenSize(double size) override { written.push_back(size); }
};

struct SliderFixture : ::testing::Test {
    // Must stay above the slider: members are built in this order and destroyed in reverse, so the
    // owner exists for as long as the slider holds its address.
    RecordingOwner owner;
    Slider slider{&owner};
    double travel() const { return slider.travelLength(); }
};

TEST_F(SliderFixture, StartsAt40To600Value100) {
    EXPECT_EQ(slider.minValue(), 40);
    EXPECT_EQ(slider.maxValue(), 600);
    EXPECT_EQ(slider.slideValue(), 100);
    EXPECT_EQ(slider.valueRange(), 560);
    const auto* cursol = slider.cursol();
    EXPECT_DOUBLE_EQ(cursol->dragRect().top(), 5.05);
    EXPECT_DOUBLE_EQ(cursol->dragRect().width(),
                     slider.findChild<QWidget*>(QStringLiteral("sliderBack"))->width() -
                         projector::component::SliderCursol::cursolWidth);
}

// An out-of-range start is clamped and then announced like a valid one: 10 becomes 40 and 9999
// becomes 600, with one signal and one write for each call.
TEST_F(SliderFixture, InitClampsNotifiesAndPlacesTheThumbAtTheEnds) {
    QSignalSpy spy(&slider, &Slider::change);
    slider.init(10);
    EXPECT_EQ(slider.slideValue(), 40);
    EXPECT_DOUBLE_EQ(slider.cursol()->x(), slider.trackX());
    slider.init(9999);
    EXPECT_EQ(slider.slideValue(), 600);
    EXPECT_DOUBLE_EQ(slider.cursol()->x(), slider.trackX() + travel());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(owner.written, (std::vector<double>{40, 600}));
}

TEST_F(SliderFixture, InvertedLimitsClampToTheLowerLimit) {
    // A catalogue may give a lower limit above the upper one: the upper limit applies first, then the
    // lower one, so every value ends on the lower limit.
    slider.setMinValue(300);
    slider.setMaxValue(100);
    // One value below both limits, one between them and one above both. 900, for example, is first
    // cut to 100 by the upper limit and then raised to 300 by the lower one.
    for (const double value : {50.0, 200.0, 900.0}) {
        slider.init(value);
        EXPECT_EQ(slider.slideValue(), 300) << value;
    }
    slider.setCurrentValueAtDrag(travel() / 2);
    EXPECT_EQ(slider.slideValue(), 300);
}

TEST_F(SliderFixture, KeysAndTheWheelStepWithinTheLimits) {
    slider.init(100);
    struct Case {
        const char* name;
        int key;
        double expected;
    };
    // The cases run in sequence on one slider, so each expected value builds on the one before:
    // 100, 101, 100, 110, 100, 600, 600, 40, 40. Inserting or reordering a case changes those
    // after it.
    const Case cases[] = {
        {"right-one-step", Qt::Key_Right, 101}, {"left-one-step", Qt::Key_Left, 100},
        {"page-up-ten", Qt::Key_PageUp, 110},   {"page-down-ten", Qt::Key_PageDown, 100},
        {"end-upper-limit", Qt::Key_End, 600},  {"right-stays-at-the-limit", Qt::Key_Right, 600},
        {"home-lower-limit", Qt::Key_Home, 40}, {"page-down-stays-at-the-limit", Qt::Key_PageDown, 40},
    };
    for (const auto& c : cases) {
        QTest::keyClick(&slider, static_cast<Qt::Key>(c.key));
        EXPECT_EQ(slider.slideValue(), c.expected) << c.name;
        EXPECT_DOUBLE_EQ(slider.cursol()->x(), slider.positionFor(c.expected)) << c.name;
    }
    // Two notches up, then a touchpad's small deltas that add up to one notch down.
    const QPointF at(10, 10);
    // Qt reports 120 units for a usual wheel notch, so 240 is two steps up from the 40 that the
    // last key case left.
    QWheelEvent up(at, at, QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider, &up);
    EXPECT_EQ(slider.slideValue(), 42);
    // Four deltas of -30 make -120, one notch. Each is too small to step by itself, so the slider
    // has to carry the remainder from event to event to get from 42 to 41.
    for (int i = 0; i < 4; ++i) {
        QWheelEvent down(at, at, QPoint(0, -3), QPoint(0, -30), Qt::NoButton, Qt::NoModifier,
                         Qt::ScrollUpdate, false);
        QCoreApplication::sendEvent(&slider, &down);
    }
    EXPECT_EQ(slider.slideValue(), 41);
}

TEST_F(SliderFixture, ChangingALimitMovesNeitherValueNorThumb) {
    slider.init(350);
    const double x = slider.cursol()->x();
    QSignalSpy spy(&slider, &Slider::change);
    // The value of 350 now lies above the upper limit and stays there; just the range shrinks, to
    // 300 - 40 = 260.
    slider.setMaxValue(300);
    EXPECT_EQ(slider.slideValue(), 350);
    EXPECT_EQ(slider.valueRange(), 260);
    EXPECT_DOUBLE_EQ(slider.cursol()->x(), x);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(SliderFixture, DragPicksWholePercentsOfTheRange) {
    // 57.8 percent is cut to 57, not rounded to 58: 560 * 0.57 + 40 = 359.2. The slider keeps that
    // fraction while the owner receives 359.
    slider.setCurrentValueAtDrag(travel() * 0.578);
    EXPECT_DOUBLE_EQ(slider.slideValue(), 560 * 0.5700000000000001 + 40);
    EXPECT_EQ(owner.written.back(), 359);
    slider.setCurrentValueAtDrag(travel());
    EXPECT_EQ(slider.slideValue(), 600);
    slider.setCurrentValueAtDrag(0);
    EXPECT_EQ(slider.slideValue(), 40);
}

// One button click: the slider is set to start, button is the name passed to the click handler,
// and value and notifies are the expected outcome.
struct StepCase {
    const char* name;
    double start;
    const char* button;
    double value;
    bool notifies;
};

// Test lists show the case name rather than the bytes of the case.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class SliderStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SliderStep, StepsStayWithinTheLimitsAndWriteWholeInches) {
    const StepCase& c = GetParam();
    RecordingOwner owner;
    Slider slider(&owner);
    slider.init(c.start);
    slider.cursol()->setX(0);  // moved off, so the step must place it again
    QSignalSpy spy(&slider, &Slider::change);
    // Drops the write made by init, so what remains comes from the click. The spy is likewise
    // created after init.
    owner.written.clear();
    slider.setCurrentValueAtButtonClick(QString::fromLatin1(c.button));
    EXPECT_DOUBLE_EQ(slider.slideValue(), c.value);
    EXPECT_EQ(spy.count(), c.notifies ? 1 : 0);
    if (c.notifies) {
        EXPECT_EQ(owner.written, std::vector<double>{std::trunc(c.value)});
    }
    // Holds for the cases that send no change as well: a click at a limit still puts the thumb
    // back in place.
    EXPECT_DOUBLE_EQ(slider.cursol()->x(), slider.positionFor(c.value));
}

// A step adds or subtracts 1 and keeps the fraction, then clamps: 40.6 - 1 = 39.6 ends on 40, and
// 599.4 + 1 = 600.4 ends on 600. A click that leaves the value unchanged sends nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SliderStep,
                         ::testing::Values(StepCase{"off_whole_up", 359.2, "upButton", 360.2, true},
                                           StepCase{"off_whole_down", 359.2, "downButton", 358.2, true},
                                           StepCase{"down_stops_at_lower", 40.6, "downButton", 40, true},
                                           StepCase{"up_stops_at_upper", 599.4, "upButton", 600, true},
                                           StepCase{"up_at_upper_is_still", 600, "upButton", 600, false},
                                           StepCase{"down_at_lower_is_still", 40, "downButton", 40, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SliderFixture, ShortPressStepsOnceAndNeverRepeats) {
    auto* up = slider.upButton();
    basic_test::mouse(up, QEvent::MouseButtonPress, up->mapToGlobal(QPointF(10, 10)));
    EXPECT_EQ(up->state(), QStringLiteral("2"));
    // The press starts the wait for repeating. The release below comes before that wait ends and
    // has to cancel it, which leaves the single step from 100 to 101.
    EXPECT_TRUE(up->isHoldPending());
    basic_test::mouse(up, QEvent::MouseButtonRelease, up->mapToGlobal(QPointF(10, 10)));
    EXPECT_EQ(up->state(), QStringLiteral("1"));
    EXPECT_FALSE(up->isHoldPending());
    EXPECT_FALSE(up->isRepeating());
    EXPECT_EQ(slider.slideValue(), 101);
}

TEST_F(SliderFixture, HeldStepButtonRepeatsEveryFrameAfterASecond) {
    auto* down = slider.downButton();
    basic_test::mouse(down, QEvent::MouseButtonPress, down->mapToGlobal(QPointF(10, 10)));
    // The first step comes with the press itself, before any timer has run.
    EXPECT_EQ(slider.slideValue(), 99);
    ASSERT_TRUE(QTest::qWaitFor([&] { return down->isRepeating(); }, 3000));
    // Tests for at most 95, not for an exact value, because several frames may step between two
    // polls of the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return slider.slideValue() <= 95; }, 3000));
    basic_test::mouse(down, QEvent::MouseButtonRelease, down->mapToGlobal(QPointF(10, 10)));
    // Both timers stopped: nothing steps after the release.
    EXPECT_FALSE(down->isRepeating());
    EXPECT_FALSE(down->isHoldPending());
}

TEST_F(SliderFixture, HeldThumbRecomputesFromItsPositionEveryFrame) {
    auto* cursol = slider.cursol();
    slider.init(40);
    QSignalSpy spy(&slider, &Slider::change);
    // Taken once, before the drag. The thumb moves during the test, so mapping the same local
    // point again later would give another global position.
    const QPointF g = cursol->mapToGlobal(QPointF(5, 5));
    basic_test::mouse(cursol, QEvent::MouseButtonPress, g);
    basic_test::mouse(cursol, QEvent::MouseMove, g + QPointF(travel() / 2, 0));
    // Held still: every frame still sends a change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 3; }, 3000));
    EXPECT_DOUBLE_EQ(slider.slideValue(), 560 * 0.5 + 40);
    // Ten travel lengths is far past the end, so the thumb has to stop at the end of its travel.
    basic_test::mouse(cursol, QEvent::MouseMove, g + QPointF(10 * travel(), 0));
    basic_test::mouse(cursol, QEvent::MouseButtonRelease, g + QPointF(10 * travel(), 0));
    EXPECT_DOUBLE_EQ(cursol->x(), slider.trackX() + travel());
    // Released before another frame: the value still follows the thumb to the end.
    EXPECT_EQ(slider.slideValue(), 600);
    EXPECT_FALSE(cursol->isDragging());
}

// The groove and its ticks are a cached pixmap between frames; the accent fill over it must still
// follow every value, at both pixel ratios.
TEST_F(SliderFixture, TheTrackFillFollowsTheValueOverTheKeptGroove) {
    for (const qreal dpr : {1.0, 2.0}) {
        const auto filledAt = [&](double value, double share) {
            slider.init(value);
            // The image has size * dpr physical pixels, and its pixel ratio lets render work in
            // the widget's logical coordinates.
            QImage picture(slider.size() * dpr, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(dpr);
            picture.fill(projector::theme::ground);
            slider.render(&picture);
            // The point under the thumb's centre when the thumb stands at this share of its
            // travel; hence the half thumb width added to the track's start.
            const QPointF at(
                slider.trackX() + projector::component::SliderCursol::cursolWidth / 2.0 + share * travel(),
                slider.height() / 2.0);
            return picture.pixelColor((at * dpr).toPoint()) == projector::theme::accent;
        };
        // Three quarters along the track, well clear of the thumb at either end.
        EXPECT_FALSE(filledAt(40, 0.75)) << dpr;
        EXPECT_TRUE(filledAt(600, 0.75)) << dpr;
        EXPECT_FALSE(filledAt(40, 0.75)) << "the fill shrinks back at " << dpr;
        EXPECT_TRUE(filledAt(600, 0.25)) << dpr;
    }
}

}  // namespace
