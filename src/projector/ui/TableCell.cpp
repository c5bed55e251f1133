#include "projector/ui/TableCell.h"

#include <QCache>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>
#include <vector>

#include "projector/ui/Theme.h"

namespace projector::ui {

namespace {

// The largest type, below `f`'s, in which `text` fits `room`, and whether it fits even in the smallest.
struct Fit {
    QFont font;
    bool fits;
};

Fit stepDown(QFont f, const QString& text, double room) {
    int px = f.pixelSize();
    double width = QFontMetricsF(f).horizontalAdvance(text);
    while (px > TableCell::minimumPixelSize && width > room) {
        f.setPixelSize(--px);
        width = QFontMetricsF(f).horizontalAdvance(text);
    }
    return {f, width <= room};
}

// drawText lays a line out unwrapped in an unbounded width, from the left, trailing spaces counted.
constexpr qreal unboundedWidth = 0x01000000;

// A cell's own type at its pixel size, for one resolution: as it is, its widest character, and
// made for the device. A screen's cells share a few types, and a new cell finds its type here.
struct Type {
    QFont font;
    int dpi;
    int id;
    QFont ownSize;
    qreal maxWidth;
    QFont forDevice;
    QString forDeviceKey;
};

// What fitting one text into one room in one type gave: the type it is drawn in, whether it fits
// there, the line drawn (the text or its elided form) with the key of its font, and its size.
struct Measure {
    QFont fitted;
    bool fits;
    QString shown;
    QString lineFontKey;
    bool hasLine;
    qreal advance;
    qreal width;
    qreal height;
};

// The types and measures of the cells, for the whole program: every visit to a table builds its
// cells anew, most often with the texts and widths the last ones had. Both stay small. A measure
// names its type by a number no other type is ever given, so a measure kept after its type was
// dropped is never taken for another type's.
constexpr std::size_t typesKept = 32;
constexpr int measuresKept = 256;

std::vector<Type>& types() {
    static std::vector<Type> kept;
    return kept;
}

QCache<QString, Measure>& measures() {
    static QCache<QString, Measure> kept(measuresKept);
    return kept;
}

const Type& typeFor(const QFont& own, const QWidget& cell) {
    const int dpi = cell.logicalDpiY();
    std::vector<Type>& kept = types();
    for (const Type& t : kept) {
        if (t.dpi == dpi && t.font == own) {
            return t;
        }
    }
    static int lastId = 0;
    if (kept.size() >= typesKept) {
        kept.clear();
    }
    QFont ownSize = own;
    ownSize.setPixelSize(own.pixelSize() > 0 ? own.pixelSize() : QFontInfo(own).pixelSize());
    // The same font object from text to text, and from cell to cell, keeps the font engine it
    // found the first time.
    const QFont forDevice(ownSize, &cell);
    kept.push_back(
        {own, dpi, ++lastId, ownSize, QFontMetricsF(ownSize).maxWidth(), forDevice, forDevice.key()});
    return kept.back();
}

}  // namespace

TableCell::TableCell(QWidget* parent) : QLabel(parent) {
    m_line.setCacheEnabled(true);
}

QFont TableCell::fittedFont() const {
    shape();
    return m_fitted;
}

bool TableCell::isElided() const {
    shape();
    return !m_fits;
}

void TableCell::shape() const {
    const int room = width() - 2 * padding;
    const QString& full = text();
    const QFont& own = font();
    if (room == m_shapedRoom && layoutDirection() == m_shapedDirection && full == m_shapedText &&
        own == m_shapedFont && logicalDpiY() == m_shapedDpi) {
        return;
    }
    m_shapedRoom = room;
    m_shapedDirection = layoutDirection();
    m_shapedText = full;
    if (own != m_shapedFont || logicalDpiY() != m_shapedDpi) {
        m_shapedFont = own;
        m_shapedDpi = logicalDpiY();
        const Type& type = typeFor(own, *this);
        m_typeId = type.id;
        m_ownSize = type.ownSize;
        m_ownSizeMaxWidth = type.maxWidth;
        m_ownSizeForDevice = type.forDevice;
        m_ownSizeKey = type.forDeviceKey;
    }

    const QChar bar = QLatin1Char('|');
    const QString key = QString::number(m_typeId) + bar + QString::number(room) + bar +
                        QString::number(int(m_shapedDirection)) + bar + keyText(devicePixelRatioF()) + bar +
                        full;
    if (const Measure* kept = measures().object(key)) {
        m_fitted = kept->fitted;
        m_fits = kept->fits;
        m_shown = kept->shown;
        m_lineFontKey = kept->lineFontKey;
        m_hasLine = kept->hasLine;
        m_lineAdvance = kept->advance;
        m_lineWidth = kept->width;
        m_lineHeight = kept->height;
        m_lineLaidOut = false;
        return;
    }

    m_fitted = m_ownSize;
    m_fits = true;
    m_shown = full;
    m_lineFontKey = m_ownSizeKey;
    // Most cells hold a short figure in a wide column: a text that would fit even if every
    // character were the widest of the type needs no measuring (the character to spare covers any
    // kerning). Otherwise the line laid out in the cell's own type measures it, so that a text that
    // fits, as nearly all do, is shaped once.
    layOut(full, m_ownSizeForDevice);
    if ((full.size() + 1) * m_ownSizeMaxWidth > room && m_lineAdvance > room) {
        const Fit fit = stepDown(m_ownSize, full, room);
        m_fitted = fit.font;
        m_fits = fit.fits;
        m_shown = fit.fits ? full : QFontMetrics(fit.font).elidedText(full, Qt::ElideRight, room);
        const QFont lineFont(fit.font, this);
        m_lineFontKey = lineFont.key();
        layOut(m_shown, lineFont);
    }
    m_lineLaidOut = true;
    measures().insert(key, new Measure{m_fitted, m_fits, m_shown, m_lineFontKey, m_hasLine, m_lineAdvance,
                                       m_lineWidth, m_lineHeight});
}

void TableCell::layOutLine() const {
    if (!m_lineLaidOut) {
        layOut(m_shown, m_fitted == m_ownSize ? m_ownSizeForDevice : QFont(m_fitted, this));
        m_lineLaidOut = true;
    }
}

void TableCell::layOut(const QString& shown, const QFont& font) const {
    QTextOption option;
    option.setTextDirection(m_shapedDirection);
    option.setAlignment(Qt::AlignLeft);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_line.clearLayout();
    m_line.setText(shown);
    m_line.setFont(font);
    m_line.setTextOption(option);
    m_line.beginLayout();
    QTextLine line = m_line.createLine();
    if (line.isValid()) {
        line.setLineWidth(unboundedWidth);
        line.setPosition(QPointF(0, 0));
        m_hasLine = true;
        m_lineAdvance = line.horizontalAdvance();
        m_lineWidth = line.naturalTextWidth();
        m_lineHeight = line.ascent() + line.descent();
    } else {
        m_hasLine = false;
        m_lineAdvance = m_lineWidth = m_lineHeight = 0;
    }
    m_line.endLayout();
}

void TableCell::paintRule(QPainter& painter, const QWidget& widget) {
    painter.fillRect(QRectF(0, widget.height() - 1.5, widget.width(), 1), theme::panelEdge);
}

void TableCell::paintEvent(QPaintEvent*) {
    shape();
    const bool opaque = m_paintsRow && m_ground.isValid();
    const bool hasText = !m_shown.isEmpty() && m_hasLine;
    if (!opaque && !hasText) {
        return;
    }
    QPainter p(this);
    if (opaque) {
        p.fillRect(rect(), m_ground);
        paintRule(p, *this);
    }
    if (!hasText) {
        return;
    }
    p.setPen(palette().color(QPalette::WindowText));
    const QRectF box = rect().adjusted(padding, 0, -padding, 0);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal y = box.y();
    if (align & Qt::AlignBottom) {
        y += box.height() - m_lineHeight;
    } else if (align & Qt::AlignVCenter) {
        y += (box.height() - m_lineHeight) / 2;
    }
    // The text's bounds, by which a text reaching outside the box is clipped to it.
    qreal boundsX = box.x();
    qreal x = box.x();
    if (align & Qt::AlignRight) {
        boundsX += box.width() - m_lineWidth;
        x += box.width() - m_lineAdvance;
    } else if (align & Qt::AlignHCenter) {
        boundsX += (box.width() - m_lineWidth) / 2;
        x += (box.width() - m_lineAdvance) / 2;
    }
    const bool inBox = box.contains(QRectF(boundsX, y, m_lineWidth, m_lineHeight));
    if (m_ground.isValid() && inBox) {
        // Whatever of a glyph reaches past its advance or the line's height, with its antialiased
        // edge, lies within two pixels of them.
        constexpr qreal inkMargin = 2;
        const QRect area = QRectF(x, y, m_lineAdvance, m_lineHeight)
                               .united(QRectF(boundsX, y, m_lineWidth, m_lineHeight))
                               .adjusted(-inkMargin, -inkMargin, inkMargin, inkMargin)
                               .toAlignedRect();
        if (rect().marginsRemoved(m_groundEdges).contains(area)) {
            const QColor ink = p.pen().color();
            const QChar bar = QLatin1Char('|');
            const QString key = m_shown + bar + m_lineFontKey + bar + QString::number(ink.rgba(), 16) + bar +
                                keyText(x) + bar + keyText(y);
            m_picture.setGround(m_ground);
            m_picture.paint(p, *this, area, key, [this, ink, x, y](QPainter& q) {
                q.setPen(ink);
                layOutLine();
                m_line.lineAt(0).draw(&q, QPointF(x, y));
            });
            return;
        }
    }
    if (!inBox) {
        p.setClipRect(box, Qt::IntersectClip);
    }
    layOutLine();
    m_line.lineAt(0).draw(&p, QPointF(x, y));
}

void TableCell::setGround(const QColor& ground, const QMargins& edges) {
    if (ground != m_ground || edges != m_groundEdges) {
        m_ground = ground;
        m_groundEdges = edges;
        setAttribute(Qt::WA_OpaquePaintEvent, m_paintsRow && ground.isValid());
        update();
    }
}

void TableCell::setPaintsRow(bool paints) {
    if (paints != m_paintsRow) {
        m_paintsRow = paints;
        setAttribute(Qt::WA_OpaquePaintEvent, m_paintsRow && m_ground.isValid());
        update();
    }
}

}  // namespace projector::ui
