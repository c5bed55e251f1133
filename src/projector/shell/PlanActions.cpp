/*
 * Drives the plan commands of the title band and tells their outcome in a notice there. A button
 * or shortcut triggers a QAction, which runs an interactive method; that one checks the view, asks
 * in dialogs where needed and hands over to a method that works without them, such as savePlan or
 * openPlan. viewChanged has to be called for each view shown, since it stores the name the checks
 * read and switches buttons and actions. m_savedPlan is the plan as last started, opened or saved,
 * against which unsaved changes are judged, and m_applying holds off new and open while a plan is
 * applied.
 */
#include "projector/shell/PlanActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstring>

#include "Main.h"
#include "Navigation.h"
#include "projector/plan/apply/PlanApply.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/plan/report/PlanText.h"
#include "projector/plan/report/ReportFigures.h"
#include "projector/process/distance/ProjectionDistance.h"
#include "projector/process/shift/FixedPositionPanel.h"
#include "projector/shell/ActionButton.h"
#include "projector/shell/AppIcon.h"
#include "projector/shell/MainWindow.h"
#include "projector/shell/PlanDetailsDialog.h"
#include "projector/shell/finder/FinderPdf.h"
#include "projector/shell/finder/FinderView.h"
#include "projector/theme/Theme.h"

