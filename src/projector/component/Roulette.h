#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

#include "projector/catalogue/Entry.h"
#include "projector/component/event/RouletteEvent.h"
#include "projector/theme/Theme.h"
#include "projector/ui/DragScroll.h"
#include "projector/ui/ScrollTrack.h"

namespace projector::component {

class RouletteItem;

// The vertical list picker of the basic data and result screens: rows of equal height, one of them
// highlighted, dragged (no inertia, no snapping) when the list is longer than the rows shown, with a
// scroll bar and thumb then. A selection is reported as `selected` with the row's id, index and label.
//
// Coordinates are those of the rows' area (width x height); the widget itself also holds the
// background panel 7 pixels around it, so its frame starts at (-7, -7) of the rows' area.
class Roulette : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Roulette)

  public:
    static constexpr int backMargin = 7;       // background beyond the rows on every side
    static constexpr int scrollBarWidth = 12;  // track and thumb width

    // rowCount is only stored; init's `most` decides how many rows are shown.
    Roulette(const QString& type, double width, double height, int rowCount = 5, QWidget* parent = nullptr);
    ~Roulette() override;

    // Throws the old rows away, fills the picker and shows the entry at `selected` chosen, without
    // reporting it. An empty list shows nothing.
    void init(const catalogue::EntryList& list, int selected, int most = 5);
    // Places the rows' area at (x, y) of the parent.
    void move(double x = 0, double y = 0);
    // Stores the size and redraws the clip; rows are not laid out again.
    void setSize(double width, double height);
    int length() const { return m_length; }
    void setLength(int length) { m_length = length; }

    // --- read-outs of the layout arithmetic ---
    const QString& type() const { return m_type; }
    int rowCount() const { return m_rowCount; }
    int selectedIndex() const { return m_selectedIndex; }
    int rowHeight() const { return m_rowHeight; }
    double scrollY() const { return m_scrollY; }      // the row list's y, 0 down to lowestScroll()
    double lowestScroll() const { return m_lowest; }  // height - entries x row height
    bool isScrollable() const { return m_scrollable; }
    double thumbY() const { return m_thumbY; }
    double thumbLength() const { return m_thumbLength; }
    double backgroundWidth() const { return m_backWidth; }
    double per() const { return m_per; }
    RouletteItem* item(int index) const;
    bool isDragging() const { return m_drag.isDragging(); }

    // Selects the row at index as a click on it would, first scrolling it into view; an index
    // outside the list is held to its ends. The keys, the wheel-free paths and assistive technology
    // select through here.
    void chooseRow(int index);
    // The row highlighted last (-1 before any).
    int currentIndex() const { return m_currentIndex; }

    // Row pointer input, forwarded by the rows.
    void rowPressed(RouletteItem& row, QPoint globalPos);
    void rowMoved(QPoint globalPos);
    void rowReleased(RouletteItem& row, QPoint globalPos, bool overRow);

  signals:
    void selected(const projector::component::RouletteEvent& event);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Up, Down, Page Up, Page Down, Home, End, and type-ahead on the labels; Space and Enter click
    // the highlighted row.
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel and a touchpad scroll the rows within the drag limits; nothing is selected.
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Shows the row at index chosen and, when report is set, reports it.
    void select(int index, bool report = true);
    void setScrollY(double y);
    void updateThumb();
    void layoutFrame();

    QString m_type;
    double m_width;
    double m_height;
    int m_rowCount;
    int m_selectedIndex = 0;
    int m_currentIndex = -1;
    QString m_typeAhead;
    qint64 m_typeAheadAtMs = 0;
    int m_length = 0;
    int m_rowHeight = 0;
    double m_scrollY = 0;
    double m_lowest = 0;
    bool m_scrollable = false;
    double m_per = 1;
    double m_thumbLength = 0;
    double m_thumbY = ui::scrollTrackInset;
    double m_backWidth = 0;

    // Drag state, from a press to its release.
    bool m_clickEventFlag = true;
    ui::DragScroll m_drag{[this] { updateThumb(); }};
    int m_generation = 0;  // bumped by every init

    QWidget* m_targetMask;  // clips the row list to width x height
    QWidget* m_target;      // the row list
    QWidget* m_scrollBar;
    QWidget* m_sliderCursol;
    std::vector<RouletteItem*> m_itemVectot;
};

}  // namespace projector::component
