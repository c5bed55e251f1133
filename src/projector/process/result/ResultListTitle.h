#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace projector::process {

// A section title of the result list ("Projector Dimensions", "Lens", "Calculation Results"): a
// full-width band with the title in `labelTitle`. It takes no pointer input; presses go to the table.
class ResultListTitle : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultListTitle)

  public:
    static constexpr int titleHeight = 34;

    explicit ResultListTitle(QWidget* parent = nullptr);

    QString label() const;
    void setLabel(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* m_labelTitle;
};

}  // namespace projector::process
