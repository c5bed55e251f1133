#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

class QWheelEvent;

#include "projector/ui/paint/CachedPixmap.h"

namespace projector::ui {

// The track and thumb of a drag-scrolled list (the pickers, the lens tables, the result list).

// The thumb travels inside its track, this far clear of either end.
inline constexpr int scrollTrackInset = 15;

// The thumb's length: the track's travel (its height less both insets) scaled by the visible part of
// the list, window height / content height.
double scrollThumbLength(double trackHeight, double windowHeight, double contentHeight);

// The thumb's top for a list scrolled to `offset`, which runs from 0 (the top) down to `lowest`: the
// top of the travel plus what the thumb leaves of the travel, times offset / lowest.
double scrollThumbY(double trackY, double trackHeight, double thumbLength, double offset, double lowest);

// The new offset, within lowest..0, after a wheel or touchpad event over a dragged list: a touchpad's
// pixels move the content by as many pixels, a wheel moves it notchPx per notch (away from the
// person: the content moves down, towards its start).
double wheelScrolled(const QWheelEvent& event, double offset, double lowest, double notchPx);
// The new offset, within lowest..0, for a scrolling key: Up and Down move by linePx, Page Up and Page
// Down by pagePx, Home and End go to the ends; no value for any other key.
std::optional<double> keyScrolled(int key, double offset, double lowest, double linePx, double pagePx);

// The track, named `scrollBar`, in one of the three looks the lists use.
class ScrollTrack : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollTrack)

  public:
    enum class Look {
        Groove,  // an outlined rounded groove with a chevron in each end cap (the picker)
        Rail,    // a thin rail between the end caps (the lens tables)
        Filled,  // a light filled rounded bar (the result list)
    };

    ScrollTrack(Look look, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Look m_look;
    // The groove sits on the picker's panel.
    paint::CachedPixmap m_groove;
};

// The thumb: an accent bar with corners of `radius`, drawn `sideInset` inside the widget's sides and
// `endInset` inside its ends.
class ScrollThumb : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollThumb)

  public:
    ScrollThumb(const QString& name, double sideInset, double endInset, double radius, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double m_sideInset;
    double m_endInset;
    double m_radius;
};

}  // namespace projector::ui
