#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QLabel;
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
//
// A screen is built afresh every time a person reaches it, so the pictures of a part named by a
// `kind` are also kept for the whole program (see SharedPictures): the next instance of the part
// copies what the last one drew. The kind and the key together must then name everything the
// drawing depends on apart from the area, its size in pixels, the pixel ratio and the ground,
// which the cache adds itself: the class, any caption or setting fixed at construction, the state.
// The texts a picture key is joined from: a number exactly as it is held (two values that differ
// in the last bit draw differently), and an area as "x,y,width,height".
QString keyText(double value);
QString keyText(const QRect& area);

class PaintCache {
  public:
    // A picture kept by this part alone; the key need only name what changes within the part.
    explicit PaintCache(QColor ground) : m_ground(ground) {}
    // A picture shared by every part of the same kind. A part that has always been drawn through a
    // picture on transparency (a button, a caption) passes Qt::transparent and is blended as before.
    PaintCache(QColor ground, QString kind) : m_ground(ground), m_kind(std::move(kind)) {}

    // Paints `widget`'s picture for `key`, drawing it with `draw` first when the kept one is for
    // another key.
    void paint(QWidget& widget, const QString& key, const std::function<void(QPainter&)>& draw);
    // The same for the part `area` of `widget` alone, drawn by `draw` in the widget's coordinates,
    // with `painter` the widget's own.
    void paint(QPainter& painter, const QWidget& widget, const QRect& area, const QString& key,
               const std::function<void(QPainter&)>& draw);
    void invalidate() { m_key.clear(); }
    // Lets the picture go as well: the next paint draws it afresh.
    void release() {
        m_key.clear();
        m_picture = QPixmap();
    }
    // The colour beneath the part changed (a row chosen): the next paint draws the picture afresh.
    void setGround(QColor ground) {
        if (ground != m_ground) {
            m_ground = ground;
            m_key.clear();
        }
    }

    // The picture last shown, for tests.
    const QPixmap& picture() const { return m_picture; }

  private:
    QColor m_ground;
    QString m_kind;
    QPixmap m_picture;
    QString m_key;
    QRect m_area;
};

// The pictures kept for the whole program, by their full key, the least recently used dropped
// first once they pass 1 MiB: the buttons, panels and captions of the screens a person goes back
// and forth between. A picture larger than 64 KiB (a choice card, or most parts at a pixel ratio of
// 2) is left to its part alone: a few of them would crowd out every small one, and the memory a
// walk through the screens takes would grow by all of them.
namespace SharedPictures {
inline constexpr int budgetKiB = 1024;
inline constexpr int largestKiB = 64;

// The picture kept for `key`, or a null pixmap.
QPixmap find(const QString& key);
void keep(const QString& key, const QPixmap& picture);
// What is kept, in KiB, for tests and measurements.
int keptKiB();
void clear();
}  // namespace SharedPictures

// A large panel of one fill with a rounded outline, on an opaque ground. Copying the whole panel's
// picture costs more than painting it, and stroking its outline costs more than either, so only
// the band along the outline (the edges, the rounded corners and the ground outside them) is kept
// as pictures, and the inside, whole pixels of the fill, is filled. `band` must clear the corners'
// radius and their antialiased pixels.
class PanelPicture {
  public:
    // `kind` names the panel's drawing, as for a shared PaintCache.
    PanelPicture(QColor ground, QColor fill, int band, const QString& kind)
        : m_fill(fill),
          m_band(band),
          m_edges{PaintCache(ground, kind), PaintCache(ground, kind), PaintCache(ground, kind),
                  PaintCache(ground, kind)} {}

    // Paints the panel filling `area` of `widget`; `draw` paints it whole, in the widget's coordinates.
    void paint(QPainter& painter, const QWidget& widget, const QRect& area, const QString& key,
               const std::function<void(QPainter&)>& draw);

  private:
    QColor m_fill;
    int m_band;
    PaintCache m_edges[4];
    QString m_key;
    QRect m_area;
    QString m_panelKey;
};

// Paints the plain text of `label` through `picture`, as the label draws a plain text of one
// direction in its contents (its alignment and word wrap, its type and ink). For a label on an
// opaque ground whose text reads the same on every visit; the caller leaves rich text, frames,
// margins and indents to the label itself.
void paintLabelText(QLabel& label, PaintCache& picture);

}  // namespace projector::ui
