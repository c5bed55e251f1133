#include "projector/process/result/ResultView.h"

#include <QPainter>
#include <utility>

#include "projector/theme/Theme.h"

namespace projector::process {

namespace {

// Each field and what it measures, which is how a screen reader names its value on the option view
// (the drawing shows it by where the value stands); on the result views a value is named by the
// caption drawn beside it.
constexpr std::pair<const char*, const char*> fields[] = {
    {"ceilingToTopOfImage", ""},
    {"ceilingToCenterOfImage", ""},
    {"ceilingToCenterOfLens", ""},
    {"projectionDistance", ""},
    {"centerOfImageToCenterOfLens", ""},
    {"centerDistance", ""},
    {"projectorInfo01", "Bottom to lens centre"},
    {"projectorInfo02", "Mount hole to lens front"},
    {"projectorInfo03", "Mount hole to lens centre"},
    {"projectorInfo04", "Lens front to cabinet front"},
    {"projectorInfo05", "Mount bracket"},
    {"projectorInfo06", "Side to lens centre"},
    {"txtWHD", ""},
};

}  // namespace

ResultView::ResultView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("resultView"));
    setFixedSize(viewWidth, viewHeight);
    setAccessibleName(QStringLiteral("Installation drawing"));
    for (const auto& [name, measures] : fields) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setProperty("measures", QString::fromUtf8(measures));
        label->setFont(theme::font(13));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        m_fields[label->objectName()] = label;
    }
    // The drawing's scale as a state of its own, so the driver's dump and the tests read it
    // without measuring the picture; it takes no room and no pointer.
    m_scale = new QWidget(this);
    m_scale->setObjectName(QStringLiteral("drawing"));
    m_scale->setGeometry(0, 0, 0, 0);
    m_scale->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The view a fresh result area starts on, before any lens is shown.
    setView(m_area.view());
}

void ResultView::showScale() {
    const bool installation = drawing::ResultDrawing::isResultView(m_area.view());
    m_scale->setProperty("state",
                         installation ? drawing::ResultDrawing::scaleText(m_area.scene()) : QString());
    m_scale->setVisible(installation);
}

void ResultView::setSimulatinoResult(const readout::ResultTexts& texts) {
    m_area.setTexts(texts);
}

void ResultView::setFigures(const drawing::ResultFigures& figures) {
    m_area.setFigures(figures);
    showScale();
    update();
}

void ResultView::setContent(const drawing::ResultContent& content) {
    m_area.setContent(content);
    showScale();
    update();
}

void ResultView::setDrawings(const QImage& top, const QImage& front) {
    m_area.setDrawings(top, front);
    update();
}

void ResultView::showField(QLabel* label, const drawing::AreaField& field) {
    const QString text = QString::fromStdString(field.text);
    label->setText(text);
    // Named by the caption the drawing shows beside it, which tells the installation at hand.
    const QString measures = field.caption ? *field.caption : label->property("measures").toString();
    QString name = measures.isEmpty() || text.isEmpty() ? text : QStringLiteral("%1: %2").arg(measures, text);
    // The note the drawing paints under the folded lens's height is heard with it.
    if (field.name == QLatin1String("ceilingToCenterOfLens") && !text.isEmpty() &&
        m_area.scene().heightFitted) {
        name += QStringLiteral(", ") + drawing::heightFittedNote.toLower();
    }
    label->setAccessibleName(name);
    label->setGeometry(field.box.toAlignedRect());
    label->setAlignment(field.alignment);
    // A value sits on a white box over the drawing's lines; an empty one leaves no box behind.
    label->setStyleSheet(text.isEmpty()
                             ? QStringLiteral("QLabel { background: transparent; }")
                             : QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3;"
                                              " border-radius: 3px; padding: 0 4px; }")
                                   .arg(theme::panel.name(), theme::ink.name(), theme::panelEdge.name()));
    label->show();
}

void ResultView::setView(const QString& name) {
    m_area.setView(name);
    for (auto& [key, label] : m_fields) {
        label->hide();
    }
    for (const drawing::AreaField& field : m_area.fields()) {
        showField(m_fields.at(field.name), field);
    }
    showScale();
    // The drawing follows the view and the texts (the option view's badges and legend too).
    update();
}

void ResultView::paintEvent(QPaintEvent*) {
    // Painted afresh every time rather than kept as a picture of the whole area, which would weigh
    // as much as a quarter of the window (at a pixel ratio of 2, 3 MiB) while the screen is up.
    QPainter painter(this);
    m_area.paint(painter);
}

}  // namespace projector::process
