#pragma once

// A widget rendered on the window's ground, for comparing a painted part with the style sheet it
// replaces, pixel for pixel.

#include <QImage>
#include <QWidget>

#include "projector/ui/Theme.h"

namespace ground_render {

inline QImage rendered(QWidget& widget, qreal ratio) {
    QImage picture(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(projector::ui::theme::ground);
    widget.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

}  // namespace ground_render
