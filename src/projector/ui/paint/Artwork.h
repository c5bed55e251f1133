#pragma once

#include <QPainter>
#include <QRectF>

#include "projector/ui/paint/ColorTransform.h"

// Pieces of the planner's line drawings, shared by the start view and the installation buttons so
// that a projector and a screen look the same wherever they appear. Every colour goes through the
// given transform, so a dimmed button is the same drawing in its dimmed colours.
namespace projector::ui::paint {

// A projector body seen from the side, lens on the right (or left when facingRight is false).
// `body` is the cabinet; the lens barrel sticks out of it. Returns the centre of the lens front.
QPointF drawProjector(QPainter& p, const QRectF& body, bool facingRight, const paint::ColorTransform& t);

// Where drawProjector puts the centre of the lens front, without drawing: beams are drawn first so
// that the projector lies on top of them.
QPointF projectorLens(const QRectF& body, bool facingRight);

// A projection screen seen edge-on from the side: a frame with the projected image on it.
void drawScreenSide(QPainter& p, const QRectF& frame, const paint::ColorTransform& t);

// The light from a lens to an image edge-on: a soft fan between the two image ends.
void drawBeam(QPainter& p, QPointF lens, QPointF imageTop, QPointF imageBottom,
              const paint::ColorTransform& t);

// A hatched structure line (ceiling or floor): the line with short strokes on the far side.
void drawStructure(QPainter& p, qreal left, qreal right, qreal y, bool strokesUp,
                   const paint::ColorTransform& t);

}  // namespace projector::ui::paint
