#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <limits>
#include <vector>

#include "projector/readout/LensReadout.h"

namespace projector::drawing {

// Said under the folded lens's height, whose figure is its own whatever position was typed.
inline const QString heightFittedNote = QStringLiteral("Fitted to the image, not the fixed position");

// Where a named value of a result drawing sits: the box of its text and the caption above it.
struct ResultFieldPlace {
    QString name;     // the text field's object name ("ceilingToTopOfImage", ...)
    QString caption;  // what the dimension measures, painted above the box
    QRectF box;       // the value box, in the 600 x 340 coordinates of the result view
};

// The numbers a drawing is placed from: the read-out's drawing figures (NaN where a figure is absent,
// and that part of the drawing then stays schematic), with the fields that carry a figure.
struct ResultFigures : readout::DrawingFigures {
    // Which fields carry a figure; a field without one gets neither caption nor dimension line.
    std::vector<QString> filled;
    bool isFilled(const QString& field) const;
    // The cabinet of the model's size text in millimetres, 0 where the text reads as no size.
    double cabinetHeight = 0;
    double cabinetDepth = 0;
};

// A dimension line of a drawing and the field whose figure it measures, in view coordinates.
struct ResultDimension {
    QString field;
    QPointF from;
    QPointF to;
};

// Everything a drawing places, in the coordinates of the result view: what the tests measure and
// what the painting draws.
struct ResultScene {
    std::vector<ResultFieldPlace> fields;  // a field without a figure keeps its box, without caption
    std::vector<ResultDimension> dimensions;
    double surfaceY = 0;  // the ceiling (floor) line
    QRectF image;         // the image on the screen's face
    QRectF body;          // the projector's cabinet
    QRectF barrel;        // the lens barrel from the cabinet to the lens exit (the folded lens: its
                          // tube; empty for the short-throw mirror)
    QRectF rod;           // the rod that hangs (holds up) the cabinet, empty when it sits flush
    QRectF plate;         // the rod's plate on the ceiling (floor)
    QPointF lens;         // the centre of the lens exit (the middle of its range)
    double lensLowY = 0;  // the two ends of the lens centre's range (equal for one position)
    double lensHighY = 0;
    bool toScale = false;      // placed from the figures at one scale, rather than schematic
    double pxPerUnit = 0;      // that scale, across and down, in pixels per unit of the figures
    double pxPerMetre = 0;     // and in pixels per metre
    bool throwBroken = false;  // the throw is cut by a break on the distance line
    // The folded lens's height is its own, fitted to the image, not the fixed position: said under
    // its value (heightFittedNote).
    bool heightFitted = false;
    double breakX = 0;         // the middle of the cut
    double breakOmitted = 0;   // the pixels of throw the cut leaves out
    double distanceNearX = 0;  // where the shortest projection distance ends (the lens at the longest)
    bool frontInset = false;   // the front view with the sideways offset
    QRectF inset;              // its frame
    QRectF insetImage;         // the image in it
    double insetImageCentreX = 0;
    double insetLensLowX = 0;  // the sideways ends of the lens centre in the front view
    double insetLensHighX = 0;
    const ResultDimension* dimension(const QString& field) const;
    const ResultFieldPlace* field(const QString& name) const;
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

    // The whole drawing of a view for these figures; empty for a name that is no installation view.
    static ResultScene scene(const QString& view, const ResultFigures& figures);

    // What a drawing's scale is, in words: "to scale, 57.3 px/m across, 57.3 px/m down", with
    // ", throw broken" for a cut throw, or "not to scale" for a schematic drawing.
    static QString scaleText(const ResultScene& scene);

    // Paints the drawing of the view into the 600 x 340 area of any painter (nothing for an unknown
    // name): the screen and a report paint the same drawing.
    static void paint(QPainter& painter, const QString& view, const ResultFigures& figures);
};

}  // namespace projector::drawing