namespace projector::shell {

namespace {

// Sizes are in pixels. The strip is placed from the window's right edge leftwards, so its left end
// moves with the buttons shown while this margin stays.
constexpr int stripRight = 16;
constexpr int stripHeight = 32;
constexpr int buttonGap = 8;
// Where the title's text ends, the strip keeps this much room before its first button.
constexpr int titleLeft = 28;
constexpr int titleGap = 16;
// The notice sits in the title band, from its start to the strip, a little in from the band's edges.
constexpr int noticeLeft = 14;
constexpr int noticeTop = 5;
constexpr int noticeGap = 12;
constexpr int noticeMinWidth = 200;
// Besides the button itself, this sets the notice's right padding in showNotice: 22 + 8 = 30,
// while the button takes 22 + 4 = 26, so text stops 4 short of it.
constexpr int closeSize = 22;

bool isResultView(const QString& view) {
    return view == QLatin1String(processName::SimulatinoResult.data()) ||
           view == QLatin1String(processName::SimulatinoResultList.data());
}

// The lens-table screens, whose table Ctrl+C copies.
bool isTableView(const QString& view) {
    // One fixed process name and a whole family of fixed-position processes count as table views;
    // copyText has a branch for each of the two.
    return view == QLatin1String(processName::ProjectionDistance.data()) ||
           isFixedPositionProcess(view.toStdString());
}

// The button gets its size here and its place later from layOutStrip; the strip has no layout
// object, so nothing else would size it.
shell::ActionButton* stripButton(const QString& name, const QString& text, QWidget* strip) {
    auto* b = new shell::ActionButton(text, shell::ActionButton::Kind::Secondary,
                                      shell::ActionButton::Arrow::None, strip);
    b->setObjectName(name);
    const QFontMetricsF fm(theme::font(theme::buttonTextSize, true));
    // The text's width is cut to a whole number and 28 is added as room around it: a text 71.6
    // wide gives a button of 71 + 28 = 99.
    b->resize(static_cast<int>(fm.horizontalAdvance(text)) + 28, stripHeight);
    // Tab reaches the strip after the screen, Back and Next (the window orders it so), and a click
    // leaves no focus ring behind, as with every other button.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// The notice in the title band, with its close control at the right; a click on it puts it away too.
class Notice : public QLabel {
  public:
    explicit Notice(QWidget* parent) : QLabel(parent) {
        setObjectName(QStringLiteral("planNotice"));
        setWordWrap(true);
        setAlignment(Qt::AlignCenter);
        setCursor(Qt::PointingHandCursor);
        m_close = new QToolButton(this);
        m_close->setObjectName(QStringLiteral("closeNotice"));
        m_close->setText(QStringLiteral("\u00d7"));
        m_close->setAccessibleName(QStringLiteral("Close the notice"));
        m_close->setToolTip(QStringLiteral("Close the notice"));
        m_close->setAccessibleDescription(
            QStringLiteral("The notice also goes by itself after a few seconds."));
        m_close->setFocusPolicy(Qt::TabFocus);
        m_close->setCursor(Qt::PointingHandCursor);
        m_close->setFont(theme::font(theme::smallSize + 4, true));
        m_close->setAutoRaise(true);
        m_close->resize(closeSize, closeSize);
        hide();
    }

    QToolButton* closeButton() const { return m_close; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // Keeps the button 4 from the right edge and centred in height. In a notice of 400 x 40 it
        // goes to x = 400 - 22 - 4 = 374 and y = (40 - 22) / 2 = 9.
        m_close->move(width() - closeSize - 4, (height() - closeSize) / 2);
    }
    // Only hides the label and leaves the timer running. That does no harm: a late timeout hides
    // what is hidden already, and showNotice starts the time afresh for the next text.
    void mousePressEvent(QMouseEvent* event) override {
        hide();
        // Accepting the press keeps it from going on to the widget under the notice.
        event->accept();
    }

  private:
    QToolButton* m_close = nullptr;
};

// The question's look: the window's background and ink, the strip's outlined buttons, the answer
// it leads to (the safe one) filled in the accent as Next is.
QString questionStyle() {
    return QStringLiteral(
               "QMessageBox { background: %1; } QLabel { color: %2; }"
               " QPushButton { background: %3; color: %4; border: 1px solid %4;"
               " border-radius: 6px; padding: 6px 16px; font-weight: bold; min-width: 90px; }"
               " QPushButton:default { background: %4; color: %3; }"
               " QPushButton:focus { border: 2px solid %2; }")
        .arg(theme::ground.name(), theme::ink.name(), theme::panel.name(), theme::accent.name());
}

// Without a display (the offscreen platform of scripts and tests) nobody can answer a dialog, and a
// modal one would wait for ever.
bool canAsk() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

}  // namespace

// The order of steps matters: the buttons come before the actions that take their texts from them,
// and the actions, strip and notice before viewChanged, which uses all of them.
PlanActions::PlanActions(Main& main, shell::MainWindow& window)
    : QObject(&window), m_main(main), m_window(window) {
    m_strip = new QWidget(&window);
    m_strip->setObjectName(QStringLiteral("planActions"));
    // The property tells the window that the strip stays when a view is replaced; without it the
    // strip would go with the old screen's overlays.
    m_strip->setProperty(shell::MainWindow::shellPartProperty, true);
    m_new = stripButton(QStringLiteral("newPlan"), QStringLiteral("New plan"), m_strip);
    m_open = stripButton(QStringLiteral("openPlan"), QStringLiteral("Open plan\u2026"), m_strip);
    m_save = stripButton(QStringLiteral("savePlan"), QStringLiteral("Save plan\u2026"), m_strip);
    m_export = stripButton(QStringLiteral("exportPdf"), QStringLiteral("Export PDF\u2026"), m_strip);
    m_print = stripButton(QStringLiteral("print"), QStringLiteral("Print\u2026"), m_strip);
    m_copy = stripButton(QStringLiteral("copy"), QStringLiteral("Copy"), m_strip);
    m_new->setToolTip(QStringLiteral("Start a new plan on the start view (Ctrl+N)"));
    m_open->setToolTip(QStringLiteral("Open a saved plan (Ctrl+O)"));
    m_save->setToolTip(QStringLiteral("Save the choices of this plan (Ctrl+S)"));
    m_export->setToolTip(QStringLiteral("Write the report as a PDF file (Ctrl+E)"));
    m_print->setToolTip(QStringLiteral("Print the report (Ctrl+P)"));
    m_copy->setToolTip(QStringLiteral("Copy the result list as tab-separated text (Ctrl+C)"));

    // Each action is the window's, so its keys work wherever the focus is in it; its button in the
    // strip triggers it.
    const auto addAction = [this, &window](shell::ActionButton* button, const QList<QKeySequence>& keys,
                                           const std::function<void()>& work) {
        auto* action = new QAction(button->text(), this);
        action->setObjectName(button->objectName() + QStringLiteral("Action"));
        action->setToolTip(button->toolTip());
        action->setShortcuts(keys);
        // A shortcut works only for an action that belongs to a widget, so the action is added to
        // the window although no menu shows it.
        window.addAction(action);
        connect(action, &QAction::triggered, this, work);
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
        return action;
    };
    m_newAction =
        addAction(m_new, QKeySequence::keyBindings(QKeySequence::New), [this] { newPlanInteractive(); });
    m_openAction =
        addAction(m_open, QKeySequence::keyBindings(QKeySequence::Open), [this] { openInteractive(); });
    m_saveAction =
        addAction(m_save, QKeySequence::keyBindings(QKeySequence::Save), [this] { saveInteractive(); });
    m_exportAction =
        addAction(m_export, {QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] { exportInteractive(); });
    m_printAction =
        addAction(m_print, QKeySequence::keyBindings(QKeySequence::Print), [this] { printInteractive(); });
    m_copyAction =
        addAction(m_copy, QKeySequence::keyBindings(QKeySequence::Copy), [this] { copyInteractive(); });

    m_notice = new Notice(&window);
    m_notice->setProperty(shell::MainWindow::shellPartProperty, true);
    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setSingleShot(true);
    connect(m_noticeTimer, &QTimer::timeout, this, &PlanActions::dismissNotice);
    // The notice is created as a Notice a few lines above, so the cast holds. Notice is known in
    // this file alone, which is why its close button is reached by a cast here and in tabParts.
    connect(static_cast<Notice*>(m_notice)->closeButton(), &QAbstractButton::clicked, this,
            &PlanActions::dismissNotice);

    // Takes the first snapshot, so that an untouched plan does not count as changed and
    // newPlanInteractive asks nothing.
    markSaved();
    // Installed on the application because the key goes to whichever input has the focus. It comes
    // after the actions are made, since eventFilter reads m_copyAction.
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
            // Swallowing the ShortcutOverride means nobody accepts it, so Qt goes on to treat the
            // key as a shortcut and the Copy action fires. An input with selected text is let
            // through and copies its own selection.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Lists the parts from left to right as layOutStrip places them, with the notice's close button
// last. Hidden ones are in the list too, so a caller has to allow for them.
QList<QWidget*> PlanActions::tabParts() const {
    return {m_new, m_open, m_save, m_export, m_print, m_copy, static_cast<Notice*>(m_notice)->closeButton()};
}

// Visibility of the buttons and enabling of the actions are set apart, because some keys work
// where no button is shown: on the start view Ctrl+N is on while New plan is hidden. The title's
// text has to be set before the call, as layOutStrip measures it.
void PlanActions::viewChanged(const QString& viewName) {
    const bool changed = viewName != m_viewName;
    m_viewName = viewName;
    const bool agreement = viewName == QLatin1String("agreement");
    const bool start = viewName == QLatin1String("start");
    // The about view is a page of the start view, left by its own Back: its band stays as it was.
    const bool about = viewName == QLatin1String("about");
    const bool result = isResultView(viewName);
    const bool table = isTableView(viewName);
    // The start view is where a new plan begins: it offers Open plan alone.
    m_new->setVisible(!agreement && !start && !about);
    m_open->setVisible(!agreement && !about);
    for (shell::ActionButton* b : {m_save, m_export, m_print}) {
        b->setVisible(result);
    }
    m_copy->setVisible(result || table);
    m_copy->setToolTip(table ? QStringLiteral("Copy the lens table as tab-separated text (Ctrl+C)")
                             : QStringLiteral("Copy the result list as tab-separated text (Ctrl+C)"));
    m_newAction->setEnabled(!agreement);
    m_openAction->setEnabled(!agreement);
    for (QAction* action : {m_saveAction, m_exportAction, m_printAction}) {
        action->setEnabled(result);
    }
    // The finder shows no Copy button in the strip, yet its table can be copied by key, so the
    // action is on there as well.
    m_copyAction->setEnabled(result || table || viewName == QLatin1String("finder"));
    // Runs after the buttons are switched, because the layout counts the shown ones and may hide
    // Open plan again.
    layOutStrip();
    // A repeated call for the same view leaves the notice up. So does a change of view while a
    // plan is being applied, when the views pass by without the person having moved on.
    if (changed && !isBusy()) {
        dismissNotice();
    }
    if (start && !m_pendingPlan.isEmpty()) {
        // The path is taken out before the plan is opened, so a further viewChanged during the
        // opening finds nothing pending and does not open the file a second time.
        const QString path = std::exchange(m_pendingPlan, QString());
        openPlan(path);
    }
}

void PlanActions::layOutStrip() {
    // Where the title's text ends; the strip's buttons stay clear of it.
    const auto* title = m_window.findChild<QLabel*>(QStringLiteral("title"));
    const int titleEnd =
        title != nullptr ? titleLeft + QFontMetrics(title->font()).horizontalAdvance(title->text()) : 0;
    const QList<shell::ActionButton*> order{m_new, m_open, m_save, m_export, m_print, m_copy};
    // Sums the shown buttons and takes off the gap after the last one: widths 100 and 80 give 108
    // + 88 - 8 = 188. With no button shown the sum is -8, which is raised to 0.
    const auto widthOf = [this, &order] {
        int width = 0;
        for (shell::ActionButton* b : order) {
            // Asks for visibility relative to the strip, as isVisible would say false for every
            // button while the strip or the window itself is hidden, and the strip could then
            // never come back.
            if (b->isVisibleTo(m_strip)) {
                width += b->width() + buttonGap;
            }
        }
        return std::max(0, width - buttonGap);
    };
    // Open plan gives way first where the title is long: Ctrl+O and New plan still lead to it.
    if (theme::windowWidth - stripRight - widthOf() < titleEnd + titleGap) {
        m_open->setVisible(false);
    }
    int x = 0;
    for (shell::ActionButton* b : order) {
        if (b->isVisibleTo(m_strip)) {
            b->move(x, 0);
            x += b->width() + buttonGap;
        }
    }
    // Measured again, since hiding Open plan has made the strip narrower.
    const int width = widthOf();
    m_strip->setGeometry(theme::windowWidth - stripRight - width, (theme::headerHeight - stripHeight) / 2,
                         width, stripHeight);
    m_strip->setVisible(width > 0);
    // A sibling widget made later lies above an earlier one, so the strip is lifted again at each
    // layout.
    m_strip->raise();
}

QString PlanActions::fileName(const QString& path) const {
    return QFileInfo(path).fileName();
}

// The style is set before placeNotice, because its padding and border take room from the text and
// so change the height measured there.
void PlanActions::showNotice(const QString& text, bool problem) {
    m_notice->setText(text);
    // The call with three strings fills %1 to %3 in one go, and the number then goes to the lowest
    // place left, %4.
    m_notice->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3;"
                                           " border-radius: 6px; padding: 3px %4px 3px 10px; }"
                                           " QToolButton { border: none; color: %2; }")
                                .arg((problem ? theme::naViolet : theme::accentSoft).name(),
                                     theme::ink.name(),
                                     (problem ? theme::naViolet.darker(130) : theme::accent).name())
                                .arg(closeSize + 8));
    placeNotice();
    m_notice->show();
    m_notice->raise();
    // Starting a running timer restarts it, so a notice that replaces another gets its full time.
    // Problems have a time of their own.
    m_noticeTimer->start(problem ? problemNoticeMs : noticeMs);
}

void PlanActions::placeNotice() {
    // The title band holds no figure on any view: the notice stands there in place of the title,
    // from the band's start to the strip, for as long as it is shown.
    const int left = noticeLeft;
    // With the strip at x = 650 the notice may reach to 650 - 12 = 638 and is 638 - 14 = 624 wide.
    // Without a strip it runs to the right margin, 854 - 16 = 838.
    const int right = m_strip->isVisible() ? m_strip->x() - noticeGap : theme::windowWidth - stripRight;
    // The minimum wins over the strip: where less than 200 is left, the notice lies over the first
    // buttons instead of getting too narrow to read.
    const int width = std::max(noticeMinWidth, right - left);
    const int room = theme::headerHeight - 2 * noticeTop;
    // The largest font at which the text fits the band; a very long text at the smallest one
    // reaches below it rather than being cut.
    int height = 0;
    for (const int size : {theme::smallSize + 1, theme::smallSize, theme::smallSize - 1}) {
        m_notice->setFont(theme::font(size, true));
        // Applies the style sheet at once, so that the height is measured with its padding even
        // before the notice has been shown.
        m_notice->ensurePolished();
        height = m_notice->heightForWidth(width);
        if (height <= room) {
            break;
        }
    }
    // A text that needs less than the band's room still fills it, so short notices all have the
    // same height.
    m_notice->setFixedSize(width, std::max(height, room));
    m_notice->move(left, noticeTop);
}

void PlanActions::dismissNotice() {
    m_noticeTimer->stop();
    m_notice->hide();
}

// Puts the notice away once the person does something else in the window. It takes the target as a
// plain object, because input can also be sent to objects that are no widgets.
void PlanActions::windowInput(QObject* target, const QEvent& event) {
    if (!m_notice->isVisible()) {
        return;
    }
    // Moving the focus (so the close control can be reached by Tab) and a modifier held for a
    // shortcut are no action yet.
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift || key == Qt::Key_Control ||
            key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr) {
            return;
        }
    }
    const auto* widget = qobject_cast<const QWidget*>(target);
    // Input on the notice or its close button is left to them. Both tests are needed, as
    // isAncestorOf is false for the widget itself.
    if (widget != nullptr && (widget == m_notice || m_notice->isAncestorOf(widget))) {
        return;
    }
    dismissNotice();
}

