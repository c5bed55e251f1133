#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "projector/readout/LensReadout.h"

namespace projector::process {

class DimentionTable;

// The window over the whole application that lists the screen's and the image's diagonal, width and
// height in the three units. It fades in and out as a still picture of itself ("fadePicture"), so
// the live window never paints half-transparent; a click anywhere on it closes it.
class DimensionWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DimensionWindow)

  public:
    static constexpr int fadeMs = 500;
    static constexpr int tableX = 20;
    static constexpr double tableY = 147.5;

    // Builds the window from the read-out's rows of the screen's current sizes as a hidden child of
    // appWindow.
    DimensionWindow(const std::array<readout::DimensionRowTexts, 3>& rows, QWidget* appWindow);

    // Builds a window and fades it in over appWindow.
    static DimensionWindow* open(const std::array<readout::DimensionRowTexts, 3>& rows, QWidget* appWindow);
    // True while the topmost element of appWindow is a fade picture: a fade is running.
    static bool isFading(const QWidget* appWindow);

    // Fades the window out and drops it.
    void closeWindow();
    DimentionTable* table() const { return m_table; }

  protected:
    // While the window is up it holds the keyboard: Escape, Enter and Space close it, Tab stays on
    // it, and the application's shortcuts (Next, Back) wait until it is gone, as the veil keeps the
    // pointer from the controls beneath.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The window drawn into a transparent 854 x 480 picture at the window's pixel ratio.
    QImage picture();
    // A fade of a still picture over appWindow from one opacity to another; onStart runs when the
    // animation starts, onEnd after the picture is gone.
    static void fade(QWidget* appWindow, const QImage& picture, double from, double to,
                     const std::function<void()>& onStart, const std::function<void()>& onEnd);

    DimentionTable* m_table;
    QPointer<QWidget> m_focusBefore;  // the part that held the focus when the window opened
    bool m_pressed = false;
    bool m_closing = false;
};

}  // namespace projector::process
