#include "projector/process/distance/ProjectionDistanceImage.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "projector/ui/PaintCache.h"
#include "projector/ui/Theme.h"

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
            p.setBrush(ui::theme::inkSoft);
            p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
            break;
        case Part::Kind::Range:
            p.setPen(QPen(ui::theme::accent, 1));
            p.setBrush(ui::theme::accentSoft);
            p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
            break;
        case Part::Kind::Projector: {
            // Lens at the left, facing the screen at x 0; body to the right.
            const QRectF body = r.adjusted(r.width() * 0.22, 0.5, -0.5, -0.5);
            p.setPen(QPen(ui::theme::ink, 1));
            p.setBrush(ui::theme::drawingFill);
            p.drawRoundedRect(body, 2, 2);
            const QRectF lens(r.left() + 0.5, r.center().y() - r.height() * 0.28, r.width() * 0.26,
                              r.height() * 0.56);
            p.setBrush(ui::theme::panel);
            p.drawRect(lens);
            break;
        }
        case Part::Kind::Fixed: {
            p.setPen(Qt::NoPen);
            p.setBrush(ui::theme::accent);
            const double cx = r.center().x();
            p.drawRect(QRectF(cx - 0.75, r.top(), 1.5, r.height() - 3));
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

ProjectionDistanceImage::ProjectionDistanceImage(double wide, double tele)
    : ProjectionDistanceImage(wide, tele, BASE) {}

ProjectionDistanceImage::ProjectionDistanceImage(double wide, double tele, int base) : m_base(base) {
    layoutParts(wide, tele);
}

void ProjectionDistanceImage::paint(QPainter& p, const QWidget& row, std::optional<QColor> ground) {
    // The parts are drawn in turn, each clipped to its own pixels. A table of lenses shows the same
    // few shapes at the same few sizes on every row and every visit, so the bars and the projector
    // icon are kept as pictures on the colour of their row; an earlier part that lies beneath (the
    // range starts on the last column of the bar) is drawn into the picture first, as it lies on
    // the screen. The fixed-focus mark reaches the rule under its row, which is no plain ground, and
    // is always painted.
    p.save();
    p.setClipRect(rect(), Qt::IntersectClip);
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const Part& part = m_parts[i];
        const QRect at = part.m_geometry;
        if (!part.m_visible || at.isEmpty()) {
            continue;
        }
        const QRect own(QPoint(0, 0), at.size());
        p.save();
        p.translate(at.topLeft());
        p.setClipRect(own, Qt::IntersectClip);
        if (!ground || part.m_kind == Part::Kind::Fixed) {
            drawPart(p, part.m_kind, QRectF(own));
            p.restore();
            continue;
        }
        std::optional<ui::PaintCache>& picture = m_pictures[i];
        if (!picture) {
            picture.emplace(*ground, QStringLiteral("PicturePart"));
        } else {
            picture->setGround(*ground);
        }
        // The parts beneath, with where they lie, are part of the picture and of its key.
        std::vector<const Part*> beneath;
        QString key = QString::number(int(part.m_kind));
        for (std::size_t j = 0; j < i; ++j) {
            const Part& under = m_parts[j];
            if (!under.m_visible || !under.m_geometry.intersects(at)) {
                continue;
            }
            beneath.push_back(&under);
            const QRect rel = under.m_geometry.translated(-at.topLeft());
            key += QStringLiteral("|%1@%2,%3,%4,%5")
                       .arg(int(under.m_kind))
                       .arg(rel.x())
                       .arg(rel.y())
                       .arg(rel.width())
                       .arg(rel.height());
        }
        picture->paint(p, row, own, key, [&part, &beneath, own](QPainter& q) {
            for (const Part* under : beneath) {
                q.save();
                q.translate(under->m_geometry.topLeft() - part.m_geometry.topLeft());
                q.setClipRect(QRect(QPoint(0, 0), under->m_geometry.size()));
                drawPart(q, under->m_kind, QRectF(QPoint(0, 0), under->m_geometry.size()));
                q.restore();
            }
            drawPart(q, part.m_kind, QRectF(own));
        });
        p.restore();
    }
    p.restore();
}

void ProjectionDistanceImage::layoutParts(double p, double q) {
    if (!std::isfinite(p) || !std::isfinite(q)) {
        m_barWidth = m_rangeX = m_rangeWidth = m_projectorX = m_fixedX = 0;
        m_squeeze = 1;
        m_parts[0].m_visible = m_parts[1].m_visible = m_parts[3].m_visible = false;
        m_parts[2].m_geometry = QRect(0, iconTop, iconWidth, iconHeight);
        return;
    }
    const double a = m_base * std::max(p, 0.0);
    const double b = m_base * std::max(q, 0.0);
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
    m_squeeze = extent > m_base ? m_base / extent : 1.0;

    m_barWidth = a * m_squeeze;
    m_rangeX = a * m_squeeze;
    m_rangeWidth = zoom ? std::max(b - a, 0.0) * m_squeeze : 0.0;
    m_projectorX = iconX * m_squeeze;
    m_fixedX = a * m_squeeze;

    m_parts[0].m_geometry = pixelRect(0, lineY - barHeight / 2.0, m_barWidth, barHeight);
    m_parts[0].m_visible = m_barWidth > 0;
    m_parts[1].m_geometry = pixelRect(m_rangeX, lineY - rangeHeight / 2.0, m_rangeWidth, rangeHeight);
    m_parts[1].m_visible = zoom && m_rangeWidth > 0;
    m_parts[2].m_geometry = pixelRect(m_projectorX, iconTop, iconWidth * m_squeeze, iconHeight);
    m_parts[3].m_geometry = pixelRect(m_fixedX - markHalfWidth, lineY - 6, 2 * markHalfWidth, 14);
    m_parts[3].m_visible = !zoom;
}

}  // namespace projector::process