// Compares contents instead of keeping a changed flag, so a plan brought back to what the snapshot
// holds counts as unchanged and no question is asked.
bool PlanActions::hasUnsavedChanges() const {
    return planToJson(planOf(m_main)) != m_savedPlan;
}

void PlanActions::markSaved() {
    m_savedPlan = planToJson(planOf(m_main));
}

// Returns true when the current plan may go. An unchanged plan passes at once, then m_asker
// decides if one is set, and the dialog comes last. Where no dialog can be shown the answer is no,
// so changes are not lost unasked.
bool PlanActions::mayDropPlan(const QString& question) {
    if (!hasUnsavedChanges()) {
        return true;
    }
    if (m_asker) {
        // A copy answers: an asker may put itself away while it does.
        const Asker asker = m_asker;
        return asker(question);
    }
    if (!canShowDialogs()) {
        return false;
    }
    // The planner's own question: its icon, its font, and the safe answer as the default.
    QMessageBox box(&m_window);
    box.setWindowTitle(QStringLiteral("Unsaved changes"));
    box.setIconPixmap(appIcon().pixmap(48, 48));
    box.setFont(theme::font(theme::bodySize));
    box.setStyleSheet(questionStyle());
    box.setText(question);
    QPushButton* drop = box.addButton(QStringLiteral("Drop the changes"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(QStringLiteral("Keep the plan"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    // Escape and closing the box count as Keep the plan, so only a press on the other button gives
    // true.
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == drop;
}

// False means that nothing was started: the agreement is still shown, a plan is being applied, or
// the person kept the plan.
bool PlanActions::newPlanInteractive() {
    if (m_viewName == QLatin1String("agreement") || isBusy()) {
        return false;
    }
    if (!mayDropPlan(QStringLiteral("This plan has changes that are not saved. Start a new plan "
                                    "without them?"))) {
        return false;
    }
    newPlan();
    return true;
}

// Drops the plan without asking; newPlanInteractive is the way in that asks first.
void PlanActions::newPlan() {
    // A drawing load still to complete is let in first, the person's input left waiting, so the
    // plan is dropped whole.
    while (m_main.isBusy()) {
        // WaitForMoreEvents lets the loop sleep until something arrives instead of spinning.
        // Leaving out user input keeps a click or key from changing the plan while it waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    m_main.newPlan();
    // The folder stays for the rest of the run; the file was the plan's that is gone.
    if (!m_planFile.isEmpty()) {
        m_planFolder = QFileInfo(m_planFile).absolutePath();
        m_planFile.clear();
    }
    // The snapshot is taken before the signal goes out, so whoever handles it already finds a plan
    // with no unsaved changes.
    markSaved();
    emit newPlanStarted();
}

// The plan's own file comes first, then its name in the last folder used, then the bare name,
// which leaves the folder to the file dialog. A plan without a name is proposed as "plan".
QString PlanActions::proposedPlanFile() const {
    if (!m_planFile.isEmpty()) {
        return m_planFile;
    }
    const QString name = QString::fromStdString(m_main.planName().empty() ? "plan" : m_main.planName()) +
                         QString::fromLatin1(planFile::ending);
    return m_planFolder.isEmpty() ? name : QDir(m_planFolder).filePath(name);
}

// Shows a notice when it fails, so callers make their silent checks first, as saveRoomInteractive
// does with the view name.
bool PlanActions::canShowDialogs() {
    if (!canAsk()) {
        showNotice(QStringLiteral("This action asks in a dialog, which needs a display."), true);
        return false;
    }
    return true;
}

// Name and notes go into Main as soon as the dialog is accepted, before any file dialog opens.
// That lets proposedPlanFile use the name just typed, and the new texts stay even if the file
// dialog is then cancelled.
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
    const QString path = QFileDialog::getSaveFileName(
        &m_window, QStringLiteral("Save plan"), proposedPlanFile(), QStringLiteral("Plans (*.plan.json)"));
    if (!path.isEmpty()) {
        savePlan(path);
    }
}

bool PlanActions::openInteractive() {
    if (m_viewName == QLatin1String("agreement") || isBusy()) {
        return false;
    }
    if (!mayDropPlan(QStringLiteral("This plan has changes that are not saved. Open another plan "
                                    "without them?"))) {
        return false;
    }
    // Needed although mayDropPlan has its own check: that one is not reached when the plan is
    // unchanged or an asker has answered.
    if (!canShowDialogs()) {
        return false;
    }
    const QString folder = !m_planFile.isEmpty() ? QFileInfo(m_planFile).absolutePath() : m_planFolder;
    const QString path = QFileDialog::getOpenFileName(&m_window, QStringLiteral("Open plan"), folder,
                                                      QStringLiteral("Plans (*.plan.json);;All files (*)"));
    if (!path.isEmpty()) {
        openPlan(path);
    }
    // True says that the person got as far as choosing a file; it is also returned when they
    // cancelled or the file could not be read.
    return true;
}

void PlanActions::exportInteractive() {
    if (!isResultView(m_viewName) || !askDetails()) {
        return;
    }
    // Beside the plan's file, under its name.
    QString suggested = proposedPlanFile();
    suggested.chop(static_cast<int>(std::strlen(planFile::ending)));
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
    // The page settings come before the dialog, so what the person changes in it is not
    // overwritten.
    plan::setUpPages(printer);
    QPrintDialog dialog(&printer, &m_window);
    if (dialog.exec() == QDialog::Accepted) {
        printTo(printer);
    }
}

// The error text is a phrase that completes the sentence after the file name, and `what` names the
// kind of thing saved, so plans and rooms share one wording.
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
    if (!writePlanOrRoom(path, planOf(m_main), QStringLiteral("plan"))) {
        return false;
    }
    // Stores the path with the ending that writePlanOrRoom put on it, not the one typed, so the
    // next Save proposes the file really written. A failed write returns earlier and leaves file
    // and snapshot as they were.
    m_planFile = QFileInfo(withPlanEnding(path)).absoluteFilePath();
    markSaved();
    return true;
}

bool PlanActions::saveRoom(const QString& path) {
    const auto* view = qobject_cast<const finder::FinderView*>(m_window.currentView());
    // The room is missing both when another view is shown and when its inputs are incomplete; both
    // cases end in the same notice.
    const std::optional<projector::finder::Room> room = view != nullptr ? view->room() : std::nullopt;
    if (!room) {
        showNotice(QStringLiteral("The room is not complete: type its screen size and throw distance."),
                   true);
        return false;
    }
    // A room is written as a plan file but is not the current plan, so m_planFile and the snapshot
    // are left alone and unsaved changes of the plan still count.
    return writePlanOrRoom(path, finder::planOf(*room), QStringLiteral("room"));
}

// On another view it returns false without a notice; a notice comes only once the finder has tried
// to write.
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

// Does not ask about unsaved changes, so a caller that has to protect them calls mayDropPlan
// first. The file is read in full before Main is touched, which is what lets a failed read leave
// the plan as it is.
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
    // While this is set, viewChanged keeps the notice and further calls to open or start a plan
    // are refused, so two plans are not mixed.
    m_applying = true;
    const plan::ApplyResult applied = plan::applyPlan(m_main, *read.plan);
    m_applying = false;
    // What the file gave that had to be replaced is said with what the walk finds.
    const QStringList problems = read.notes + applied.problems;
    // The plan as opened is the one a later question compares with, and Save proposes its file.
    m_planFile = QFileInfo(path).absoluteFilePath();
    markSaved();
    if (problems.isEmpty() && applied.reachedResult) {
        showNotice(QStringLiteral("Opened the plan %1.").arg(file));
    } else {
        showNotice(QStringLiteral("Opened the plan %1 as far as it goes. %2")
                       .arg(file, problems.join(QLatin1Char(' '))),
                   true);
    }
    // True means the file was read and applied, even if only in part; openChosen is stricter and
    // returns whether the result was reached.
    return true;
}

// Applies a plan that comes from no file. m_planFile and the snapshot stay as they are, so the
// chosen plan counts as unsaved as soon as it differs from the last one saved or opened.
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

// Tells only whether a plan is being applied here. Main::isBusy is a different state, the one
// newPlan waits for.
bool PlanActions::isBusy() const {
    return m_applying;
}

// Checks the view itself, although the interactive method has done so, because it can also be
// called directly with a path.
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
    // A return of 0 is taken as failure; any other value counts as printed.
    if (plan::paintReport(m_main, printer, plan::detailsOf(m_main)) == 0) {
        showNotice(QStringLiteral("The report could not be printed."), true);
        return false;
    }
    showNotice(QStringLiteral("Sent the report to the printer."));
    return true;
}

// The result screens are told by name, as two of them share one text; the others are told by the
// type of the view. Any other view gives an empty text, which copy takes as nothing to copy.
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
    // Returning here leaves the clipboard as it was, so a view without a table does not wipe what
    // the person copied before.
    if (text.isEmpty()) {
        return false;
    }
    QGuiApplication::clipboard()->setText(text);
    // The last text needs no test of its own: a copied text that is neither a result nor the
    // finder's can only come from one of the two lens-table views.
    showNotice(isResultView(m_viewName) ? QStringLiteral("Copied the result list.")
               : m_viewName == QLatin1String("finder")
                   ? QStringLiteral("Copied the table of lenses that fit.")
                   : QStringLiteral("Copied the lens table."));
    return true;
}

}  // namespace projector::shell
