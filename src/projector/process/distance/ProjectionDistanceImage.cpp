#include "projector/process/distance/ProjectionDistanceImage.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "projector/process/distance/ProjectionDistanceTableItem.h"
#include "projector/ui/PaintCache.h"
#include "projector/ui/Theme.h"

namespace projector::ui {

namespace {

constexpr double lineY = 21;  // centre line of the bars
constexpr int barHeight = 4;
constexpr int rangeHeight = 8;
constexpr int iconTop = 3;
constexpr int iconHeight = 12;
constexpr int markHalfWidth = 3;

enum class Part { Bar, Range, Projector, Fixed };

// One drawn part of the picture. A table of lenses shows the same few shapes at the same few sizes
// on every row and every visit, so the bars and the projector icon are kept as pictures on the
// colour of their row (see PaintCache). An earlier part that lies beneath (the range starts on the
// last column of the bar) is drawn into the picture first, as it lies on the screen. The
// fixed-focus mark reaches the rule under its row, which is no plain ground, and is always painted.
class PicturePart : public QWidget {
  public:
    PicturePart(const char* name, Part part, QWidget* parent) : QWidget(parent), m_part(part) {
        setObjectName(QString::fromLatin1(name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const std::optional<QColor> ground = m_part == Part::Fixed ? std::nullopt : rowGround();
        if (!ground) {
            QPainter p(this);
            draw(p);
            return;
        }
        if (!m_picture || m_picture->first != *ground) {
            m_picture.emplace(*ground, PaintCache(*ground, QStringLiteral("PicturePart")));
        }
        // The parts beneath, with where they lie, are part of the picture and of its key.
        std::vector<const PicturePart*> beneath;
        QString key = QString::number(int(m_part));
        for (const QObject* sibling : parent()->children()) {
            if (sibling == this) {
                break;
            }
            const auto* part = dynamic_cast<const PicturePart*>(sibling);
            if (part == nullptr || part->isHidden() || !part->geometry().intersects(geometry())) {
                continue;
            }
            beneath.push_back(part);
            const QRect at = part->geometry().translated(-pos());
            key += QStringLiteral("|%1@%2,%3,%4,%5")
                       .arg(int(part->m_part))
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height());
        }
        m_picture->second.paint(*this, key, [this, &beneath](QPainter& q) {
            for (const PicturePart* part : beneath) {
                q.save();
                q.translate(part->pos() - pos());
                q.setClipRect(part->rect());
                part->draw(q);
                q.restore();
            }
            draw(q);
        });
    }

  private:
    // The opaque colour beneath the part: its row's shade over the table's panel, when the picture
    // sits in a row of the lens table.
    std::optional<QColor> rowGround() const {
        const QWidget* image = parentWidget();
        const auto* row = image == nullptr
                              ? nullptr
                              : qobject_cast<const ProjectionDistanceTableItem*>(image->parentWidget());
        if (row == nullptr) {
            return std::nullopt;
        }
        return row->isShaded() ? ProjectionDistanceTableItem::naColor : theme::panel;
    }

    void draw(QPainter& p) const {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect());
        switch (m_part) {
            case Part::Bar:
                p.setPen(Qt::NoPen);
                p.setBrush(theme::inkSoft);
                p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
                break;
            case Part::Range:
                p.setPen(QPen(theme::accent, 1));
                p.setBrush(theme::accentSoft);
                p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
                break;
            case Part::Projector: {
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
            case Part::Fixed: {
                p.setPen(Qt::NoPen);
                p.setBrush(theme::accent);
                const double cx = r.center().x();
                p.drawRect(QRectF(cx - 0.75, r.top(), 1.5, r.height() - 3));
                p.drawEllipse(QPointF(cx, r.bottom() - 3), 2.6, 2.6);
                break;
            }
        }
    }

    Part m_part;
    std::optional<std::pair<QColor, PaintCache>> m_picture;
};

QRect pixelRect(double x, double y, double w, double h) {
    const int left = static_cast<int>(std::floor(x));
    const int right = static_cast<int>(std::ceil(x + w));
    return QRect(left, static_cast<int>(y), std::max(right - left, 0), static_cast<int>(h));
}

}  // namespace

ProjectionDistanceImage::ProjectionDistanceImage(double wide, double tele, QWidget* parent)
    : ProjectionDistanceImage(wide, tele, BASE, parent) {}

ProjectionDistanceImage::ProjectionDistanceImage(double wide, double tele, int base, QWidget* parent)
    : QWidget(parent),
      m_base(base),
      m_pDImage(new PicturePart("pDImage", Part::Bar, this)),
      m_shiftRange(new PicturePart("shiftRange", Part::Range, this)),
      m_projector(new PicturePart("projector", Part::Projector, this)),
      m_fixed(new PicturePart("fixed", Part::Fixed, this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(base, pictureHeight);
    layoutParts(wide, tele);
}

void ProjectionDistanceImage::layoutParts(double p, double q) {
    if (!std::isfinite(p) || !std::isfinite(q)) {
        m_barWidth = m_rangeX = m_rangeWidth = m_projectorX = m_fixedX = 0;
        m_squeeze = 1;
        m_pDImage->hide();
        m_shiftRange->hide();
        m_fixed->hide();
        m_projector->setGeometry(0, iconTop, iconWidth, iconHeight);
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

    m_pDImage->setGeometry(pixelRect(0, lineY - barHeight / 2.0, m_barWidth, barHeight));
    m_pDImage->setVisible(m_barWidth > 0);
    m_shiftRange->setGeometry(pixelRect(m_rangeX, lineY - rangeHeight / 2.0, m_rangeWidth, rangeHeight));
    m_shiftRange->setVisible(zoom && m_rangeWidth > 0);
    m_projector->setGeometry(pixelRect(m_projectorX, iconTop, iconWidth * m_squeeze, iconHeight));
    m_fixed->setGeometry(pixelRect(m_fixedX - markHalfWidth, lineY - 6, 2 * markHalfWidth, 14));
    m_fixed->setVisible(!zoom);
}

}  // namespace projector::ui
