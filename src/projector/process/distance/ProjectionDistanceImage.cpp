/*
 * Turns a lens's two distance fractions into a small picture of bar, range, projector and
 * fixed-focus mark. The constructor lays the parts out once through layoutParts, and paintEvent
 * only draws the stored rectangles. Both rely on the fixed order of m_parts, which is also the
 * stacking order.
 */
#include "projector/process/distance/ProjectionDistanceImage.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "projector/theme/Theme.h"

namespace projector::process {

namespace {

constexpr double lineY = 21;  // centre line of the bars
constexpr int barHeight = 4;
constexpr int rangeHeight = 8;
constexpr int iconTop = 3;
constexpr int iconHeight = 12;
constexpr int markHalfWidth = 3;

using Part = ProjectionDistanceImage::Part;

// Draws one part filling `r`, in the part's own coordinates.
void drawPart(QPainter& p, Part::Kind kind, const QRectF& r) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
        case Part::Kind::Bar:
            p.setPen(Qt::NoPen);
            p.setBrush(theme::inkSoft);
            p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
            break;
        case Part::Kind::Range:
            p.setPen(QPen(theme::accent, 1));
            p.setBrush(theme::accentSoft);
            // Moving the edges in by half a pixel puts the one-pixel outline inside the part,
            // where the clip does not cut it.
            p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
            break;
        case Part::Kind::Projector: {
            // Lens at the left, facing the screen at x 0; body to the right.
            const QRectF body = r.adjusted(r.width() * 0.22, 0.5, -0.5, -0.5);
            p.setPen(QPen(theme::ink, 1));
            p.setBrush(theme::drawingFill);
            p.drawRoundedRect(body, 2, 2);
            const QRectF lens(r.left() + 0.5, r.center().y() - r.height() * 0.28, r.width() * 0.26,
                              r.height() * 0.56);
            p.setBrush(theme::panel);
            p.drawRect(lens);
            break;
        }
        case Part::Kind::Fixed: {
            p.setPen(Qt::NoPen);
            p.setBrush(theme::accent);
            const double cx = r.center().x();
            p.drawRect(QRectF(cx - 0.75, r.top(), 1.5, r.height() - 3));
            // The dot's radius of 2.6 stays inside the mark's half width of 3.
            p.drawEllipse(QPointF(cx, r.bottom() - 3), 2.6, 2.6);
            break;
        }
    }
}

QRect pixelRect(double x, double y, double w, double h) {
    const int left = static_cast<int>(std::floor(x));
    const int right = static_cast<int>(std::ceil(x + w));
    return QRect(left, static_cast<int>(y), std::max(right - left, 0), static_cast<int>(h));
}

}  // namespace

ProjectionDistanceImage::ProjectionDistanceImage(double wide, double tele, QWidget* parent)
    : ProjectionDistanceImage(wide, tele, BASE, parent) {}

ProjectionDistanceImage::ProjectionDistanceImage(double wide, double tele, int base, QWidget* parent)
    : QWidget(parent), m_base(base) {
    // Lets mouse events through to the row beneath the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(m_base, pictureHeight);
    layoutParts(wide, tele);
}

void ProjectionDistanceImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const Part& part : m_parts) {
        if (!part.m_visible || part.m_geometry.isEmpty()) {
            continue;
        }
        const QRect own(QPoint(0, 0), part.m_geometry.size());
        // Save and restore keep one part's offset and clip from carrying over to the next.
        p.save();
        p.translate(part.m_geometry.topLeft());
        p.setClipRect(own, Qt::IntersectClip);
        drawPart(p, part.m_kind, QRectF(own));
        p.restore();
    }
}

void ProjectionDistanceImage::layoutParts(double p, double q) {
    // Infinite and not-a-number fractions would spoil every sum below, and converting them to int
    // is undefined.
    if (!std::isfinite(p) || !std::isfinite(q)) {
        m_barWidth = m_rangeX = m_rangeWidth = m_projectorX = m_fixedX = 0;
        m_squeeze = 1;
        m_parts[0].m_visible = m_parts[1].m_visible = m_parts[3].m_visible = false;
        m_parts[2].m_geometry = QRect(0, iconTop, iconWidth, iconHeight);
        return;
    }
    const double a = m_base * std::max(p, 0.0);
    const double b = m_base * std::max(q, 0.0);
    // Equal fractions mean a single distance, which gets the mark instead of a range.
    const bool zoom = p != q;
    double iconX = a;
    double extent = a;
    if (zoom) {
        iconX = a + (b - a) * 0.5;
        extent = std::max(extent, b);
    } else {
        extent = std::max(extent, a + markHalfWidth);
    }
    extent = std::max(extent, iconX + iconWidth);
    // Scales everything by one factor so the icon fits too. A fixed lens at 1.0 with base 200
    // reaches 200 + 20 = 220, so the factor is about 0.909: the bar ends near 181.8 and the icon
    // at 200.
    m_squeeze = extent > m_base ? m_base / extent : 1.0;

    m_barWidth = a * m_squeeze;
    m_rangeX = a * m_squeeze;
    // A tele end nearer than the wide end gives width 0, which hides the range.
    m_rangeWidth = zoom ? std::max(b - a, 0.0) * m_squeeze : 0.0;
    m_projectorX = iconX * m_squeeze;
    m_fixedX = a * m_squeeze;

    m_parts[0].m_geometry = pixelRect(0, lineY - barHeight / 2.0, m_barWidth, barHeight);
    m_parts[0].m_visible = m_barWidth > 0;
    m_parts[1].m_geometry = pixelRect(m_rangeX, lineY - rangeHeight / 2.0, m_rangeWidth, rangeHeight);
    m_parts[1].m_visible = zoom && m_rangeWidth > 0;
    m_parts[2].m_geometry = pixelRect(m_projectorX, iconTop, iconWidth * m_squeeze, iconHeight);
    // Only the mark's position is squeezed, not its size.
    m_parts[3].m_geometry = pixelRect(m_fixedX - markHalfWidth, lineY - 6, 2 * markHalfWidth, 14);
    m_parts[3].m_visible = !zoom;
}

}  // namespace projector::process
