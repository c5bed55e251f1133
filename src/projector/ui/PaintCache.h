#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <functional>

class QPainter;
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
    void invalidate() { m_key.clear(); }

  private:
    QColor m_ground;
    QPixmap m_picture;
    QString m_key;
};

}  // namespace projector::ui
