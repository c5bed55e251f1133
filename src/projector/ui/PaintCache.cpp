/*
 * Paints widget parts by copying pixmaps, drawing one only when neither the part nor the
 * program-wide store has it. PaintCache::paint looks first at its own last picture, then, if it
 * has a kind, in SharedPictures, and calls the draw callback last. PanelPicture splits a panel
 * into a filled inside and four strips, each going through its own PaintCache, and paintLabelText
 * builds the key and callback for a label. The store is one static cache without a lock, so all of
 * this belongs to the GUI thread.
 */
#include "projector/ui/PaintCache.h"

#include <QCache>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <bit>
#include <charconv>

namespace projector::ui {

namespace {

QCache<QString, QPixmap>& store() {
    static QCache<QString, QPixmap> pictures(SharedPictures::budgetKiB);
    return pictures;
}

// Rounds up to whole KiB, with 1 as the least: 100 x 30 pixels at 32 bits are 12000 bytes and cost
// 12. At that depth 128 x 128 pixels cost exactly 64, the largest that keep() accepts.
int costKiB(const QPixmap& picture) {
    const qint64 bytes = qint64(picture.width()) * picture.height() * picture.depth() / 8;
    return static_cast<int>(std::max<qint64>(1, (bytes + 1023) / 1024));
}

// The numbers of a picture's key written straight into one buffer, as QString::number writes them:
// every part of every new screen makes its key once.
class KeyWriter {
  public:
    KeyWriter& put(char c) {
        if (m_size < capacity) {
            m_text[m_size++] = c;
        }
        return *this;
    }
    template <typename Number>
    KeyWriter& put(Number value, int base = 10) {
        m_size =
            static_cast<int>(std::to_chars(m_text + m_size, m_text + capacity, value, base).ptr - m_text);
        return *this;
    }
    // A view into the buffer, valid only while the writer lives and is not written to again.
    QLatin1String text() const { return QLatin1String(m_text, m_size); }

