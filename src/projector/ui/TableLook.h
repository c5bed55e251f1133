#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "projector/theme/Theme.h"

namespace projector::ui {

class ScrollingRowList;
class TableFrame;

// The shared look of the lens tables and the notes around them.

// A text cell of a 30-high table row: centred, one line, in the planner's typeface, its type stepped
// down until the text fits (a TableCell).
QLabel* makeTableCell(const QString& name, int x, int width, QWidget* row);

// A column heading above a table: small, bold, soft ink, centred, wrapping.
QLabel* makeColumnHeading(const QString& text, const QRect& geometry, QWidget* parent);

// A short note about the model (keystone, no lens shift, fixed lens ...): a pale accent tag.
QLabel* makeNote(const QString& name, const QString& text, QWidget* parent);

// A message that nothing can be used here (no lens available, a model without lenses).
QLabel* makeNotice(const QString& name, const QString& text, QWidget* parent);

// The quiet one-line notice inside an empty table's frame ("This model has no lens to show.").
QLabel* makeTableNotice(const QString& text, const QRect& geometry, QWidget* parent);

// Sets a lens table at `at` inside its frame, both behind the screen's other parts: the frame lies one
// pixel around the visible rows, or, for a table without rows, around one row's room that holds the
// notice `emptyText` (returned; null when there are rows).
QLabel* frameTable(TableFrame* frame, ScrollingRowList* table, QPoint at, const QString& emptyText);

// The frame around a table: a white panel with a thin outline, drawn behind the rows.
class TableFrame : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableFrame)

  public:
    explicit TableFrame(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int radius = 3;
};

}  // namespace projector::ui
