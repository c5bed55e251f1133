#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <vector>

#include "basic_test_support.h"
#include "case_names.h"
#include "projector/component/Roulette.h"
#include "projector/component/assets/RouletteItem.h"
#include "projector/ui/TableCell.h"

using projector::component::Roulette;
using projector::component::RouletteEvent;

namespace {

struct LayoutCase {
    const char* name;
    double width, height;
    int entries, selected, most;
    int rowHeight;
    double scrollY;
    bool scrollable;
    double thumbLength, thumbY, backgroundWidth;
};

// Test lists show the case name rather than the bytes of the case.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RouletteLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RouletteLayout, RowsScrollAndThumbFollowTheList) {
    const LayoutCase& c = GetParam();
    Roulette picker(QStringLiteral("model"), c.width, c.height);
    picker.init(basic_test::entries(c.entries), c.selected, c.most);
    EXPECT_EQ(picker.rowHeight(), c.rowHeight);
    EXPECT_DOUBLE_EQ(picker.scrollY(), c.scrollY);
    EXPECT_EQ(picker.isScrollable(), c.scrollable);
    EXPECT_EQ(picker.findChild<QWidget*>(QStringLiteral("scrollBar"))->isHidden(), !c.scrollable);
    EXPECT_EQ(picker.findChild<QWidget*>(QStringLiteral("sliderCursol"))->isHidden(), !c.scrollable);
    EXPECT_DOUBLE_EQ(picker.backgroundWidth(), c.backgroundWidth);
    EXPECT_EQ(picker.length(), c.entries);
    if (c.scrollable) {
        EXPECT_NEAR(picker.thumbLength(), c.thumbLength, 0.01);
        EXPECT_NEAR(picker.thumbY(), c.thumbY, 0.01);
    }
    for (int i = 0; i < c.entries; ++i) {
        EXPECT_EQ(picker.item(i)->y(), i * c.rowHeight);
        EXPECT_EQ(picker.item(i)->state(), i == c.selected ? QStringLiteral("2") : QStringLiteral("1"));
    }
}

const double sb = Roulette::scrollBarWidth;

INSTANTIATE_TEST_SUITE_P(
    Cases, RouletteLayout,
    ::testing::Values(
        // 270 / 3 cut to whole rows of 90; nothing to scroll.
        LayoutCase{"three-rows-of-ninety", 196, 270, 3, 1, 5, 90, 0, false, 0, 0, 210},
        LayoutCase{"exactly-five-does-not-scroll", 196, 270, 5, 4, 5, 54, 0, false, 0, 0, 210},
        LayoutCase{"six-scrolls", 196, 270, 6, 0, 5, 54, 0, true, 240 * 270.0 / 324, 15, 210 + sb},
        // Selected 4 of 7 would scroll past the end: the list stops at its end, thumb at the bottom.
        LayoutCase{"selection-clamped-to-list-end", 196, 270, 7, 4, 5, 54, -108, true, 171.43, 83.57,
                   210 + sb},
        LayoutCase{"selection-brought-to-top", 196, 270, 7, 1, 5, 54, -54, true, 171.43, 49.29, 210 + sb},
        LayoutCase{"last-entry-ends-at-bottom", 196, 270, 9, 8, 5, 54, 270 - 9 * 54, true, 240 * 270.0 / 486,
                   15 + 240 - 240 * 270.0 / 486, 210 + sb},
        LayoutCase{"lens-picker-200-by-3", 200, 200, 3, 0, 4, 66, 0, false, 0, 0, 214}),
    projector::testing::CaseNameOf());