  private:
    // Enough for both keys built here: an area takes at most four 11-character numbers and three
    // commas, 47 in all, and the tail in PaintCache::paint at most 50.
    static constexpr int capacity = 64;
    char m_text[capacity];
    int m_size = 0;
};

}  // namespace

// The bit pattern in hexadecimal, so 1.0 gives "3ff0000000000000", and 0.0 and -0.0 give different
// keys.
QString keyText(double value) {
    return QString::number(std::bit_cast<quint64>(value), 16);
}

QString keyText(const QRect& area) {
    // Written into one buffer: a key is made on every paint of a part whose picture is shared.
    KeyWriter key;
    key.put(area.x()).put(',').put(area.y()).put(',').put(area.width()).put(',').put(area.height());
    return key.text();
}

// Returns a copy, which shares its pixels, so the caller's picture survives when the store later
// drops its own. The lookup also marks the entry as recently used.
QPixmap SharedPictures::find(const QString& key) {
    const QPixmap* kept = store().object(key);
    return kept == nullptr ? QPixmap() : *kept;
}

void SharedPictures::keep(const QString& key, const QPixmap& picture) {
    const int cost = costKiB(picture);
    if (cost <= largestKiB) {
        // The cache owns the new pixmap and deletes it when the entry is dropped or replaced.
        store().insert(key, new QPixmap(picture), cost);
    }
}

int SharedPictures::keptKiB() {
    return static_cast<int>(store().totalCost());
}

void SharedPictures::clear() {
    store().clear();
}

// Opens its own painter on the widget, so call it from the widget's paint event with no other
// painter active on it.
void PaintCache::paint(QWidget& widget, const QString& key, const std::function<void(QPainter&)>& draw) {
    QPainter painter(&widget);
    paint(painter, widget, widget.rect(), key, draw);
}

void PaintCache::paint(QPainter& painter, const QWidget& widget, const QRect& area, const QString& key,
                       const std::function<void(QPainter&)>& draw) {
    // The picture is drawn at the ratio of what is painted on: the widget's own on the screen, but
    // another when the widget is rendered into a picture of its own ratio.
    const qreal dpr = painter.isActive() ? painter.paintEngine()->paintDevice()->devicePixelRatioF()
                                         : widget.devicePixelRatioF();
    const QSize pixels = (QSizeF(area.size()) * dpr).toSize();
    // Size and ratio are compared with the picture itself, so a released, null picture is redrawn
    // for any area that has pixels.
    if (key != m_key || area != m_area || m_picture.size() != pixels || m_picture.devicePixelRatio() != dpr) {
        QString shared;
        if (!m_kind.isEmpty()) {
            const QString where = keyText(area);
            KeyWriter tail;
            tail.put('|').put(pixels.width()).put(',').put(pixels.height()).put('|');
            tail.put(std::bit_cast<quint64>(dpr), 16).put('|').put(m_ground.rgba(), 16);
            const QChar bar = QLatin1Char('|');
            shared.reserve(m_kind.size() + key.size() + where.size() + tail.text().size() + 2);
            shared.append(m_kind).append(bar).append(key).append(bar).append(where).append(tail.text());
            m_picture = SharedPictures::find(shared);
        }
        // Without a kind no lookup took place and m_picture may still hold the previous key's
        // drawing, so it is always redrawn.
        if (m_picture.isNull() || m_kind.isEmpty()) {
            m_picture = QPixmap(pixels);
            m_picture.setDevicePixelRatio(dpr);
            m_picture.fill(m_ground);
            QPainter p(&m_picture);
            // Moves the area's corner to the picture's origin, since the callback draws in widget
            // coordinates.
            p.translate(-area.topLeft());
            draw(p);
            p.end();
            if (!shared.isEmpty()) {
                SharedPictures::keep(shared, m_picture);
            }
        }
        m_key = key;
        m_area = area;
    }
    painter.drawPixmap(area.topLeft(), m_picture);
}

void PanelPicture::paint(QPainter& painter, const QWidget& widget, const QRect& area, const QString& key,
                         const std::function<void(QPainter&)>& draw) {
    const int b = m_band;
    // With no inside left between the bands, the strips would overlap or have negative sizes, so
    // the panel is drawn directly.
    if (area.width() <= 2 * b || area.height() <= 2 * b) {
        draw(painter);
        return;
    }
    painter.fillRect(area.adjusted(b, b, -b, -b), m_fill);
    // For a 100 x 40 area at the origin and a band of 8, the top and bottom strips are 100 x 8 at
    // y 0 and 32, the side ones 8 x 24 at x 0 and 92. The + 1 is there because QRect's right() and
    // bottom() are the last pixel inside.
    const QRect strips[4] = {QRect(area.left(), area.top(), area.width(), b),
                             QRect(area.left(), area.bottom() - b + 1, area.width(), b),
                             QRect(area.left(), area.top() + b, b, area.height() - 2 * b),
                             QRect(area.right() - b + 1, area.top() + b, b, area.height() - 2 * b)};
    // A strip shows part of the whole panel, so the panel's own area is part of its key.
    if (key != m_key || area != m_area) {
        m_key = key;
        m_area = area;
        m_panelKey = key + QLatin1Char('|') + keyText(area);
    }
    // On a miss the callback draws the whole panel and the strip's pixmap clips it.
    for (int i = 0; i < 4; ++i) {
        m_edges[i].paint(painter, widget, strips[i], m_panelKey, draw);
    }
}

void paintLabelText(QLabel& label, PaintCache& picture) {
    const QString shown = label.text();
    const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // The label keeps its word wrap among its alignment flags, which alignment() leaves out.
    const int flags = int(QStyle::visualAlignment(direction, label.alignment())) |
                      (label.wordWrap() ? int(Qt::TextWordWrap) : 0) |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    const QColor ink = label.palette().color(label.foregroundRole());
    const QChar bar = QLatin1Char('|');
    const QString key = shown + bar + label.font().key() + bar + QString::number(ink.rgba(), 16) + bar +
                        QString::number(flags) + bar + QLatin1Char(label.isEnabled() ? 'e' : 'd');
    // The callback runs before paint() returns, if at all, so capturing the locals by reference
    // holds.
    picture.paint(label, key, [&label, &shown, flags](QPainter& p) {
        QStyleOption option;
        option.initFrom(&label);
        p.setFont(label.font());
        label.style()->drawItemText(&p, label.contentsRect(), flags, option.palette, label.isEnabled(), shown,
                                    label.foregroundRole());
    });
}

}  // namespace projector::ui
