#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace projector::ui {
class TableCell;
}

namespace projector::component {

class Roulette;

// The background of a picker row, with its two states: "1" normal, a rule under the row on the
// picker's panel; "2" selected, a light fill with an accent bar and edge.
class RouletteItemBackground : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RouletteItemBackground)
    Q_PROPERTY(QString state READ state)

  public:
    explicit RouletteItemBackground(QWidget* parent);
    const QString& state() const { return m_state; }
    void setState(const QString& state);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_state = QStringLiteral("1");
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
};

}  // namespace projector::component
