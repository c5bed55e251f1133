#include "projector/shell/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <cmath>

#include "projector/component/Roulette.h"
#include "projector/component/Slider.h"
#include "projector/component/assets/RouletteItem.h"
#include "projector/readout/LensReadout.h"
#include "projector/ui/PaintedButton.h"
#include "projector/ui/ScrollingRowList.h"

namespace projector::shell {

namespace {

QString nameOr(const QWidget* w, const QString& fallback) {
    return w->accessibleName().isEmpty() ? fallback : w->accessibleName();
}

class ButtonAccessible : public QAccessibleWidget {
  public:
    explicit ButtonAccessible(ui::PaintedButton* button)
        : QAccessibleWidget(button, button->isChoice() ? QAccessible::RadioButton : QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return nameOr(button(), button()->text());
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (button()->isChoice()) {
            s.checkable = true;
            s.checked = button()->isChosen();
            // The chosen button ignores the pointer because it is chosen, not because it is out of use.
            if (s.checked) {
                s.disabled = false;
            }
        }
        return s;
    }

    QStringList actionNames() const override {
        return button()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && button()->isEnabled()) {
            button()->click();
        }
    }

  private:
    ui::PaintedButton* button() const { return static_cast<ui::PaintedButton*>(widget()); }
};

// A picker lists its rows as its children, whatever widgets clip and carry them.
class PickerAccessible : public QAccessibleWidget {
  public:
    explicit PickerAccessible(component::Roulette* picker) : QAccessibleWidget(picker, QAccessible::List) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return nameOr(picker(), picker()->objectName());
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return picker()->length(); }
    QAccessibleInterface* child(int index) const override {
        component::RouletteItem* row = picker()->item(index);
        return row != nullptr ? QAccessible::queryAccessibleInterface(row) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* row =
            child != nullptr ? qobject_cast<component::RouletteItem*>(child->object()) : nullptr;
        return row != nullptr && &row->owner() == picker() ? row->index() : -1;
    }

  private:
    component::Roulette* picker() const { return static_cast<component::Roulette*>(widget()); }
};

class PickerRowAccessible : public QAccessibleWidget {
  public:
    explicit PickerRowAccessible(component::RouletteItem* row)
        : QAccessibleWidget(row, QAccessible::ListItem) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return row()->label();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = row()->state() == QLatin1String("2");
        s.focusable = false;
        return s;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&row()->owner());
    }
    // The label is the row's name; it is not read a second time as a child.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            row()->owner().chooseRow(row()->index());
        }
    }

  private:
    component::RouletteItem* row() const { return static_cast<component::RouletteItem*>(widget()); }
};

class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit SliderAccessible(component::Slider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return nameOr(slider(), QStringLiteral("Slider"));
        }
        if (t == QAccessible::Value) {
            return QString::fromStdString(
                readout::LensReadout::numberText(std::trunc(slider()->slideValue())));
        }
        return QAccessibleWidget::text(t);
    }
    // The thumb and the step buttons are the slider's own parts, reached by its keys.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }

    QVariant currentValue() const override { return std::trunc(slider()->slideValue()); }
    void setCurrentValue(const QVariant& value) override { slider()->init(value.toDouble()); }
    QVariant maximumValue() const override { return slider()->maxValue(); }
    QVariant minimumValue() const override { return slider()->minValue(); }
    QVariant minimumStepSize() const override { return slider()->add(); }

  private:
    component::Slider* slider() const { return static_cast<component::Slider*>(widget()); }
};

class TableAccessible : public QAccessibleWidget {
  public:
    explicit TableAccessible(ui::ScrollingRowList* table) : QAccessibleWidget(table, QAccessible::Table) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return nameOr(widget(), QStringLiteral("Lenses"));
        }
        return QAccessibleWidget::text(t);
    }
};

// A lens table row: its cells are its children; its state ("usable", "available" or "NA") is its
// value, so the reader hears whether the lens can be used.
class TableRowAccessible : public QAccessibleWidget {
  public:
    explicit TableRowAccessible(QWidget* row) : QAccessibleWidget(row, QAccessible::Row) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto* lens = widget()->findChild<QLabel*>(QStringLiteral("lens"));
            return nameOr(widget(), lens != nullptr ? lens->text() : QString());
        }
        if (t == QAccessible::Value) {
            return widget()->property("state").toString();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* planner(const QString&, QObject* object) {
    if (auto* button = qobject_cast<ui::PaintedButton*>(object)) {
        return new ButtonAccessible(button);
    }
    if (auto* picker = qobject_cast<component::Roulette*>(object)) {
        return new PickerAccessible(picker);
    }
    if (auto* row = qobject_cast<component::RouletteItem*>(object)) {
        return new PickerRowAccessible(row);
    }
    if (auto* slider = qobject_cast<component::Slider*>(object)) {
        return new SliderAccessible(slider);
    }
    if (auto* table = qobject_cast<ui::ScrollingRowList*>(object)) {
        return new TableAccessible(table);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && qobject_cast<ui::ScrollingRowList*>(widget->parentWidget()) != nullptr &&
        widget->property("state").isValid()) {
        return new TableRowAccessible(widget);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(planner);
        return true;
    }();
    (void)installed;
}

}  // namespace projector::shell
