#include "projector/process/select/SelectProjectorSeries.h"

#include "Main.h"
#include "projector/process/select/ScreenPrompt.h"
#include "projector/process/select/SeriesButton.h"
#include "projector/theme/Theme.h"
#include "projector/ui/TableLook.h"

namespace projector::process {

namespace {
constexpr int columns = 5;
constexpr int cardWidth = 150;
constexpr int cardHeight = 136;
constexpr int gapX = 12;
constexpr int gapY = 16;
constexpr int gridTop = 120;
}  // namespace

const std::vector<const char*>& SelectProjectorSeries::seriesTexts() {
    return Main::seriesNames();
}

SelectProjectorSeries::SelectProjectorSeries(Main& main, QWidget* parent) : QWidget(parent), m_main(main) {
    setFixedSize(theme::windowWidth, theme::windowHeight);

    QLabel* prompt = process::makeScreenPrompt(QStringLiteral("Choose the projector series."), this);
    // A catalogue that cannot be read is said in place of the prompt; Back and another press on a
    // series stay open, so the person can put the file right and try again.
    QLabel* problem = ui::makeNotice(QStringLiteral("catalogueMessage"), QString(), this);
    problem->setWordWrap(true);
    problem->setGeometry(24, 62, theme::windowWidth - 48, 52);
    problem->hide();
    connect(&m_main, &Main::catalogueRead, this, [this, prompt, problem](bool ok) {
        problem->setText(m_main.catalogueProblem());
        problem->setVisible(!ok);
        prompt->setVisible(ok);
    });

    const int left = (theme::windowWidth - columns * cardWidth - (columns - 1) * gapX) / 2;
    int index = 0;
    for (const char* series : seriesTexts()) {
        auto* button = new process::SeriesButton(QString::fromUtf8(series), this);
        const int column = index % columns;
        const int row = index / columns;
        button->setGeometry(left + column * (cardWidth + gapX), gridTop + row * (cardHeight + gapY),
                            cardWidth, cardHeight);
        connect(button, &QAbstractButton::clicked, this, [this, button] { choose(button); });
        m_buttons.push_back(button);
        ++index;
    }

    this->button(QStringLiteral("ZRN-40 Series"))->useOffLook();
    this->button(QStringLiteral("ZRN-50 Series"))->useOffLook();
    for (process::SeriesButton* b : m_buttons) {
        if (!m_main.offersSeries(b->series().toStdString())) {
            b->useSecondLook();
        }
    }
}

process::SeriesButton* SelectProjectorSeries::button(const QString& series) const {
    for (process::SeriesButton* b : m_buttons) {
        if (b->series() == series) {
            return b;
        }
    }
    return nullptr;
}

void SelectProjectorSeries::choose(process::SeriesButton* button) {
    // The installation may have changed since the screen was drawn; Main decides by the state at
    // this moment.
    m_main.chooseSeries(button->series().toStdString());
}

}  // namespace projector::process
