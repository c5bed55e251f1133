#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "projector/plan/file/PlanFile.h"

class QAction;
class QLabel;
class QPrinter;
class QTimer;
class QWidget;

namespace projector {
class Main;
}  // namespace projector

namespace projector::shell {

class ActionButton;
class MainWindow;

// What a person can take out of the planner, and bring back: six actions of the window with the
// platform's standard keys ("New plan" Ctrl+N and "Open plan…" Ctrl+O on every view after the
// agreement; "Save plan…" Ctrl+S, "Export PDF…" Ctrl+E and "Print…" Ctrl+P on the result screen and
// the result list; "Copy" Ctrl+C there and on the distance and fixed-position screens, which copy
// their lens table), the strip of buttons in the title band that trigger them, the question asked
// before a plan with unsaved changes is dropped, the platform's file and print dialogs, and a notice
// in the title band that says what happened and goes by itself. The dialogs only choose; the work is
// done by the operations below, which the driver calls with a file of its own.
class PlanActions : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanActions)

  public:
    PlanActions(Main& main, shell::MainWindow& window);
    ~PlanActions() override;

    // The window shows another view (or the same one again): the strip and the shortcuts follow it.
    void viewChanged(const QString& viewName);

    // Opens this plan once the agreement has been accepted (a plan named on the command line).
    void openAfterAgreement(const QString& path) { m_pendingPlan = path; }

    // Whether the plan differs from the one last opened or saved, or, when none was, from a fresh
    // start: any choice made since then, its name and notes included.
    bool hasUnsavedChanges() const;
    // Answers the question asked before a plan with unsaved changes is dropped: true goes on, false
    // keeps the plan. Without one the planner asks in a dialog (and, without a display, says that it
    // cannot and keeps the plan). Tests and the driver answer through it.
    using Asker = std::function<bool(const QString& question)>;
    void setAsker(Asker asker) { m_asker = std::move(asker); }
    // New plan and Open plan as a person starts them: after the question where the plan has unsaved
    // changes; Open plan then shows the file dialog. False when the plan was kept.
    bool newPlanInteractive();
    bool openInteractive();
    // Drops the plan at once: Main starts afresh and the window shows the start view.
    void newPlan();
    // The file Save plan proposes: the one opened or saved last in this run, else the plan's name
    // in the folder used last (or the working folder).
    QString proposedPlanFile() const;

    // The operations; each shows its outcome in the notice and returns whether it succeeded.
    bool savePlan(const QString& path);
    // Opens a plan: its choices applied through Main, as far as they go; a file that cannot be read
    // changes nothing.
    bool openPlan(const QString& path);
    bool exportPdf(const QString& path);
    bool printTo(QPrinter& printer);
    // Copies what the view shown holds as tab-separated text; false where there is nothing to copy.
    bool copy();

    // The finder's room saved as a plan file without model or lens, and its answer as a PDF; only
    // while the finder is shown.
    bool saveRoom(const QString& path);
    bool exportFinderPdf(const QString& path);
    // Opens the plan the finder made for a chosen row, as Open plan opens a file: walked through Main
    // to the result screen, and what did not apply said in the notice.
    bool openChosen(const Plan& plan);
    // The same, with the platform's file dialog choosing the file (which asks before replacing one).
    void saveRoomInteractive();
    void exportFinderInteractive();

    // Whether the result screen or the result list is shown, where a plan is saved and reported.
    bool onResultView() const;
    // True while an opened plan is being applied.
    bool isBusy() const;
    QLabel* notice() const { return m_notice; }
    // How long a notice stays before it goes by itself.
    static constexpr int noticeMs = 6000;
    static constexpr int problemNoticeMs = 10000;
    // Puts the notice away: its close control, the next key or click in the window, or its time.
    void dismissNotice();
    // A key or click in the window: the notice goes, unless it was its own, a Tab or a modifier.
    void windowInput(QObject* target, const QEvent& event);
    // The strip's buttons in the order Tab takes them, shown or not.
    QList<QWidget*> tabParts() const;

    // The text the view shown copies (empty where it copies nothing).
    QString copyText() const;

  signals:
    // New plan dropped the plan: the window shows the start view.
    void newPlanStarted();

  protected:
    // Lets Ctrl+C in a number input without a selection copy the screen's table.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void saveInteractive();
    void exportInteractive();
    void printInteractive();
    void copyInteractive();
    // False, with the notice saying why, where no dialog can be shown (no display).
    bool canShowDialogs();
    // Asks for the plan's name and notes; false when the person cancels.
    bool askDetails();
    void showNotice(const QString& text, bool problem = false);
    // Sets the notice in the title band in place of the title, left of the strip: no view has a
    // figure there, so it never covers one.
    void placeNotice();
    // True when the plan may be dropped: no unsaved changes, or the person agreed to `question`.
    bool mayDropPlan(const QString& question);
    // The plan as it stands now counts as saved.
    void markSaved();
    // Lays out the strip's shown buttons from the right; a button that would run into the title
    // stays hidden (its key still works).
    void layOutStrip();
    // The one way a plan or a room reaches its file: the ending added, written whole or not at
    // all, and the outcome said in the notice (`what` is "plan" or "room").
    bool writePlanOrRoom(const QString& path, const Plan& plan, const QString& what);
    QString fileName(const QString& path) const;

    Main& m_main;
    shell::MainWindow& m_window;
    QWidget* m_strip = nullptr;
    shell::ActionButton* m_new = nullptr;
    shell::ActionButton* m_open = nullptr;
    shell::ActionButton* m_save = nullptr;
    shell::ActionButton* m_export = nullptr;
    shell::ActionButton* m_print = nullptr;
    shell::ActionButton* m_copy = nullptr;
    QLabel* m_notice = nullptr;
    QTimer* m_noticeTimer = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_copyAction = nullptr;
    QString m_viewName;
    QString m_pendingPlan;
    bool m_applying = false;
    Asker m_asker;
    // The plan as last opened, saved or started, as its file would hold it.
    QByteArray m_savedPlan;
    // The file opened or saved last, and the folder of the one before a New plan.
    QString m_planFile;
    QString m_planFolder;
};

}  // namespace projector::shell
