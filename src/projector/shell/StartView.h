#pragma once

#include <QWidget>

namespace projector::ui {

// The view after the agreement: what the planner is for, and Start (`startButton`), which enters the
// wizard at "Select How To Use".
class StartView : public QWidget {
    Q_OBJECT

  public:
    explicit StartView(QWidget* parent = nullptr);

  signals:
    void started();

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace projector::ui
