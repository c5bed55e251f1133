// A widget's cached pixmap is drawn again exactly when what it shows changes, and shows what
// painting the widget directly on its background gives.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "projector/ui/paint/CachedPixmap.h"

namespace {

using projector::ui::paint::CachedPixmap;

const QColor background(0xF4, 0xF6, 0xF8);

// A 40 x 20 widget that draws an antialiased ring in its colour through its cached pixmap, and
// counts the drawings.
class Ring : public QWidget {
  public:
    Ring() { resize(40, 20); }

    QColor color = Qt::darkBlue;
    int drawings = 0;
    CachedPixmap cached{background};

    static void draw(QPainter& p, const QColor& color) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color, 1.5));
        p.drawEllipse(QRectF(3.3, 2.7, 30.4, 14.1));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        cached.paint(*this, color.name(), [this](QPainter& p) {
            ++drawings;
            draw(p, color);
        });
    }
};

QImage rendered(QWidget& widget, qreal ratio) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(CachedPixmap, DrawsAgainOnlyWhenTheKeySizeOrPixelRatioChanges) {
    Ring ring;
    const auto drawsOnRender = [&ring](qreal ratio) {
        const int before = ring.drawings;
        rendered(ring, ratio);
        return ring.drawings - before;
    };
    EXPECT_EQ(drawsOnRender(1), 1);
    EXPECT_EQ(drawsOnRender(1), 0);
    ring.color = Qt::darkRed;
    EXPECT_EQ(drawsOnRender(1), 1);
    EXPECT_EQ(drawsOnRender(2), 1);
    EXPECT_EQ(ring.cached.pixmap().devicePixelRatio(), 2);
    EXPECT_EQ(ring.cached.pixmap().size(), QSize(80, 40));
    EXPECT_EQ(drawsOnRender(2), 0);
    ring.resize(41, 20);
    EXPECT_EQ(drawsOnRender(2), 1);
    ring.cached.invalidate();
    EXPECT_EQ(drawsOnRender(2), 1);
    ring.cached.release();
    EXPECT_TRUE(ring.cached.pixmap().isNull());
    EXPECT_EQ(drawsOnRender(2), 1);
}

TEST(CachedPixmap, ShowsThePixelsOfPaintingOnTheBackground) {
    for (const qreal ratio : {1.0, 2.0}) {
        Ring ring;
        rendered(ring, ratio);  // the first paint draws the pixmap, the second copies it
        const QImage copied = rendered(ring, ratio);
        ASSERT_EQ(ring.drawings, 1);
        QImage direct(ring.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        direct.setDevicePixelRatio(ratio);
        direct.fill(background);
        QPainter p(&direct);
        Ring::draw(p, ring.color);
        p.end();
        EXPECT_TRUE(copied == direct) << "at a pixel ratio of " << ratio;
    }
}

}  // namespace
