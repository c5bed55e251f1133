#pragma once

#include <QPointer>
#include <QWidget>

namespace projector::shell {

// The keyboard focus ring of the window: an accent outline drawn around whichever part holds the
// focus, above everything else and taking no pointer input. One ring serves every part, so the
// painted widgets need no focus look of their own. Inputs one can type into draw their own focused
// border and get no ring.
class FocusRing : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusRing)

  public:
    explicit FocusRing(QWidget* window);

    // Puts the ring around the focused part of the window, or hides it.
    void follow();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> m_target;
};

}  // namespace projector::shell