// Filling the picker shows a choice already made: the row is chosen and nothing is reported. A pick
// then reports the row with its fields.
TEST(Roulette, InitShowsTheRowChosenWithoutReportingAndAPickReportsItsFields) {
    Roulette picker(QStringLiteral("aspect"), 180, 225);
    QSignalSpy spy(&picker, &Roulette::selected);
    picker.init(basic_test::entries(4), 2);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(picker.currentIndex(), 2);
    EXPECT_EQ(picker.item(2)->state(), QStringLiteral("2"));
    EXPECT_EQ(picker.item(1)->state(), QStringLiteral("1"));
    picker.chooseRow(2);
    ASSERT_EQ(spy.count(), 1);
    const auto event = spy.at(0).at(0).value<RouletteEvent>();
    EXPECT_EQ(event.type(), RouletteEvent::SELECTED);
    EXPECT_EQ(event.id(), 12);
    EXPECT_EQ(event.index(), 2);
    EXPECT_EQ(event.label(), QStringLiteral("E2"));
    const RouletteEvent copy = event;
    EXPECT_EQ(copy, event);
}

TEST(Roulette, EmptyListShowsNothingAndReportsNothing) {
    Roulette picker(QStringLiteral("model"), 196, 270);
    QSignalSpy spy(&picker, &Roulette::selected);
    picker.init({}, 0);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(picker.length(), 0);
    EXPECT_FALSE(picker.isScrollable());
    EXPECT_EQ(picker.item(0), nullptr);
}

TEST(Roulette, RefillingKeepsTheThumbAndThrowsTheOldRowsAway) {
    Roulette picker(QStringLiteral("model"), 196, 270);
    picker.init(basic_test::entries(8), 0);
    const double first = picker.thumbLength();
    picker.init(basic_test::entries(8), 3);
    EXPECT_DOUBLE_EQ(picker.thumbLength(), first);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(picker.findChildren<projector::component::RouletteItem*>().size(), 8U);
}

TEST(Roulette, ClickingTheSelectedRowReportsItAgain) {
    Roulette picker(QStringLiteral("model"), 196, 270);
    picker.init(basic_test::entries(3), 1);
    QSignalSpy spy(&picker, &Roulette::selected);
    QWidget* row = picker.item(1);
    const QPointF g = row->mapToGlobal(QPointF(40, 20));
    basic_test::mouse(row, QEvent::MouseButtonPress, g);
    basic_test::mouse(row, QEvent::MouseButtonRelease, g);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<RouletteEvent>().index(), 1);
}

TEST(Roulette, KeysSelectThroughTheClickPathAndBringTheRowIntoView) {
    // Eight rows of 54 in a 270-high picker: five shown, the list scrolls from 0 down to -162.
    Roulette picker(QStringLiteral("model"), 196, 270);
    picker.init(basic_test::entries(8), 0);
    QSignalSpy spy(&picker, &Roulette::selected);
    struct Case {
        const char* name;
        int key;  // letters come with their text, as a keyboard sends them
        int index;
        double scrollY;
    };
    const Case cases[] = {
        {"down", Qt::Key_Down, 1, 0},
        {"page-down-by-the-rows-shown", Qt::Key_PageDown, 6, -108},
        {"end", Qt::Key_End, 7, -162},
        {"down-at-the-end-stays", Qt::Key_Down, 7, -162},
        {"home", Qt::Key_Home, 0, 0},
        {"up-at-the-start-stays", Qt::Key_Up, 0, 0},
        {"type-ahead-moves-to-the-next-label-with-the-letter", Qt::Key_E, 1, 0},
        {"the-letter-again-moves-on", Qt::Key_E, 2, 0},
        {"page-up", Qt::Key_PageUp, 0, 0},
        {"space-clicks-the-highlighted-row", Qt::Key_Space, 0, 0},
    };
    for (const auto& c : cases) {
        spy.clear();
        QTest::keyClick(&picker, static_cast<Qt::Key>(c.key), Qt::NoModifier);
        ASSERT_EQ(spy.count(), 1) << c.name << ": every key reports, as a click on the row does";
        EXPECT_EQ(spy.at(0).at(0).value<RouletteEvent>().index(), c.index) << c.name;
        EXPECT_EQ(picker.item(c.index)->state(), QStringLiteral("2")) << c.name;
        EXPECT_DOUBLE_EQ(picker.scrollY(), c.scrollY) << c.name;
    }
}

