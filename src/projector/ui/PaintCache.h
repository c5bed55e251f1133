#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;
class QRect;
class QWidget;

namespace projector::ui {

// The picture of a painted part that does not change from frame to frame (a scroll groove, a step
// button, the size drawing), kept at the device pixel ratio and drawn again only when what it shows
// changes. A held slider repaints the screen 60 times a second, and stroking antialiased curves,
// arrowheads and chevrons every frame costs several times what copying their picture does. Large
// parts that are mostly solid fill are cheaper to paint than to copy and are better left uncached.
//
// The picture is drawn onto the opaque colour that lies beneath the part, so that showing it is a
// plain copy and gives exactly the pixels that painting the part directly would (an antialiased
// edge drawn on transparency and blended later can differ in the last bit).
class PaintCache {
  public:
    explicit PaintCache(QColor ground) : m_ground(ground) {}

    // Paints `widget`'s picture for `key` (everything the drawing depends on beyond size and pixel
    // ratio), drawing it with `draw` first when the kept one is for another key.
    void paint(QWidget& widget, const QString& key, const std::function<void(QPainter&)>& draw);
    // The same for the part `area` of `widget` alone, drawn by `draw` in the widget's coordinates,
    // with `painter` the widget's own.
    void paint(QPainter& painter, const QWidget& widget, const QRect& area, const QString& key,
               const std::function<void(QPainter&)>& draw);
    void invalidate() { m_key.clear(); }

  private:
    QColor m_ground;
    QPixmap m_picture;
    QString m_key;
    QRect m_area;
};

// A large panel of one fill with a rounded outline, on an opaque ground. Copying the whole panel's
// picture costs more than painting it, and stroking its outline costs more than either, so only
// the band along the outline (the edges, the rounded corners and the ground outside them) is kept
// as pictures, and the inside, whole pixels of the fill, is filled. `band` must clear the corners'
// radius and their antialiased pixels.
class PanelPicture {
  public:
    PanelPicture(QColor ground, QColor fill, int band)
        : m_fill(fill),
          m_band(band),
          m_edges{PaintCache(ground), PaintCache(ground), PaintCache(ground), PaintCache(ground)} {}

    // Paints the panel filling `area` of `widget`; `draw` paints it whole, in the widget's coordinates.
    void paint(QPainter& painter, const QWidget& widget, const QRect& area, const QString& key,
               const std::function<void(QPainter&)>& draw);

  private:
    QColor m_fill;
    int m_band;
    PaintCache m_edges[4];
};

}  // namespace projector::ui
