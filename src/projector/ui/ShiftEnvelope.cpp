/*
 * Draws a small diagram of an image and the lens shift range around it, with the lens name and a
 * line of text to its right. setFigures stores the figures and raises a version number; paintEvent
 * hands that number to the cached picture together with draw, which does the painting. The layers
 * go from back to front: frame, image, shift area, fixed position, text. state and text read the
 * same stored figures, so they agree with the latest call.
 */
#include "projector/ui/ShiftEnvelope.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "projector/theme/Theme.h"

namespace projector::ui {

namespace {

bool finite(double v) {
    return std::isfinite(v);
}

// The smallest and largest of the finite values; false when there is none.
bool extent(std::initializer_list<double> values, double& low, double& high) {
    bool any = false;
    for (double v : values) {
        if (finite(v)) {
            // The first finite value seeds both ends, so what low and high held before does not
            // count. Without a finite value they are left unchanged.
            low = any ? std::min(low, v) : v;
            high = any ? std::max(high, v) : v;
            any = true;
        }
    }
    return any;
}

}  // namespace

// Kept as a picture on the screen's ground: it changes only with the figures.
ShiftEnvelope::ShiftEnvelope(QWidget* parent) : QWidget(parent), m_picture(theme::ground) {
    setObjectName(QStringLiteral("shiftEnvelope"));
    setFixedSize(envelopeWidth, envelopeHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShiftEnvelope::setFigures(const readout::ShiftEnvelopeFigures& figures) {
    m_figures = figures;
    // The version rises even when the new figures equal the old ones. It is the key paintEvent
    // gives the picture, so it must change before the repaint.
    ++m_version;
    update();
}

QString ShiftEnvelope::state() const {
    const QString lens = QString::fromStdString(m_figures.lens);
    if (lens.isEmpty()) {
        return QStringLiteral("none");
    }
    // `reachable` is consulted only once a fixed position is known to exist.
    if (!m_figures.fixed) {
        return lens + QStringLiteral(": no fixed position");
    }
    return lens + (m_figures.reachable ? QStringLiteral(": reachable") : QStringLiteral(": out of reach"));
}

QString ShiftEnvelope::text() const {
    return QString::fromStdString(m_figures.text);
}

void ShiftEnvelope::paintEvent(QPaintEvent*) {
    m_picture.paint(*this, QString::number(m_version), [this](QPainter& p) { draw(p); });
}

void ShiftEnvelope::draw(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const readout::ShiftEnvelopeFigures& f = m_figures;
    const QRectF frame(0.5, 0.5, pictureWidth - 1, envelopeHeight - 1);
    p.setPen(QPen(theme::panelEdge, 1));
    p.setBrush(theme::panel);
    p.drawRoundedRect(frame, 4, 4);
    // Without a lens only the empty frame is drawn.
    if (f.lens.empty()) {
        return;
    }

    // One scale for both axes, so the picture keeps the image's proportions.
    const QRectF inner = frame.adjusted(5, 4, -5, -4);
    double xLow = 0;
    double xHigh = 0;
    double yLow = 0;
    double yHigh = 0;
    // Values that are not finite are skipped, so one missing bound does not stop the drawing; that
    // takes an axis with no finite value at all. The fixed position is not part of the range and
    // may fall outside it.
    const bool drawable = extent({-f.imageHalfWidth, f.imageHalfWidth, f.hLow, f.hHigh}, xLow, xHigh) &&
                          extent({f.imageNear, f.imageFar, f.vLow, f.vHigh}, yLow, yHigh);
    if (drawable) {
        // The tighter axis sets the scale: an inner box of 100 by 60 with ranges of 4 by 2 gives
        // min(25, 30) = 25. The 1e-9 floor avoids dividing by zero when a range collapses to one
        // value.
        const double k = std::min(inner.width() / std::max(xHigh - xLow, 1e-9),
                                  inner.height() / std::max(yHigh - yLow, 1e-9));
        // Widget y grows downwards, so -1 puts larger v values higher up.
        const double dir = f.upward ? -1 : 1;
        const auto at = [&](double h, double v) {
            // The middle of both ranges lands on the centre of the box. With k = 25, v from 0 to 2
            // and `upward` set, v = 2 is drawn 25 px above the centre.
            return QPointF(inner.center().x() + (h - (xLow + xHigh) / 2) * k,
                           inner.center().y() + (v - (yLow + yHigh) / 2) * k * dir);
        };
        if (finite(f.imageNear) && finite(f.imageFar) && finite(f.imageHalfWidth)) {
            p.setPen(QPen(theme::ink, 0.8));
            p.setBrush(theme::imageFill);
            // With `upward` set the second corner can lie above the first, giving a negative
            // height; normalized() puts the corners in order.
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
                // A diamond with its lower and upper v limits at h = 0 and its side corners at the
                // height vWidest.
                p.drawPolygon(
                    QPolygonF{at(0, f.vLow), at(f.hHigh, f.vWidest), at(0, f.vHigh), at(f.hLow, f.vWidest)});
            }
        } else if (finite(f.vLow)) {
            // Without a complete shift area, vLow alone is marked as a dot on the centre line.
            p.setBrush(theme::accent);
            p.drawEllipse(at(0, f.vLow), 2.5, 2.5);
        }

        // The fixed position across the picture, and the part of it the lens centre can reach.
        if (f.fixed && finite(f.value)) {
            // A fixed vertical value holds v constant, so its line runs horizontally; a fixed
            // horizontal value gives a vertical line.
            const bool across = *f.fixed == readout::FixedAxis::Vertical;
            QPen line(f.reachable ? theme::inkSoft : theme::naViolet.darker(160), 1, Qt::DashLine);
            line.setDashPattern({3, 2});
            p.setPen(line);
            const QPointF c = across ? at(0, f.value) : at(f.value, 0);
            p.save();
            // The line's value took no part in the scale, so it can lie outside the box; the clip
            // then hides it. save and restore keep the clip from affecting the text drawn later.
            p.setClipRect(inner);
            if (across) {
                p.drawLine(QPointF(inner.left(), c.y()), QPointF(inner.right(), c.y()));
            } else {
                p.drawLine(QPointF(c.x(), inner.top()), QPointF(c.x(), inner.bottom()));
            }
            p.restore();
            if (f.reachable && finite(f.reachLow) && finite(f.reachHigh)) {
                const QPointF a = across ? at(f.reachLow, f.value) : at(f.value, f.reachLow);
                const QPointF b = across ? at(f.reachHigh, f.value) : at(f.value, f.reachHigh);
                // Drawn after the dashed line so that the thick reachable stretch covers it.
                p.setPen(QPen(theme::accent, 3, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(a, b);
            }
        }
    }

    // The text does not depend on `drawable`, so a lens with no figures to scale by still shows
    // its name and message.
    const double textX = pictureWidth + 10;
    p.setPen(theme::ink);
    p.setFont(theme::font(theme::smallSize, true));
    const QRectF nameBox(textX, 3, width() - textX, 20);
    p.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(QString::fromStdString(f.lens), Qt::ElideRight,
                                          static_cast<int>(nameBox.width())));
    // The message takes the stronger ink only when there is a fixed position and it is out of
    // reach.
    p.setPen(f.reachable || !f.fixed ? theme::inkSoft : theme::ink);
    p.setFont(theme::font(theme::smallSize));
    p.drawText(QRectF(textX, 23, width() - textX, 20), Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace projector::ui