TEST(Roulette, WheelAndTouchpadScrollWithinTheDragLimitsWithoutSelecting) {
    Roulette picker(QStringLiteral("model"), 196, 270);
    picker.init(basic_test::entries(8), 0);
    QSignalSpy spy(&picker, &Roulette::selected);
    const auto scroll = [&picker](QPoint pixels, QPoint angle) {
        const QPointF at(20, 20);
        QWheelEvent event(at, at, pixels, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&picker, &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(scroll({}, {0, -120}));
    EXPECT_DOUBLE_EQ(picker.scrollY(), -54) << "a notch moves one row";
    scroll({0, -25}, {0, -50});
    EXPECT_DOUBLE_EQ(picker.scrollY(), -79) << "a touchpad moves by its pixels";
    scroll({}, {0, -1200});
    EXPECT_DOUBLE_EQ(picker.scrollY(), -162) << "held at the end of the list";
    scroll({}, {0, 1200});
    EXPECT_DOUBLE_EQ(picker.scrollY(), 0) << "held at the start";
    EXPECT_EQ(spy.count(), 0);

    Roulette shortList(QStringLiteral("model"), 196, 270);
    shortList.init(basic_test::entries(3), 0);
    const QPointF at(20, 20);
    QWheelEvent event(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&shortList, &event);
    EXPECT_FALSE(event.isAccepted()) << "a list that does not scroll hands the wheel on";
    EXPECT_DOUBLE_EQ(shortList.scrollY(), 0);
}

TEST(Roulette, ADragEndingOverAnotherRowDoesNotSwallowTheNextClick) {
    Roulette picker(QStringLiteral("model"), 196, 270);
    picker.init(basic_test::entries(7), 0);
    QSignalSpy spy(&picker, &Roulette::selected);
    // Row 4 dragged up 200 pixels: the list stops at its end (-108) and the pointer is left over row 2.
    QWidget* pressed = picker.item(4);
    const QPointF g = pressed->mapToGlobal(QPointF(60, 27));
    basic_test::mouse(pressed, QEvent::MouseButtonPress, g);
    basic_test::mouse(pressed, QEvent::MouseMove, g + QPointF(0, -200));
    basic_test::mouse(pressed, QEvent::MouseButtonRelease, g + QPointF(0, -200));
    EXPECT_DOUBLE_EQ(picker.scrollY(), -108);
    EXPECT_EQ(spy.count(), 0);

    QWidget* row = picker.item(3);
    const QPointF c = row->mapToGlobal(QPointF(60, 27));
    basic_test::mouse(row, QEvent::MouseButtonPress, c);
    basic_test::mouse(row, QEvent::MouseButtonRelease, c);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<RouletteEvent>().index(), 3);
}

// A press and release on one row selects it when the list moved at most 10 pixels in between.
struct DragCase {
    const char* name;
    double dy;
    bool selects;
    double scrollAfter;
};

// Test lists show the case name rather than the bytes of the case.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class RouletteDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(RouletteDrag, TenPixelsStillClickElevenDoNot) {
    const DragCase& c = GetParam();
    Roulette picker(QStringLiteral("model"), 196, 270);
    picker.init(basic_test::entries(7), 0);
    QSignalSpy spy(&picker, &Roulette::selected);
    QWidget* row = picker.item(2);
    const QPointF g = row->mapToGlobal(QPointF(60, 27));
    basic_test::mouse(row, QEvent::MouseButtonPress, g);
    EXPECT_TRUE(picker.isDragging());
    basic_test::mouse(row, QEvent::MouseMove, g + QPointF(0, c.dy));
    basic_test::mouse(row, QEvent::MouseButtonRelease, g + QPointF(0, c.dy));
    EXPECT_FALSE(picker.isDragging());
    EXPECT_DOUBLE_EQ(picker.scrollY(), c.scrollAfter);
    EXPECT_EQ(spy.count(), c.selects ? 1 : 0);
    // The thumb follows the list: lowest scroll -108 puts it at the bottom of its track.
    EXPECT_NEAR(picker.thumbY(), (240 - picker.thumbLength()) * (c.scrollAfter / -108.0) + 15, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouletteDrag,
    ::testing::Values(DragCase{"up_10_selects", -10, true, -10}, DragCase{"up_11_does_not", -11, false, -11},
                      // Clamped at the top: the list stays and the pointer leaves the row.
                      DragCase{"down_past_top_leaves_the_row", 30, false, 0},
                      DragCase{"far_up_clamps_to_end", -500, false, -108}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Roulette, ALongLensNameStepsItsTypeDownAndStaysWhole) {
    // The result screen's lens picker: 200 wide, the selected row in bold.
    auto doc = std::make_shared<pugi::xml_document>();
    auto lens = doc->append_child("lens");
    lens.append_attribute("id") = 1;
    lens.append_child("model").text() = "ZRNL-6010 Standard Zoom Lens";
    Roulette picker(QStringLiteral("model"), 200, 200, 4);
    picker.init({projector::catalogue::Entry(doc, lens)}, 0, 4);
    auto* label = picker.item(0)->findChild<projector::ui::TableCell*>(QStringLiteral("labelText"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(picker.item(0)->state(), QStringLiteral("2"));
    EXPECT_EQ(label->text(), QStringLiteral("ZRNL-6010 Standard Zoom Lens"));
    EXPECT_FALSE(label->isElided());
    EXPECT_TRUE(label->fittedFont().bold());
    EXPECT_LE(QFontMetricsF(label->fittedFont()).horizontalAdvance(label->text()),
              label->width() - 2 * projector::ui::TableCell::padding);
}

TEST(Roulette, RowFillsAndRulesFollowTheChoiceAndTheScrollWithinTheRowsWindow) {
    // The rows' fills and rules follow a new choice and the scrolled list, and stay inside the
    // rows' window, at either pixel ratio.
    namespace theme = projector::theme;
    Roulette picker(QStringLiteral("model"), 196, 270);
    picker.init(basic_test::entries(8), 0, 5);
    const int m = Roulette::backMargin;
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const auto at = [&](int x, int y) {
            QImage picture(picker.size() * scale, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(scale);
            picture.fill(theme::ground);
            picker.render(&picture);
            return picture.pixelColor(x * scale, y * scale);
        };
        picker.chooseRow(0);
        EXPECT_EQ(at(m + 1, m + 27), theme::accent);      // the chosen row's bar
        EXPECT_EQ(at(m + 1, m + 54 + 27), theme::panel);  // the next row's fill
        EXPECT_EQ(at(m + 50, m + 53), theme::accent);     // the chosen row's outline at its foot

        // Row 6 scrolled into view at the foot of the window: the list moved up by two rows.
        picker.chooseRow(6);
        ASSERT_DOUBLE_EQ(picker.scrollY(), -108);
        EXPECT_EQ(at(m + 1, m + 216 + 27), theme::accent);
        EXPECT_EQ(at(m + 1, m + 27), theme::panel);
        EXPECT_EQ(at(m + 50, m + 53), theme::panelEdge);  // row 2's rule, now the top row

        // Dragged 30 pixels up from the top, the chosen row is cut by the window's top edge: its
        // bar shows below the edge and not in the panel's margin above it.
        picker.chooseRow(0);
        picker.rowPressed(*picker.item(0), QPoint(0, 100));
        picker.rowMoved(QPoint(0, 70));
        ASSERT_DOUBLE_EQ(picker.scrollY(), -30);
        EXPECT_EQ(at(m + 1, m + 2), theme::accent);
        EXPECT_EQ(at(m + 1, m - 2), theme::panel);
        picker.rowReleased(*picker.item(0), QPoint(0, 70), false);
    }
}

}  // namespace
