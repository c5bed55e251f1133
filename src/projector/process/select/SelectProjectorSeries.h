#pragma once

#include <QWidget>
#include <vector>

namespace projector {
class Main;
}

namespace projector::process {
class SeriesButton;
}

namespace projector::process {

// "Select Projector Series": ten series cards. A press stores the series and reads the catalogue;
// Main shows "Input Basic Data 1" once it has been read. "ZRN-90 Series" is offered for floor
// installation only.
class SelectProjectorSeries : public QWidget {
    Q_OBJECT

  public:
    SelectProjectorSeries(Main& main, QWidget* parent);

    // The series texts in the order of the cards.
    static const std::vector<const char*>& seriesTexts();

    process::SeriesButton* button(const QString& series) const;

  private:
    void choose(process::SeriesButton* button);

    Main& m_main;
    std::vector<process::SeriesButton*> m_buttons;
};

}  // namespace projector::process
