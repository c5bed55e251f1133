#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "projector/process/distance/ProjectionDistanceImage.h"

namespace projector::process {

// One lens row of the projection distance table, 820 x 30: the distance picture at the left, then
// the cells `lens`, `distance`, `verticalShift` and `horizontalShift`. A lens that cannot serve the
// screen (the read-out says so when the row is built; its texts read "NA") is shaded light violet for
// as long as the row lives; later edits rewrite only the three value texts. A row takes no pointer
// input.
class ProjectionDistanceTableItem : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectionDistanceTableItem)
    Q_PROPERTY(QString state READ state)

  public:
    static const QColor naColor;

    // Where the cells sit in the row, shared with the headings above the table. The picture takes
    // the first 200 pixels; the last 14 stay clear for the scroll track.
    struct Columns {
        int lensX, lensWidth;
        int distanceX, distanceWidth;
        int verticalX, verticalWidth;
        int horizontalX, horizontalWidth;
    };
    // Room for the longest lens names in the product's type.
    static constexpr Columns standardColumns{200, 236, 436, 124, 560, 123, 683, 123};
    // For models whose distance heading is the long two-line text (rear surface of the projector):
    // their lens names are short and their shift columns read "NA".
    static constexpr Columns rearSurfaceColumns{200, 180, 380, 200, 580, 113, 693, 113};

    // Makes the row's picture in the row (an empty function: no picture).
    using MakeImage = std::function<ProjectionDistanceImage*(QWidget* row)>;

    ProjectionDistanceTableItem(const MakeImage& image, const std::string& distance, const std::string& lens,
                                const std::string& vertical, const std::string& horizontal, bool serves,
                                const Columns& columns = standardColumns, QWidget* parent = nullptr);

    const std::string& distanceText() const { return _distanceText; }
    void setDistanceText(const std::string& text);
    const std::string& verticalShiftText() const { return _verticalShiftText; }
    void setVerticalShiftText(const std::string& text);
    const std::string& horizontalShiftText() const { return _horizontalShiftText; }
    void setHorizontalShiftText(const std::string& text);

    bool isShaded() const { return m_shaded; }
    // "NA" for a shaded row, "usable" otherwise.
    QString state() const;
    const ProjectionDistanceImage* image() const { return m_image; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ProjectionDistanceImage* m_image = nullptr;
    QLabel* m_distance;
    QLabel* m_lens;
    QLabel* m_verticalShift;
    QLabel* m_horizontalShift;
    std::string _distanceText;
    std::string _verticalShiftText;
    std::string _horizontalShiftText;
    bool m_shaded;
};

}  // namespace projector::process
