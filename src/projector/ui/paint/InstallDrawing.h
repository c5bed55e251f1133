#pragma once

#include <QPainter>
#include <QRectF>

#include "projector/ui/paint/ColorTransform.h"

namespace projector::ui::paint {

// What an installation pictogram measures. Each is drawn as a small front view of a ceiling
// installation (the floor case is the same view mirrored): the reference line, the projected image,
// the projector, and one dimension line in the accent colour with small arrowheads.
enum class Measure {
    CeilingToImageEdge,    // ceiling to top of image (floor: floor to bottom of image)
    LensToImageEdge,       // lens centre to the near edge of the image
    ImageEdgeToProjector,  // near image edge to the top surface of a short-throw projector
    CeilingToLens,         // ceiling (floor) to lens centre: a fixed vertical position
    ImageCentreToLensV,    // image centre to lens centre, vertically
    ImageCentreToLensH,    // image centre to lens centre, horizontally: a fixed horizontal position
};

// Paints the pictogram into rect, every colour passed through t.
void paintInstallScene(QPainter& painter, const QRectF& rect, Measure measure, bool floor,
                       const paint::ColorTransform& t = paint::ColorTransform::identity());

// A dimension line from a to b with small filled arrowheads at both ends.
void paintDimension(QPainter& painter, QPointF a, QPointF b, const QColor& color, double width = 1.4);

}  // namespace projector::ui::paint
