#pragma once

#include <QString>
#include <QWidget>

namespace projector::shell {

// What the shell shows for a wizard process that has no screen of its own: the process title on a
// quiet panel, so the flow can still be walked through with Next and Back.
class Placeholder : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

  public:
    explicit Placeholder(const QString& title, QWidget* parent = nullptr);

    QString text() const { return m_title; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_title;
};

}  // namespace projector::shell
