#include "projector/shell/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Main.h"
#include "projector/component/Roulette.h"
#include "projector/component/Slider.h"
#include "projector/component/assets/RouletteItem.h"
#include "projector/process/basic/ScreenSizeUnit.h"
#include "projector/readout/LensReadout.h"
#include "projector/shell/AccessibleTables.h"
#include "projector/shell/MainWindow.h"
#include "projector/ui/PaintedButton.h"
#include "projector/ui/ShiftEnvelope.h"
#include "projector/ui/StateCaption.h"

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

// A caption with named states (the distance and position captions, the vertical shift heading):
// its lines as one text.
class CaptionAccessible : public QAccessibleWidget {
  public:
    explicit CaptionAccessible(ui::StateCaption* caption)
        : QAccessibleWidget(caption, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<ui::StateCaption*>(widget())->text().replace(QLatin1Char('\n'),
                                                                            QLatin1String(", "));
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

// The shift envelope's two texts beside its picture, the lens and how far the position lies from
// the nearest shift limit, in the order they are seen. Without a lens it shows no text.
class ShiftEnvelopeAccessible : public QAccessibleWidget {
  public:
    explicit ShiftEnvelopeAccessible(ui::ShiftEnvelope* envelope)
        : QAccessibleWidget(envelope, QAccessible::StaticText) {}
    QAccessible::Role role() const override {
        return lens().isEmpty() ? QAccessible::Client : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString line = static_cast<ui::ShiftEnvelope*>(widget())->text();
            return lens().isEmpty() || line.isEmpty() ? lens() : lens() + QStringLiteral(": ") + line;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

  private:
    QString lens() const {
        return QString::fromStdString(static_cast<ui::ShiftEnvelope*>(widget())->figures().lens);
    }
};

// The large screen size read-out of the first basic data screen: named for what it is, its value
// the size in the unit chosen beside it.
class ScreenSizeReadoutAccessible : public QAccessibleWidget {
  public:
    explicit ScreenSizeReadoutAccessible(QLabel* readout)
        : QAccessibleWidget(readout, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return QStringLiteral("Screen size");
        }
        if (t == QAccessible::Value) {
            const QString size = static_cast<QLabel*>(widget())->text();
            const auto* unit = widget()->parentWidget() != nullptr
                                   ? widget()->parentWidget()->findChild<process::ScreenSizeUnit*>()
                                   : nullptr;
            return unit != nullptr
                       ? size + QString::fromStdString(Main::unitTextOf(unit->selectedScreenSizeUnit()))
                       : size;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

// The window and its views read as they are seen, in the order Tab takes: their parts by lines from
// the top (tops within a line's height are one line), left to right on a line, so the title comes
// before the screen, a table's headings before the table, and Back and Next last.
class ReadingOrderAccessible : public QAccessibleWidget {
  public:
    explicit ReadingOrderAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto all = parts();
        return index >= 0 && index < static_cast<int>(all.size())
                   ? QAccessible::queryAccessibleInterface(all[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto all = parts();
        const auto at = std::find_if(
            all.begin(), all.end(), [child](QWidget* w) { return child != nullptr && child->object() == w; });
        return at == all.end() ? -1 : static_cast<int>(at - all.begin());
    }

  private:
    static constexpr int readingLinePx = 24;

    std::vector<QWidget*> parts() const {
        std::vector<QWidget*> all;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w != nullptr && !w->isWindow()) {
                all.push_back(w);
            }
        }
        std::stable_sort(all.begin(), all.end(), [](const QWidget* a, const QWidget* b) {
            const int la = a->y() / readingLinePx;
            const int lb = b->y() / readingLinePx;
            return la != lb ? la < lb : a->x() < b->x();
        });
        return all;
    }
};

// A drop-down choice that carries a name of its own (the finder's room form): read by that name,
// its value the choice shown, where the desktop's own reading would give the choice as the name.
class NamedChoiceAccessible : public QAccessibleWidget {
  public:
    explicit NamedChoiceAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Name) {
            return box->accessibleName();
        }
        if (t == QAccessible::Value) {
            return box->currentText();
        }
        return QAccessibleWidget::text(t);
    }
};

// The window, and the plain containers it holds (the view shown, its overlays, the plan strip).
bool readsInOrder(const QWidget* widget) {
    if (qobject_cast<const MainWindow*>(widget) != nullptr) {
        return true;
    }
    return widget != nullptr && qobject_cast<const MainWindow*>(widget->parentWidget()) != nullptr &&
           QLatin1String(widget->metaObject()->className()) != QLatin1String("QWidget") &&
           !widget->inherits("QLabel") && !widget->inherits("QAbstractButton") &&
           !widget->inherits("QLineEdit") && !widget->inherits("QAbstractScrollArea");
}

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
    if (auto* caption = qobject_cast<ui::StateCaption*>(object)) {
        return new CaptionAccessible(caption);
    }
    if (auto* envelope = qobject_cast<ui::ShiftEnvelope*>(object)) {
        return new ShiftEnvelopeAccessible(envelope);
    }
    if (auto* readout = qobject_cast<QLabel*>(object);
        readout != nullptr && readout->objectName() == QLatin1String("screenSizeText")) {
        return new ScreenSizeReadoutAccessible(readout);
    }
    if (auto* box = qobject_cast<QComboBox*>(object); box != nullptr && !box->accessibleName().isEmpty()) {
        return new NamedChoiceAccessible(box);
    }
    if (QAccessibleInterface* table = tableAccessible(object)) {
        return table;
    }
    if (auto* widget = qobject_cast<QWidget*>(object); readsInOrder(widget)) {
        return new ReadingOrderAccessible(widget);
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
