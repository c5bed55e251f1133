#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace projector::ui::paint {

// A widget's drawing kept as a pixmap at the device pixel ratio and drawn again only when what it
// shows changes: for the parts a held slider repaints on every frame (its groove and step buttons,
// the scroll tracks and thumbs, the drawn buttons beside it), where stroking antialiased curves
// costs several times what copying them does. The rules, in one place:
//
// - The key names everything the drawing reads that can change while the widget lives (its state,
//   its text, a setting). The area, its size in device pixels and the pixel ratio are checked here.
// - The pixmap is filled with `background` before the drawing: the opaque colour beneath the part,
//   so that showing the pixmap gives exactly the pixels painting the part there would, or
//   Qt::transparent for a part that is blended over what lies beneath.
// - The pixmap belongs to its widget alone; nothing is kept for the whole program.
class CachedPixmap {
  public:
    using Draw = std::function<void(QPainter&)>;

    explicit CachedPixmap(QColor background = Qt::transparent) : m_background(background) {}

    // Paints the whole of `widget` from the pixmap for `key`, drawing it with `draw` first when the
    // one kept is for another key or size.
    void paint(QWidget& widget, const QString& key, const Draw& draw);
    // The same for the part `area` of `widget` alone, drawn by `draw` in the widget's coordinates,
    // with `painter` the widget's own. The pixmap is drawn at the pixel ratio of what is painted on,
    // so a widget rendered into a pixmap of twice the pixels gets no stretched copy.
    void paint(QPainter& painter, const QWidget& widget, const QRect& area, const QString& key,
               const Draw& draw);

    // The next paint draws the pixmap afresh.
    void invalidate() { m_valid = false; }
    // Lets the pixmap go as well.
    void release() {
        m_valid = false;
        m_pixmap = QPixmap();
    }

    const QPixmap& pixmap() const { return m_pixmap; }

  private:
    QColor m_background;
    QPixmap m_pixmap;
    QString m_key;
    QRect m_area;
    bool m_valid = false;
};

// A number as key text, exactly as it is held: two values that differ in the last bit draw
// differently.
QString keyText(double value);

}  // namespace projector::ui::paint
