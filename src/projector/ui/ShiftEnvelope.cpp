/*
 * Gathers a lens's shift ranges and the image outline into one set of figures, then draws them to
 * scale with a line of text beside the picture. shiftEnvelopeOf fills the shape and ranges, and
 * the caller adds the fixed position and its reach before handing the set to setFigures. The
 * widget only reads the stored set, for its picture and for its state and text. Figures that are
 * not finite mean "not known", and the parts that need them are left out.
 */
#include "projector/ui/ShiftEnvelope.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "projector/sim/Base.h"
#include "projector/sim/CProjector.h"
#include "projector/sim/CScreen.h"
#include "projector/sim/NumberText.h"
#include "projector/ui/Theme.h"

namespace projector::ui {

namespace {

bool finite(double v) {
    return std::isfinite(v);
}

// The smallest and largest of the finite values; false when there is none.
bool extent(std::initializer_list<double> values, double& low, double& high) {
    // Until a finite value is met, low and high keep what the caller put there. The first one sets
    // both, so the starting contents never enter the result.
    bool any = false;
    for (double v : values) {
        if (finite(v)) {
            low = any ? std::min(low, v) : v;
            high = any ? std::max(high, v) : v;
            any = true;
        }
    }
    return any;
}

}  // namespace

ShiftEnvelopeFigures shiftEnvelopeOf(const sim::CProjector& p, const sim::CScreen& screen, int id,
                                     const std::string& unit, bool floor, bool fromImageCentre) {
    ShiftEnvelopeFigures f;
    f.lens = QString::fromStdString(p.getLensModel(id));
    f.hasShift = p.getEnableLensShift(id);
    f.rectangle = p.getIsImageTetragon(id);
    f.upward = floor;
    const double h = screen.getPanelImageSize(unit, "H", false);
    const double w = screen.getPanelImageSize(unit, "W", false);
    const double centre =
        fromImageCentre ? 0.0 : (floor ? p.getFloorCenterOfScreen(unit) : p.getCeilingCenterOfScreen(unit));
    // With a centre at 1.5 and a height of 2 the edges lie at 0.5 and 2.5. Measured from the image
    // centre they are -1 and 1.
    f.imageNear = centre - h / 2;
    f.imageFar = centre + h / 2;
    f.imageHalfWidth = w / 2;
    f.vLow = p.getVerticalLensShift(id, unit, "MIN");
    f.vHigh = p.getVerticalLensShift(id, unit, "MAX");
    f.hLow = p.getHorizontalLensShift(id, unit, "MIN");
    f.hHigh = p.getHorizontalLensShift(id, unit, "MAX");
    // A rhombus is widest where the lens sits without vertical shift.
    const double initial = p.getInitialVerticalPosition(id, unit);
    // A position outside the range, or one that is NaN, fails the comparison and the middle of the
    // range is used.
    f.vWidest = f.vLow <= initial && initial <= f.vHigh ? initial : (f.vLow + f.vHigh) / 2;
    return f;
}

double shiftHeadroom(double value, double low, double high, const std::string& unit) {
    // Written as a negated test so that a NaN value or limit also ends here.
    if (!(low <= value && value <= high)) {
        return ShiftEnvelopeFigures::none;
    }
    // Both ends and the value carry the unit's places, so the nearest rounding gives the exact step.
    return sim::Base::Round(std::min(value - low, high - value),
                            static_cast<unsigned int>(std::max(0, sim::Base::decimal_place(unit))));
}

// Kept as a picture on the screen's ground: it changes only with the figures.
ShiftEnvelope::ShiftEnvelope(QWidget* parent) : QWidget(parent), m_picture(theme::ground) {
    setObjectName(QStringLiteral("shiftEnvelope"));
    setFixedSize(envelopeWidth, envelopeHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShiftEnvelope::setFigures(const ShiftEnvelopeFigures& figures) {
    m_figures = figures;
    // The number is the key of the kept picture. Without a new one the next paint could show the
    // old figures.
    ++m_version;
    update();
}

QString ShiftEnvelope::state() const {
    if (m_figures.lens.isEmpty()) {
        return QStringLiteral("none");
    }
    if (m_figures.fixed == ShiftEnvelopeFigures::Fixed::None) {
        return m_figures.lens + QStringLiteral(": no fixed position");
    }
    return m_figures.lens +
           (m_figures.reachable ? QStringLiteral(": reachable") : QStringLiteral(": out of reach"));
}

QString ShiftEnvelope::text() const {
    const ShiftEnvelopeFigures& f = m_figures;
    if (f.lens.isEmpty()) {
        return {};
    }
    // Lenses without shift are answered first, so the headroom is never worded for them, even when
    // the fixed position is reachable.
    if (!f.hasShift) {
        return f.fixed != ShiftEnvelopeFigures::Fixed::None && !f.reachable
                   ? QStringLiteral("No lens shift: out of reach at this position")
                   : QStringLiteral("No lens shift: the lens stays at its one position");
    }
    if (f.fixed == ShiftEnvelopeFigures::Fixed::None) {
        return QStringLiteral("Where the lens centre can go by lens shift");
    }
    if (!f.reachable) {
        return QStringLiteral("Out of reach at this position");
    }
    // Reachable with no headroom given: say so without a number.
    if (!finite(f.headroom)) {
        return QStringLiteral("Within reach");
    }
    return QString::fromStdString(sim::numberText(f.headroom) + f.unitText) +
           QStringLiteral(" to the nearest shift limit");
}

void ShiftEnvelope::paintEvent(QPaintEvent*) {
    m_picture.paint(*this, QString::number(m_version), [this](QPainter& p) { draw(p); });
}

void ShiftEnvelope::draw(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const ShiftEnvelopeFigures& f = m_figures;
    const QRectF frame(0.5, 0.5, pictureWidth - 1, envelopeHeight - 1);
    p.setPen(QPen(theme::panelEdge, 1));
    p.setBrush(theme::panel);
    p.drawRoundedRect(frame, 4, 4);
    if (f.lens.isEmpty()) {
        return;
    }

    // One scale for both axes, so the picture keeps the image's proportions.
    const QRectF inner = frame.adjusted(5, 4, -5, -4);
    double xLow = 0;
    double xHigh = 0;
    double yLow = 0;
    double yHigh = 0;
    // Each axis needs at least one finite value. Otherwise only the frame and the text are drawn.
    const bool drawable = extent({-f.imageHalfWidth, f.imageHalfWidth, f.hLow, f.hHigh}, xLow, xHigh) &&
                          extent({f.imageNear, f.imageFar, f.vLow, f.vHigh}, yLow, yHigh);
    if (drawable) {
        // The tighter axis decides: in the 81 by 37 pixel inner area, figures spanning 2 by 1
        // allow 40.5 and 37 pixels per unit, so 37 is taken. The tiny floor avoids a division by
        // zero when all values on an axis coincide.
        const double k = std::min(inner.width() / std::max(xHigh - xLow, 1e-9),
                                  inner.height() / std::max(yHigh - yLow, 1e-9));
        // Widget y grows downward, so positions that count upward are mirrored.
        const double dir = f.upward ? -1 : 1;
        const auto at = [&](double h, double v) {
            return QPointF(inner.center().x() + (h - (xLow + xHigh) / 2) * k,
                           inner.center().y() + (v - (yLow + yHigh) / 2) * k * dir);
        };
        if (finite(f.imageNear) && finite(f.imageFar) && finite(f.imageHalfWidth)) {
            p.setPen(QPen(theme::ink, 0.8));
            p.setBrush(theme::imageFill);
            // Mirroring swaps top and bottom, which gives the rectangle a negative height until it
            // is normalized.
            p.drawRect(
                QRectF(at(-f.imageHalfWidth, f.imageNear), at(f.imageHalfWidth, f.imageFar)).normalized());
        }
        QColor area = theme::accent;
        area.setAlpha(55);
        p.setPen(QPen(theme::accent, 1));
        p.setBrush(area);
        if (f.hasShift && finite(f.vLow) && finite(f.vHigh) && finite(f.hLow) && finite(f.hHigh)) {
            if (f.rectangle) {
                p.drawRect(QRectF(at(f.hLow, f.vLow), at(f.hHigh, f.vHigh)).normalized());
            } else {
                // The upper and lower corners sit on the image's centre line and the side corners
                // at the widest height, so the shape is lopsided when that height is not the
                // middle.
                p.drawPolygon(
                    QPolygonF{at(0, f.vLow), at(f.hHigh, f.vWidest), at(0, f.vHigh), at(f.hLow, f.vWidest)});
            }
        } else if (finite(f.vLow)) {
            // Without shift, or with a limit missing, the lens is a dot on the centre line at its
            // lowest vertical position.
            p.setBrush(theme::accent);
            p.drawEllipse(at(0, f.vLow), 2.5, 2.5);
        }

        // The fixed position across the picture, and the part of it the lens centre can reach.
        if (f.fixed != ShiftEnvelopeFigures::Fixed::None && finite(f.value)) {
            const bool across = f.fixed == ShiftEnvelopeFigures::Fixed::Vertical;
            QPen line(f.reachable ? theme::inkSoft : theme::naViolet.darker(160), 1, Qt::DashLine);
            // Dash lengths count in pen widths, here 3 pixels drawn and 2 left open.
            line.setDashPattern({3, 2});
            p.setPen(line);
            const QPointF c = across ? at(0, f.value) : at(f.value, 0);
            p.save();
            // The fixed position takes no part in the scale and may fall outside the picture, so
            // its line is clipped. The clip is undone before the reachable part is drawn.
            p.setClipRect(inner);
            if (across) {
                p.drawLine(QPointF(inner.left(), c.y()), QPointF(inner.right(), c.y()));
            } else {
                p.drawLine(QPointF(c.x(), inner.top()), QPointF(c.x(), inner.bottom()));
            }
            p.restore();
            if (f.reachable && finite(f.reachLow) && finite(f.reachHigh)) {
                // The reach runs along the line: sideways for a fixed vertical position, up and
                // down for a fixed horizontal one.
                const QPointF a = across ? at(f.reachLow, f.value) : at(f.value, f.reachLow);
                const QPointF b = across ? at(f.reachHigh, f.value) : at(f.value, f.reachHigh);
                p.setPen(QPen(theme::accent, 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(a, b);
            }
        }
    }

    const double textX = pictureWidth + 10;
    p.setPen(theme::ink);
    p.setFont(theme::font(theme::smallSize, true));
    const QRectF nameBox(textX, 3, width() - textX, 20);
    p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(f.lens, Qt::ElideRight, static_cast<int>(nameBox.width())));
    // The stronger ink is kept for a fixed position that is out of reach.
    p.setPen(f.reachable || f.fixed == ShiftEnvelopeFigures::Fixed::None ? theme::inkSoft : theme::ink);
    p.setFont(theme::font(theme::smallSize));
    p.drawText(QRectF(textX, 23, width() - textX, 20), Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace projector::ui
