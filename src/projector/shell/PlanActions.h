#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "projector/plan/file/PlanFile.h"

class QAction;
class QLabel;
class QPrinter;
class QWidget;

namespace projector {
class Main;
}  // namespace projector

namespace projector::shell {

class ActionButton;
class MainWindow;

// What a person can take out of the planner, and bring back: five actions of the window with the
// platform's standard keys ("Open plan…" Ctrl+O on the start view; "Save plan…" Ctrl+S,
// "Export PDF…" Ctrl+E, "Print…" Ctrl+P and "Copy" Ctrl+C on the result screen and the result list;
// Copy also copies the lens table of the distance and fixed-position screens), the strip of buttons
// in the title band that trigger them, the platform's file and print dialogs, and a notice under the
// band that says what happened. The dialogs only choose; the work is done by the operations below,
// which the driver calls with a file of its own.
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
    // The strip's buttons in the order Tab takes them, shown or not.
    QList<QWidget*> tabParts() const;

    // The text the view shown copies (empty where it copies nothing).
    QString copyText() const;

  protected:
    // Lets Ctrl+C in a number input without a selection copy the screen's table.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void saveInteractive();
    void openInteractive();
    void exportInteractive();
    void printInteractive();
    void copyInteractive();
    // False, with the notice saying why, where no dialog can be shown (no display).
    bool canShowDialogs();
    // Asks for the plan's name and notes; false when the person cancels.
    bool askDetails();
    void showNotice(const QString& text, bool problem = false);
    // The one way a plan or a room reaches its file: the ending added, written whole or not at
    // all, and the outcome said in the notice (`what` is "plan" or "room").
    bool writePlanOrRoom(const QString& path, const Plan& plan, const QString& what);
    QString fileName(const QString& path) const;

    Main& m_main;
    shell::MainWindow& m_window;
    QWidget* m_strip = nullptr;
    shell::ActionButton* m_open = nullptr;
    shell::ActionButton* m_save = nullptr;
    shell::ActionButton* m_export = nullptr;
    shell::ActionButton* m_print = nullptr;
    shell::ActionButton* m_copy = nullptr;
    QLabel* m_notice = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_copyAction = nullptr;
    QString m_viewName;
    QString m_pendingPlan;
    bool m_applying = false;
};

}  // namespace projector::shell
