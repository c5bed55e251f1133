#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include "projector/ui/PaintCache.h"
#include "projector/ui/Theme.h"

namespace projector::ui {
class TableCell;
}

namespace projector::component {

class Roulette;

// The background of a picker row, with its two states: "1" normal, "2" selected. The picker paints
// it beneath the label, together with its panel, so that a repaint of the picker costs one painter
// for all of its rows' fills and rules: the widget itself paints nothing.
class RouletteItemBackground : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RouletteItemBackground)
    Q_PROPERTY(QString state READ state)

  public:
    explicit RouletteItemBackground(QWidget* parent);
    const QString& state() const { return m_state; }
    void setState(const QString& state);
    // Paints the row's fill and rule with `p`, whose origin is this widget's top left.
    void paintOn(QPainter& p);

  private:
    void paintChosenRow(QPainter& p) const;

    QString m_state = QStringLiteral("1");
    // The rule under a row, on the picker's panel, kept as a picture for every row of the same width.
    ui::PaintCache m_rule{ui::theme::panel, QStringLiteral("RouletteItem.rule")};
    // The chosen row's edges, its outline and bar, kept as pictures for every row of the same size.
    ui::PanelPicture m_chosen{ui::theme::accentSoft, ui::theme::accentSoft, 5,
                              QStringLiteral("RouletteItem.chosen")};
};

// One row of a picker: the label of a catalogue entry over its background. The row takes the
// pointer as a whole and hands presses, moves and releases to its picker.
class RouletteItem : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RouletteItem)

  public:
    RouletteItem(Roulette& owner, const QString& label, int id, int index, int width, int height,
                 QWidget* parent);

    int id() const { return m_id; }
    int index() const { return m_index; }
    Roulette& owner() const { return m_owner; }
    QString label() const;
    // "1" normal, "2" selected.
    void setState(const QString& state);
    const QString& state() const { return m_bg->state(); }
    RouletteItemBackground& background() const { return *m_bg; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Roulette& m_owner;
    int m_id;
    int m_index;
    RouletteItemBackground* m_bg;
    ui::TableCell* m_labelText;
    bool m_styled = false;  // the label's look has been set for the state
};

}  // namespace projector::component
