#include "projector/shell/AppIcon.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cmath>

namespace projector::ui {

namespace {
const QString iconResource = QStringLiteral(":/projector/projector-planner.svg");
}  // namespace

QPixmap appIconPixmap(int size, qreal devicePixelRatio) {
    QSvgRenderer renderer(iconResource);
    if (!renderer.isValid()) {
        return {};
    }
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

QIcon appIcon() {
    QIcon icon;
    for (const int size : std::array{16, 22, 24, 32, 48, 64, 128, 256}) {
        const QPixmap pixmap = appIconPixmap(size, 1.0);
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

}  // namespace projector::ui
