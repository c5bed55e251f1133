#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>

namespace projector::ui {

// One lens row of the availability table, 820 x 30, with the cells `lens`, `distance`, `fixedValue`
// and `availableValue`. Its background tells at a glance whether the lens can reach the typed
// position: light grey when it can, light violet when its available text is "NA". A row takes no
// pointer input; presses go to the table.
class AvailableShiftRangeTabelItem : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AvailableShiftRangeTabelItem)
    Q_PROPERTY(QString state READ state)

  public:
    static constexpr int columnWidth = 205;

    AvailableShiftRangeTabelItem(const std::string& lens, const std::string& distance,
                                 const std::string& fixedValue, const std::string& availableValue,
                                 QWidget* parent = nullptr);

    const std::string& lensText() const { return m_lensText; }
    void setLensText(const std::string& text);
    const std::string& distanceText() const { return m_distanceText; }
    void setDistanceText(const std::string& text);
    const std::string& fixedValueText() const { return m_fixedValueText; }
    void setFixedValueText(const std::string& text);
    const std::string& availableValueText() const { return m_availableValueText; }
    // Also repaints the background by the "NA" rule.
    void setAvailableValueText(const std::string& text);

    bool isAvailable() const { return m_availableValueText != "NA"; }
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
};

}  // namespace projector::ui
