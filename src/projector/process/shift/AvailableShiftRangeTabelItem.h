#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>

namespace projector::process {

// One lens row of the availability table, 820 x 30, with the cells `lens`, `distance`, `fixedValue`
// and `availableValue`. Its background tells at a glance whether the lens can reach the typed
// position: light grey when it can, light violet when it cannot (its available text then reads "NA").
// The read-out says which; the row never reads it back from its text. A row takes no pointer input;
// presses go to the table.
class AvailableShiftRangeTabelItem : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AvailableShiftRangeTabelItem)
    Q_PROPERTY(QString state READ state)

  public:
    // Left edges and widths of the four cells, shared with the headings above the table: the lens
    // column holds the longest lens names in the product's type, and the last 14 pixels of the row
    // stay clear for the scroll track.
    static constexpr int cellCount = 4;
    static constexpr int cellX[cellCount] = {0, 250, 435, 620};
    static constexpr int cellWidth[cellCount] = {250, 185, 185, 186};
    static constexpr int rowWidth = 820;

    AvailableShiftRangeTabelItem(const std::string& lens, const std::string& distance,
                                 const std::string& fixedValue, const std::string& availableValue,
                                 bool available, QWidget* parent = nullptr);

    const std::string& lensText() const { return m_lensText; }
    void setLensText(const std::string& text);
    const std::string& distanceText() const { return m_distanceText; }
    void setDistanceText(const std::string& text);
    const std::string& fixedValueText() const { return m_fixedValueText; }
    void setFixedValueText(const std::string& text);
    const std::string& availableValueText() const { return m_availableValueText; }
    // The available text and whether the lens can be used there; repaints the background.
    void setAvailableValue(const std::string& text, bool available);

    bool isAvailable() const { return m_available; }
    // "available" or "NA".
    QString state() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* m_lens;
    QLabel* m_distance;
    QLabel* m_fixedValue;
    QLabel* m_availableValue;
    std::string m_lensText;
    std::string m_distanceText;
    std::string m_fixedValueText;
    std::string m_availableValueText;
    bool m_available = false;
};

}  // namespace projector::process
