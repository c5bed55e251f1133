#pragma once

#include <QWidget>

namespace projector::shell {

// The view after the agreement: what the planner is for, Start (`startButton`), which enters the
// wizard at "Select How To Use", About (`aboutButton`), which shows the about view, and "Find a
// projector…" (`findButton`), which shows the finder.
class StartView : public QWidget {
    Q_OBJECT

  public:
    explicit StartView(QWidget* parent = nullptr);

  signals:
    void started();
    void aboutRequested();
    void finderRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace projector::shell
