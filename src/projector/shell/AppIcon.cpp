/*
 * Turns one SVG resource into pixmaps through render(). appIconPixmap() loads and draws at once,
 * while appIcon() loads the drawing and hands it to an engine that rasterises it when a size is
 * requested. Both check that the SVG is valid before render() gets it and return a null result
 * otherwise.
 */
#include "projector/shell/AppIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace projector::shell {

namespace {
const QString iconResource = QStringLiteral(":/projector/projector-planner.svg");

QPixmap render(QSvgRenderer& renderer, int size, qreal devicePixelRatio) {
    // Rounded, not cut: size 22 at a ratio of 1.25 is 27.5 and gives 28 pixels.
    const int pixels = static_cast<int>(std::lround(size * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the drawing leaves gaps.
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

namespace {

// Draws the icon at the size asked for, when it is asked for: the window is built at start-up, long
// before anything shows its icon, and the drawing is read only once.
class AppIconEngine final : public QIconEngine {
  public:
    explicit AppIconEngine(std::shared_ptr<QSvgRenderer> renderer) : m_renderer(std::move(renderer)) {}

    // Copies share the renderer, so the SVG is not parsed again.
    QIconEngine* clone() const override { return new AppIconEngine(m_renderer); }

    // Takes the shorter side, so a request for 48 by 32 gives a 32 pixel square. The mode is
    // ignored: a disabled icon gets the same pixmap.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return render(*m_renderer, std::min(size.width(), size.height()), 1.0);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : std::array{16, 22, 24, 32, 48, 64, 128, 256}) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

  private:
    std::shared_ptr<QSvgRenderer> m_renderer;
};

}  // namespace

QIcon appIcon() {
    auto renderer = std::make_shared<QSvgRenderer>(iconResource);
    if (!renderer->isValid()) {
        return {};
    }
    // QIcon takes ownership of the engine.
    return QIcon(new AppIconEngine(std::move(renderer)));
}

}  // namespace projector::shell
