#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace projector::process {

// A size row of the result list: a caption and the diagonal, width and height of the screen or of
// the projected image, each under a small heading. The values are filled when the row is shown.
class ResultListSizeTable : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultListSizeTable)

  public:
    static constexpr int rowHeight = 50;
    static constexpr int columnX = 330;  // the three value columns start here
    static constexpr int columnWidth = 163;

    ResultListSizeTable(const QString& caption, const QString& diagonal, const QString& width,
                        const QString& height, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_diagonal;
    QString m_width;
    QString m_height;
    QLabel* m_labelText;
    QLabel* m_diagonalSize;
    QLabel* m_widthSize;
    QLabel* m_heightSize;
};

}  // namespace projector::process
