#pragma once

#include <QImage>

#include "CabinetGeometry.h"

namespace drawinggen {

// The two drawings of a projector as the result option view shows them, drawn at twice the size they
// are shown so they stay crisp on a high-density screen: the cabinet seen from above (front, with the
// lens, at the bottom) and seen from the front. Lines of even width in dark slate on a light fill,
// the lens outlined in the accent blue, on a transparent ground. The height follows the cabinet.
inline constexpr int kTopWidthPx = 301;
inline constexpr int kFrontWidthPx = 287;
// Room around the cabinet, in drawing pixels; the front view's feet stand in the lower one.
inline constexpr int kMarginPx = 8;

// A stock drawing shows the generic cabinet in dashed outline and without mount holes.
enum class Kind { Model, Stock };

QImage drawTop(const CabinetGeometry& geometry, Kind kind = Kind::Model);
QImage drawFront(const CabinetGeometry& geometry, Kind kind = Kind::Model);

}  // namespace drawinggen
