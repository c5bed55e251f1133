#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "projector/shell/finder/FinderView.h"

class QLabel;
class QLineEdit;

namespace projector {
class Main;
}  // namespace projector

namespace projector::shell {

class PlanActions;

class ActionButton;
class FocusRing;

// The application area, 854 x 480: the ground, the title band, the one view shown (the agreement
// view, the start view or the screen of the current wizard process) and the shared Next and Back
// controls above it. It follows Main: a processShown signal drops the old screen and builds a fresh
// one, nextShownChanged shows or hides Next. Screens may put overlays on top of the window as
// children of it; they go with the screen that made them.
class MainWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

  public:
    explicit MainWindow(Main& main, QWidget* parent = nullptr);
    ~MainWindow() override;

    // "agreement", "start", "about", "finder", or the process name of the screen shown.
    QString currentViewName() const { return m_viewName; }
    // The root widget of that view; its children carry the named parts.
    QWidget* currentView() const { return m_view; }
    QWidget* nextButton() const;
    QWidget* backButton() const;

    // Which wizard screens carry the shared controls at all: Next only where the Next table goes on
    // from the screen, Back on every screen but the first.
    static bool carriesNext(const std::string& process);
    static bool carriesBack(const std::string& process);

    // "Find for this room" on the result screen: opens the finder with the plan's room as it stands.
    QWidget* findForRoomButton() const;
    // The plan actions in the title band: new, open, save, export, print and copy.
    shell::PlanActions* planActions() const { return m_planActions; }
    // Parts of the window that stay when the view changes carry this property (true); everything
    // else a screen put on the window goes with it.
    static constexpr const char* shellPartProperty = "shellPart";

  signals:
    // Cancel on the agreement view; the application ends right after.
    void cancelled();

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Notes whether the person last used the keyboard or the pointer in this window.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab with nothing focused starts on the screen's first part (Shift+Tab on the last), whatever
    // order the window's parts were made in.
    bool focusNextPrevChild(bool next) override;

  private:
    void showAgreement();
    void showStart();
    void showAbout();
    // The finder, empty, or as it was kept when one of its rows was opened in the wizard.
    void showFinder();
    // The finder with the room of the plan shown on the result screen; its Back returns there.
    void showFinderForRoom();
    // Gives the focus to an input the screen opens with: its text is not selected, and the first key
    // typed into it, before anything else touched it, replaces the starting text.
    void focusInput(QLineEdit* input);
    void backClicked();
    void showProcess(const QString& process);
    // Replaces the view; overlays that the old view put on the window are dropped with it.
    void replaceView(QWidget* view, const QString& name, const QString& title);
    void updateControls();
    // Sets the Tab order of the view and the shared controls to reading order, then gives the
    // focus to `focus`, or, when there is none and focusFirst is set, to the first part that takes it.
    void arrangeFocus(QWidget* focus, bool focusFirst = false);

    Main& m_main;
    QPointer<QWidget> m_view;
    QString m_viewName;
    QLabel* m_title = nullptr;
    ActionButton* m_next = nullptr;
    ActionButton* m_back = nullptr;
    shell::PlanActions* m_planActions = nullptr;
    // What the finder showed when a row of it was opened; while the wizard shows that row's result
    // screen or result list, Back on the result screen returns to the finder.
    std::unique_ptr<finder::FinderView::Kept> m_finderKept;
    bool m_backToFinder = false;
    // The finder was opened from the result screen: its Back returns to the wizard.
    bool m_finderFromResult = false;
    ActionButton* m_findForRoom = nullptr;
    // The input opened with its starting text untouched, until a key or click reaches it.
    QPointer<QLineEdit> m_untouchedInput;
    FocusRing* m_focusRing = nullptr;
    // The parts Tab visits, in the order arrangeFocus set.
    QList<QPointer<QWidget>> m_tabParts;
    // A screen opened by the keyboard gives its first part the focus; one opened by the pointer not.
    bool m_keyboardLast = false;
};

}  // namespace projector::shell
