#include "projector/shell/PlanActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>

#include "Main.h"
#include "Navigation.h"
#include "projector/plan/apply/PlanApply.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/plan/report/PlanText.h"
#include "projector/plan/report/ReportFigures.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/shift/FixedPositionPanel.h"
#include "projector/shell/ActionButton.h"
#include "projector/shell/MainWindow.h"
#include "projector/shell/PlanDetailsDialog.h"
#include "projector/shell/finder/FinderPdf.h"
#include "projector/shell/finder/FinderView.h"
#include "projector/theme/Theme.h"

namespace projector::shell {

namespace {

constexpr int stripRight = 16;
constexpr int stripHeight = 32;
constexpr int buttonGap = 8;
// The notice sits in the footer between Back and Next, clear of every screen's own parts.
constexpr int noticeLeft = 148;
constexpr int noticeWidth = 558;
constexpr int noticeBottom = 474;

bool isResultView(const QString& view) {
    return view == QLatin1String(processName::SimulatinoResult.data()) ||
           view == QLatin1String(processName::SimulatinoResultList.data());
}

// The lens-table screens, whose table Ctrl+C copies.
bool isTableView(const QString& view) {
    return view == QLatin1String(processName::ProjectionDistance.data()) ||
           isFixedPositionProcess(view.toStdString());
}

shell::ActionButton* stripButton(const QString& name, const QString& text, QWidget* strip) {
    auto* b = new shell::ActionButton(text, shell::ActionButton::Kind::Secondary,
                                      shell::ActionButton::Arrow::None, strip);
    b->setObjectName(name);
    const QFontMetricsF fm(theme::font(theme::buttonTextSize, true));
    b->resize(static_cast<int>(fm.horizontalAdvance(text)) + 28, stripHeight);
    // Tab reaches the strip after the screen, Back and Next (the window orders it so), and a click
    // leaves no focus ring behind, as with every other button.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// The notice under the title band; a click puts it away.
class Notice : public QLabel {
  public:
    explicit Notice(QWidget* parent) : QLabel(parent) {
        setObjectName(QStringLiteral("planNotice"));
        setWordWrap(true);
        setFont(theme::font(theme::smallSize + 1, true));
        setAlignment(Qt::AlignCenter);
        setCursor(Qt::PointingHandCursor);
        hide();
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        hide();
        event->accept();
    }
};

// Without a display (the offscreen platform of scripts and tests) nobody can answer a dialog, and a
// modal one would wait for ever.
bool canAsk() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

}  // namespace

PlanActions::PlanActions(Main& main, shell::MainWindow& window)
    : QObject(&window), m_main(main), m_window(window) {
    m_strip = new QWidget(&window);
    m_strip->setObjectName(QStringLiteral("planActions"));
    m_strip->setProperty(shell::MainWindow::shellPartProperty, true);
    m_open = stripButton(QStringLiteral("openPlan"), QStringLiteral("Open plan\u2026"), m_strip);
    m_save = stripButton(QStringLiteral("savePlan"), QStringLiteral("Save plan\u2026"), m_strip);
    m_export = stripButton(QStringLiteral("exportPdf"), QStringLiteral("Export PDF\u2026"), m_strip);
    m_print = stripButton(QStringLiteral("print"), QStringLiteral("Print\u2026"), m_strip);
    m_copy = stripButton(QStringLiteral("copy"), QStringLiteral("Copy"), m_strip);
    m_open->setToolTip(QStringLiteral("Open a saved plan (Ctrl+O)"));
    m_save->setToolTip(QStringLiteral("Save the choices of this plan (Ctrl+S)"));
    m_export->setToolTip(QStringLiteral("Write the report as a PDF file (Ctrl+E)"));
    m_print->setToolTip(QStringLiteral("Print the report (Ctrl+P)"));
    m_copy->setToolTip(QStringLiteral("Copy the result list as tab-separated text (Ctrl+C)"));

    // Each action is the window's, so its keys work wherever the focus is in it; its button in the
    // strip triggers it.
    const auto addAction = [this, &window](shell::ActionButton* button, const QList<QKeySequence>& keys,
                                           void (PlanActions::*work)()) {
        auto* action = new QAction(button->text(), this);
        action->setObjectName(button->objectName() + QStringLiteral("Action"));
        action->setToolTip(button->toolTip());
        action->setShortcuts(keys);
        window.addAction(action);
        connect(action, &QAction::triggered, this, work);
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
        return action;
    };
    m_openAction =
        addAction(m_open, QKeySequence::keyBindings(QKeySequence::Open), &PlanActions::openInteractive);
    m_saveAction =
        addAction(m_save, QKeySequence::keyBindings(QKeySequence::Save), &PlanActions::saveInteractive);
    m_exportAction =
        addAction(m_export, {QKeySequence(Qt::CTRL | Qt::Key_E)}, &PlanActions::exportInteractive);
    m_printAction =
        addAction(m_print, QKeySequence::keyBindings(QKeySequence::Print), &PlanActions::printInteractive);
    m_copyAction =
        addAction(m_copy, QKeySequence::keyBindings(QKeySequence::Copy), &PlanActions::copyInteractive);

    m_notice = new Notice(&window);
    m_notice->setProperty(shell::MainWindow::shellPartProperty, true);

    qApp->installEventFilter(this);
    viewChanged(QStringLiteral("agreement"));
}

PlanActions::~PlanActions() = default;

bool PlanActions::eventFilter(QObject* watched, QEvent* event) {
    // A number input takes Ctrl+C for itself, even with nothing selected; then the table is what a
    // person means to copy, so the input does not get to claim the key.
    if (event->type() == QEvent::ShortcutOverride && m_copyAction->isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* input = qobject_cast<QLineEdit*>(watched);
        if (key->matches(QKeySequence::Copy) && input != nullptr && !input->hasSelectedText() &&
            m_window.isAncestorOf(input)) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QList<QWidget*> PlanActions::tabParts() const {
    return {m_open, m_save, m_export, m_print, m_copy};
}

void PlanActions::viewChanged(const QString& viewName) {
    const bool changed = viewName != m_viewName;
    m_viewName = viewName;
    const bool start = viewName == QLatin1String("start");
    const bool result = isResultView(viewName);
    m_open->setVisible(start);
    for (shell::ActionButton* b : {m_save, m_export, m_print, m_copy}) {
        b->setVisible(result);
    }
    m_openAction->setEnabled(start);
    for (QAction* action : {m_saveAction, m_exportAction, m_printAction}) {
        action->setEnabled(result);
    }
    m_copyAction->setEnabled(result || isTableView(viewName) || viewName == QLatin1String("finder"));

    int x = 0;
    for (shell::ActionButton* b : {m_open, m_save, m_export, m_print, m_copy}) {
        if (b->isVisibleTo(m_strip)) {
            b->move(x, 0);
            x += b->width() + buttonGap;
        }
    }
    const int width = std::max(0, x - buttonGap);
    m_strip->setGeometry(theme::windowWidth - stripRight - width, (theme::headerHeight - stripHeight) / 2,
                         width, stripHeight);
    m_strip->setVisible(width > 0);
    m_strip->raise();
    if (changed && !isBusy()) {
        m_notice->hide();
    }
    if (start && !m_pendingPlan.isEmpty()) {
        const QString path = std::exchange(m_pendingPlan, QString());
        openPlan(path);
    }
}

QString PlanActions::fileName(const QString& path) const {
    return QFileInfo(path).fileName();
}

void PlanActions::showNotice(const QString& text, bool problem) {
    m_notice->setText(text);
    m_notice->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3;"
                                           " border-radius: 6px; padding: 6px 12px; }")
                                .arg((problem ? theme::naViolet : theme::accentSoft).name(),
                                     theme::ink.name(),
                                     (problem ? theme::naViolet.darker(130) : theme::accent).name()));
    m_notice->setFixedWidth(noticeWidth);
    const int height = std::max(40, m_notice->heightForWidth(noticeWidth));
    m_notice->setFixedHeight(height);
    m_notice->move(noticeLeft, noticeBottom - height);
    m_notice->show();
    m_notice->raise();
}

bool PlanActions::canShowDialogs() {
    if (!canAsk()) {
        showNotice(QStringLiteral("This action asks in a dialog, which needs a display."), true);
        return false;
    }
    return true;
}

bool PlanActions::askDetails() {
    if (!canShowDialogs()) {
        return false;
    }
    PlanDetailsDialog dialog(QString::fromStdString(m_main.planName()),
                             QString::fromStdString(m_main.planNotes()), &m_window);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    m_main.setPlanName(dialog.name().trimmed().toStdString());
    m_main.setPlanNotes(dialog.notes().trimmed().toStdString());
    return true;
}

void PlanActions::saveInteractive() {
    if (!isResultView(m_viewName) || !askDetails()) {
        return;
    }
    const QString suggested = QString::fromStdString(m_main.planName().empty() ? "plan" : m_main.planName());
    const QString path = QFileDialog::getSaveFileName(&m_window, QStringLiteral("Save plan"),
                                                      suggested + QString::fromLatin1(planFile::ending),
                                                      QStringLiteral("Plans (*.plan.json)"));
    if (!path.isEmpty()) {
        savePlan(path);
    }
}

void PlanActions::openInteractive() {
    if (m_viewName != QLatin1String("start")) {
        return;
    }
    if (!canShowDialogs()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(&m_window, QStringLiteral("Open plan"), QString(),
                                                      QStringLiteral("Plans (*.plan.json);;All files (*)"));
    if (!path.isEmpty()) {
        openPlan(path);
    }
}

void PlanActions::exportInteractive() {
    if (!isResultView(m_viewName) || !askDetails()) {
        return;
    }
    const QString suggested = QString::fromStdString(m_main.planName().empty() ? "plan" : m_main.planName());
    const QString path =
        QFileDialog::getSaveFileName(&m_window, QStringLiteral("Export PDF"),
                                     suggested + QStringLiteral(".pdf"), QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty()) {
        exportPdf(path);
    }
}

void PlanActions::printInteractive() {
    if (!isResultView(m_viewName) || !askDetails()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    plan::setUpPages(printer);
    QPrintDialog dialog(&printer, &m_window);
    if (dialog.exec() == QDialog::Accepted) {
        printTo(printer);
    }
}

bool PlanActions::writePlanOrRoom(const QString& path, const Plan& plan, const QString& what) {
    const QString target = withPlanEnding(path);
    QString error;
    if (!writePlanFile(target, plan, &error)) {
        showNotice(QStringLiteral("The %1 %2 %3.").arg(what, fileName(target), error), true);
        return false;
    }
    showNotice(QStringLiteral("Saved the %1 as %2.").arg(what, fileName(target)));
    return true;
}

bool PlanActions::savePlan(const QString& path) {
    return writePlanOrRoom(path, planOf(m_main), QStringLiteral("plan"));
}

bool PlanActions::saveRoom(const QString& path) {
    const auto* view = qobject_cast<const finder::FinderView*>(m_window.currentView());
    const std::optional<projector::finder::Room> room = view != nullptr ? view->room() : std::nullopt;
    if (!room) {
        showNotice(QStringLiteral("The room is not complete: type its screen size and throw distance."),
                   true);
        return false;
    }
    return writePlanOrRoom(path, finder::planOf(*room), QStringLiteral("room"));
}

bool PlanActions::exportFinderPdf(const QString& path) {
    const auto* view = qobject_cast<const finder::FinderView*>(m_window.currentView());
    if (view == nullptr) {
        return false;
    }
    QString error;
    if (!view->exportPdf(path, &error)) {
        showNotice(QStringLiteral("The PDF %1 %2.").arg(fileName(path), error), true);
        return false;
    }
    showNotice(QStringLiteral("Wrote the PDF %1.").arg(fileName(path)));
    return true;
}

void PlanActions::saveRoomInteractive() {
    if (m_viewName != QLatin1String("finder") || !canShowDialogs()) {
        return;
    }
    const QString path =
        QFileDialog::getSaveFileName(&m_window, QStringLiteral("Save room"),
                                     QStringLiteral("room") + QString::fromLatin1(planFile::ending),
                                     QStringLiteral("Plans (*.plan.json)"));
    if (!path.isEmpty()) {
        saveRoom(path);
    }
}

void PlanActions::exportFinderInteractive() {
    if (m_viewName != QLatin1String("finder") || !canShowDialogs()) {
        return;
    }
    const QString path =
        QFileDialog::getSaveFileName(&m_window, QStringLiteral("Export PDF"),
                                     QStringLiteral("projectors.pdf"), QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty()) {
        exportFinderPdf(path);
    }
}

bool PlanActions::openPlan(const QString& path) {
    if (isBusy()) {
        return false;
    }
    const PlanRead read = readPlanFile(path);
    if (!read.plan) {
        showNotice(QStringLiteral("The file %1 %2. Nothing was changed.").arg(fileName(path), read.error),
                   true);
        return false;
    }
    m_main.setPlanName(read.plan->planName);
    m_main.setPlanNotes(read.plan->notes);
    const QString file = fileName(path);
    m_applying = true;
    const plan::ApplyResult applied = plan::applyPlan(m_main, *read.plan);
    m_applying = false;
    // What the file gave that had to be replaced is said with what the walk finds.
    const QStringList problems = read.notes + applied.problems;
    if (problems.isEmpty() && applied.reachedResult) {
        showNotice(QStringLiteral("Opened the plan %1.").arg(file));
    } else {
        showNotice(QStringLiteral("Opened the plan %1 as far as it goes. %2")
                       .arg(file, problems.join(QLatin1Char(' '))),
                   true);
    }
    return true;
}

bool PlanActions::openChosen(const Plan& plan) {
    if (isBusy()) {
        return false;
    }
    m_main.setPlanName(plan.planName);
    m_main.setPlanNotes(plan.notes);
    m_applying = true;
    const plan::ApplyResult applied = plan::applyPlan(m_main, plan);
    m_applying = false;
    const QString chosen =
        QStringLiteral("%1 with %2")
            .arg(QString::fromStdString(plan.modelName), QString::fromStdString(plan.lensName));
    if (applied.problems.isEmpty() && applied.reachedResult) {
        showNotice(QStringLiteral("Opened %1 for the room.").arg(chosen));
    } else {
        showNotice(QStringLiteral("Opened %1 for the room as far as it goes. %2")
                       .arg(chosen, applied.problems.join(QLatin1Char(' '))),
                   true);
    }
    return applied.reachedResult;
}

bool PlanActions::onResultView() const {
    return isResultView(m_viewName);
}

bool PlanActions::isBusy() const {
    return m_applying;
}

bool PlanActions::exportPdf(const QString& path) {
    if (!isResultView(m_viewName)) {
        return false;
    }
    QString error;
    if (!plan::writeReportPdf(m_main, path, plan::detailsOf(m_main), &error)) {
        showNotice(QStringLiteral("The report %1 %2.").arg(fileName(path), error), true);
        return false;
    }
    showNotice(QStringLiteral("Wrote the report %1.").arg(fileName(path)));
    return true;
}

bool PlanActions::printTo(QPrinter& printer) {
    if (!isResultView(m_viewName)) {
        return false;
    }
    if (plan::paintReport(m_main, printer, plan::detailsOf(m_main)) == 0) {
        showNotice(QStringLiteral("The report could not be printed."), true);
        return false;
    }
    showNotice(QStringLiteral("Sent the report to the printer."));
    return true;
}

QString PlanActions::copyText() const {
    QWidget* view = m_window.currentView();
    if (isResultView(m_viewName)) {
        return plan::resultCopyText(m_main);
    }
    if (qobject_cast<const process::ProjectionDistance*>(view) != nullptr) {
        return plan::distanceCopyText(m_main);
    }
    if (qobject_cast<const process::FixedPositionPanel*>(view) != nullptr) {
        return plan::fixedPositionCopyText(m_main);
    }
    if (const auto* finder = qobject_cast<const finder::FinderView*>(view)) {
        return finder->copyText();
    }
    return {};
}

void PlanActions::copyInteractive() {
    copy();
}

bool PlanActions::copy() {
    const QString text = copyText();
    if (text.isEmpty()) {
        return false;
    }
    QGuiApplication::clipboard()->setText(text);
    showNotice(isResultView(m_viewName) ? QStringLiteral("Copied the result list.")
               : m_viewName == QLatin1String("finder")
                   ? QStringLiteral("Copied the table of lenses that fit.")
                   : QStringLiteral("Copied the lens table."));
    return true;
}

}  // namespace projector::shell
