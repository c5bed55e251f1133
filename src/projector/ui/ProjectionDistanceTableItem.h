#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>

namespace projector::ui {

// One lens row of the projection distance table, 820 x 30: the distance picture at the left, then
// the cells `lens`, `distance`, `verticalShift` and `horizontalShift`. A lens that cannot be used for
// the screen (its distance reads "NA" when the row is built) is shaded light violet for as long as
// the row lives; later edits rewrite only the three value texts. A row takes no pointer input.
class ProjectionDistanceTableItem : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectionDistanceTableItem)
    Q_PROPERTY(QString state READ state)

  public:
    static const QColor naColor;

    // Columns, shared with the headings above the table.
    static constexpr int lensX = 200, lensWidth = 120;
    static constexpr int distanceX = 320, distanceWidth = 200;
    static constexpr int verticalX = 520, verticalWidth = 150;
    static constexpr int horizontalX = 670, horizontalWidth = 150;

    // The row takes the picture as its child.
    ProjectionDistanceTableItem(QWidget* image, const std::string& distance, const std::string& lens,
                                const std::string& vertical, const std::string& horizontal,
                                QWidget* parent = nullptr);

    const std::string& distanceText() const { return _distanceText; }
    void setDistanceText(const std::string& text);
    const std::string& verticalShiftText() const { return _verticalShiftText; }
    void setVerticalShiftText(const std::string& text);
    const std::string& horizontalShiftText() const { return _horizontalShiftText; }
    void setHorizontalShiftText(const std::string& text);

    bool isShaded() const { return m_shaded; }
    // "NA" for a shaded row, "usable" otherwise.
    QString state() const;
    QWidget* image() const { return m_image; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* m_image;
    QLabel* m_distance;
    QLabel* m_lens;
    QLabel* m_verticalShift;
    QLabel* m_horizontalShift;
    std::string _distanceText;
    std::string _verticalShiftText;
    std::string _horizontalShiftText;
    bool m_shaded;
};

}  // namespace projector::ui
