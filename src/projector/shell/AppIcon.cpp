#include "projector/shell/AppIcon.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cmath>

namespace projector::ui {

namespace {
const QString iconResource = QStringLiteral(":/projector/projector-planner.svg");

QPixmap render(QSvgRenderer& renderer, int size, qreal devicePixelRatio) {
    const int pixels = static_cast<int>(std::lround(size * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap appIconPixmap(int size, qreal devicePixelRatio) {
    QSvgRenderer renderer(iconResource);
    if (!renderer.isValid()) {
        return {};
    }
    return render(renderer, size, devicePixelRatio);
}

QIcon appIcon() {
    // One reading of the drawing serves every size; the window is built with it at start-up.
    QIcon icon;
    QSvgRenderer renderer(iconResource);
    if (!renderer.isValid()) {
        return icon;
    }
    for (const int size : std::array{16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(render(renderer, size, 1.0));
    }
    return icon;
}

}  // namespace projector::ui
