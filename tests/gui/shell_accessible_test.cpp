#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>

#include "basic_test_support.h"
#include "projector/component/Roulette.h"
#include "projector/component/Slider.h"
#include "projector/shell/Accessible.h"
#include "projector/ui/LookButton.h"

namespace {

using projector::component::Roulette;
using projector::component::Slider;

struct AccessibleTest : ::testing::Test {
    AccessibleTest() { projector::shell::installAccessibility(); }
};

// The slider tells its value in whole inches and its limits, and takes a value set by assistive
// technology through init, so the limits still hold.
TEST_F(AccessibleTest, TheSliderReadsAndTakesItsValueWithinItsLimits) {
    Slider slider(nullptr);
    slider.setMinValue(60);
    slider.setMaxValue(300);
    slider.init(120.6);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&slider);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Slider);
    QAccessibleValueInterface* value = a->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 120);
    EXPECT_EQ(value->minimumValue().toDouble(), 60);
    EXPECT_EQ(value->maximumValue().toDouble(), 300);
    EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("120"));
    value->setCurrentValue(900);
    EXPECT_EQ(slider.slideValue(), 300);
}

// A picker is a list of its rows, each with its selected state; pressing a row through assistive
// technology selects it as a click does.
TEST_F(AccessibleTest, PickerRowsAreListItemsThatSelectAsAClickDoes) {
    Roulette picker(QStringLiteral("aspect"), 180, 225);
    picker.setAccessibleName(QStringLiteral("Screen aspect"));
    picker.init(basic_test::entries(7), 1);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&picker);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Screen aspect"));
    ASSERT_EQ(list->childCount(), 7) << "every row, also those scrolled out of the window";
    QAccessibleInterface* second = list->child(1);
    EXPECT_EQ(second->role(), QAccessible::ListItem);
    EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("E1"));
    EXPECT_TRUE(second->state().selected);
    EXPECT_EQ(list->indexOfChild(list->child(6)), 6);

    QSignalSpy spy(&picker, &Roulette::selected);
    list->child(6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(list->child(6)->state().selected);
    EXPECT_FALSE(list->child(1)->state().selected);
    EXPECT_DOUBLE_EQ(picker.scrollY(), picker.lowestScroll()) << "the row was brought into view";
}

// The buttons of a set read as checkable; the chosen one is checked, not out of use, though it
// ignores the pointer.
TEST_F(AccessibleTest, ChoiceButtonsAreCheckedWhenChosen) {
    projector::ui::LookButton chosen(QStringLiteral("meter"), QStringLiteral("m"), nullptr);
    projector::ui::LookButton other(QStringLiteral("feet"), QStringLiteral("feet"), nullptr);
    chosen.applyLook(QStringLiteral("selected"), projector::ui::paint::ColorTransform::identity(), false);
    other.applyLook(QStringLiteral("dimmed"), projector::ui::paint::ColorTransform::dim(0.7), true);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&chosen);
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(&other);
    EXPECT_EQ(a->role(), QAccessible::RadioButton);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("m"));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_TRUE(a->state().checked);
    EXPECT_FALSE(a->state().disabled);
    EXPECT_FALSE(b->state().checked);
    QSignalSpy clicked(&other, &QAbstractButton::clicked);
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
