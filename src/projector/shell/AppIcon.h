#pragma once

#include <QIcon>
#include <QPixmap>

namespace projector::shell {

// The planner's icon, drawn from the same SVG that is installed for the desktop, so the window, the
// about view and the menu entry show one mark.
QIcon appIcon();
// The icon at `size` pixels and the given device pixel ratio; a null pixmap when the drawing is missing.
QPixmap appIconPixmap(int size, qreal devicePixelRatio);

}  // namespace projector::shell
