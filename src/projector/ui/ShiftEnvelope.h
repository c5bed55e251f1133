#pragma once

#include <QString>
#include <QWidget>
#include <limits>
#include <string>

#include "projector/ui/paint/CachedPixmap.h"

namespace projector::sim {
class CProjector;
class CScreen;
}  // namespace projector::sim

namespace projector::ui {

// What the shift envelope shows for one lens, all in one unit and taken from the same figures the
// table or the result shows. Vertical positions count away from the ceiling (floor), or from the
// image centre for the models that measure the lens so; sideways positions from the image's centre
// line, right positive.
struct ShiftEnvelopeFigures {
    static constexpr double none = std::numeric_limits<double>::quiet_NaN();
    enum class Fixed { None, Vertical, Horizontal };

    QString lens;             // the lens's name; empty: no lens to show
    bool hasShift = false;    // a lens without shift sits at one point
    bool rectangle = false;   // the shift area is a rectangle, else a rhombus
    bool upward = false;      // positions grow upward on the picture (floor installation)
    double imageNear = none;  // the image's outline: its two vertical edges and its half width
    double imageFar = none;
    double imageHalfWidth = none;
    double vLow = none;  // the lens centre's vertical range, and where its sideways play is widest
    double vHigh = none;
    double vWidest = none;
    double hLow = none;  // the lens centre's sideways range
    double hHigh = none;

    Fixed fixed = Fixed::None;
    double value = none;     // the fixed position
    bool reachable = false;  // the lens can take it
    double reachLow = none;  // the part of the fixed line the lens centre can reach
    double reachHigh = none;
    double headroom = none;  // how far the fixed position is from the nearest shift limit
    std::string unitText;    // " m", " inch", " feet"
};

// The shape and ranges of a lens's shift area and the image outline, from the projector's figures in
// `unit`; the caller adds the unit's text, the fixed position and what is reachable on it.
ShiftEnvelopeFigures shiftEnvelopeOf(const sim::CProjector& projector, const sim::CScreen& screen, int id,
                                     const std::string& unit, bool floor, bool fromImageCentre);

// The headroom of a fixed position inside [low, high], rounded to the unit's places; NaN outside.
double shiftHeadroom(double value, double low, double high, const std::string& unit);

// A small picture of the image outline with the region the lens centre can reach by lens shift (a
// rectangle or a rhombus), the fixed position as a line across it and the reachable part of that
// line highlighted, with the lens's name and its headroom beside it. The fixed-position panels show
// it for the row pointed at (or the first available lens), the result screen for the chosen lens.
// `state` reads "<lens>: reachable", "<lens>: out of reach", "<lens>: no fixed position" or "none";
// `text` is the line beside the picture.
class ShiftEnvelope : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShiftEnvelope)
    Q_PROPERTY(QString state READ state)
    Q_PROPERTY(QString text READ text)

  public:
    static constexpr int envelopeWidth = 430;
    static constexpr int envelopeHeight = 46;
    static constexpr int pictureWidth = 92;

    explicit ShiftEnvelope(QWidget* parent);

    void setFigures(const ShiftEnvelopeFigures& figures);
    const ShiftEnvelopeFigures& figures() const { return m_figures; }
    QString state() const;
    QString text() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void draw(QPainter& p) const;

    ShiftEnvelopeFigures m_figures;
    paint::CachedPixmap m_picture;
    int m_version = 0;  // counts the figures set, so the kept picture follows them
};

}  // namespace projector::ui
