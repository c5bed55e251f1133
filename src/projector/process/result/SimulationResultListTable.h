#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "projector/readout/LensReadout.h"
#include "projector/ui/DragScroll.h"

namespace projector::process {

// The rows of the list, as the read-out gives them: a caption and a value, or the three values of
// a size row.
using ResultListSizes = readout::ResultListSizes;
using ResultListRecord = readout::ResultListRecord;

// The whole result list as one table: the title "Projector Dimensions" and its rows, "Lens" and its
// rows, "Calculation Results" and its rows, stacked without gaps and named by their position ("0"
// is the first title). The table is seen through a window of 821 x 345; a press anywhere on it drags
// the whole table vertically (no inertia) and the thumb `slider` follows on every frame tick. A
// table no taller than the window stays put: no drag, and neither track nor thumb is shown.
class SimulationResultListTable : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimulationResultListTable)

  public:
    static constexpr int windowWidth = 821;
    static constexpr int windowHeight = 345;
    static constexpr int trackGap = 3;
    static constexpr int trackWidth = 12;
    // The titles of the three sections, in their order.
    static const std::array<QString, 3>& sectionTitles();

    SimulationResultListTable(const std::vector<readout::ResultListRecord>& projectorRows,
                              const std::vector<readout::ResultListRecord>& lensRows,
                              const std::vector<readout::ResultListRecord>& calculationRows,
                              QWidget* parent = nullptr);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    QWidget* row(int index) const;
    // The table's height H and its top in the window: 0 down to windowHeight - H.
    int tableHeight() const;
    int tableY() const;
    bool isScrollable() const { return tableHeight() > windowHeight; }
    bool isDragging() const { return m_drag.isDragging(); }
    QWidget* scrollBar() const { return m_scrollBar; }
    QWidget* slider() const { return m_slider; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The wheel, a touchpad and the scrolling keys move the table within the drag limits.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void addTitle(const QString& text);
    void addRecords(const std::vector<readout::ResultListRecord>& records);
    void place(QWidget* row);
    void updateThumb();
    void scrollTo(double y);

    QWidget* m_window;   // clips the table
    QWidget* m_content;  // the table itself, moved inside the window
    QWidget* m_scrollBar;
    QWidget* m_slider;
    std::vector<QWidget*> m_rows;
    int m_bottom = 0;
    ui::DragScroll m_drag{[this] { updateThumb(); }};
};

}  // namespace projector::process
