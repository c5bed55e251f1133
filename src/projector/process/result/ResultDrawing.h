#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace projector::ui {

// Where a named value of a result drawing sits: the box of its text and the caption above it.
struct ResultFieldPlace {
    QString name;     // the text field's object name ("ceilingToTopOfImage", ...)
    QString caption;  // what the dimension measures, painted above the box
    QRectF box;       // the value box, in the 600 x 340 coordinates of the result view
};

// The installation drawings of the result view: one side view per installation case, painted with
// QPainter in the planner's drawing look (outlined parts with a light fill, accent dimension lines
// with small arrowheads, captions above the values). Ceiling and floor cases share one drawing that
// is mirrored top to bottom; the texts are never mirrored. The result view asks where each named
// field goes and paints the drawing behind them.
class ResultDrawing {
  public:
    static constexpr double width = 600;
    static constexpr double height = 340;

    // The fourteen installation views, in the order the planner names them (the option view aside).
    static const QStringList& resultViews();
    static bool isResultView(const QString& view) { return resultViews().contains(view); }

    // The fields a view fills, with their places; empty for a name that is no installation view.
    static std::vector<ResultFieldPlace> places(const QString& view);

    // Paints the drawing of the view into the 600 x 340 area (nothing for an unknown name).
    static void paint(QPainter& painter, const QString& view);
};

}  // namespace projector::ui
