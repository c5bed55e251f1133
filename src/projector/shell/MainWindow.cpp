#include "projector/shell/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <algorithm>
#include <functional>

#include "Main.h"
#include "Navigation.h"
#include "projector/shell/AboutView.h"
#include "projector/shell/Accessible.h"
#include "projector/shell/ActionButton.h"
#include "projector/shell/AgreementView.h"
#include "projector/shell/AppIcon.h"
#include "projector/shell/FocusRing.h"
#include "projector/shell/Placeholder.h"
#include "projector/shell/PlanActions.h"
#include "projector/shell/ProcessFactory.h"
#include "projector/shell/StartView.h"
#include "projector/shell/finder/FinderView.h"
#include "projector/theme/Theme.h"

namespace projector::shell {

namespace {
constexpr int titleLeft = 28;
constexpr int backLeft = 16;
constexpr int nextLeft = 718;
constexpr int navTop = 432;
// "Find for this room" stands at the top of the result screen's lens column, level with the tabs
// and above the lens picker's caption, where it covers neither the tabs nor the set-up note beside
// them.
constexpr int findLeft = 16;
constexpr int findTop = 57;
constexpr int findHeight = 26;

// Parts whose tops lie within this many pixels of each other read as one line, left to right.
constexpr int readingLinePx = 24;

void addShortcuts(QWidget* window, std::initializer_list<QKeySequence> keys,
                  const std::function<void()>& act) {
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window);
        QObject::connect(shortcut, &QShortcut::activated, window, act);
    }
}
}  // namespace

MainWindow::MainWindow(Main& main, QWidget* parent) : QWidget(parent), m_main(main) {
    setFixedSize(theme::windowWidth, theme::windowHeight);
    setWindowTitle(QStringLiteral("Projector Installation Planner"));
    setWindowIcon(appIcon());
    // The planner's own dialogs (plan details, overwrite, file choosers) carry its icon too.
    QApplication::setWindowIcon(appIcon());

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setFont(theme::font(theme::bandTitleSize, true));
    m_title->setGeometry(titleLeft, 0, theme::windowWidth - 2 * titleLeft, theme::headerHeight);
    m_title->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, theme::ink);
    m_title->setPalette(titlePalette);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_back = new BackButton(this);
    m_back->move(backLeft, navTop);
    m_next = new NextButton(this);
    m_next->move(nextLeft, navTop);
    connect(m_next, &QAbstractButton::clicked, this, [this] { m_main.next(); });
    connect(m_back, &QAbstractButton::clicked, this, &MainWindow::backClicked);

    // The keyboard's way through the wizard: Alt+N or Ctrl+Enter is Next, Alt+B, Escape or Alt+Left
    // is Back, wherever the control is shown, exactly as a click on it.
    addShortcuts(this,
                 {QKeySequence(Qt::ALT | Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_Return),
                  QKeySequence(Qt::CTRL | Qt::Key_Enter)},
                 [this] {
                     if (m_next->isVisible() && m_next->isEnabled()) {
                         m_next->click();
                     }
                 });
    addShortcuts(this,
                 {QKeySequence(Qt::ALT | Qt::Key_B), QKeySequence(Qt::Key_Escape),
                  QKeySequence(Qt::ALT | Qt::Key_Left)},
                 [this] {
                     if (m_back->isVisible() && m_back->isEnabled()) {
                         m_back->click();
                         return;
                     }
                     // The about view and the finder carry a Back of their own, to the start view.
                     for (const char* name : {"aboutBack", "finderBack"}) {
                         auto* ownBack =
                             m_view ? m_view->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
                         if (ownBack != nullptr && ownBack->isVisible() && ownBack->isEnabled()) {
                             ownBack->click();
                             return;
                         }
                     }
                 });
    installAccessibility();
    m_focusRing = new FocusRing(this);
    qApp->installEventFilter(this);

    m_findForRoom = new ActionButton(QStringLiteral("Find for this room"), ActionButton::Kind::Secondary,
                                     ActionButton::Arrow::None, this);
    m_findForRoom->setObjectName(QStringLiteral("findForRoom"));
    m_findForRoom->setToolTip(
        QStringLiteral("Find every projector and lens of the catalogue for this screen and distance"));
    {
        const QFontMetricsF fm(theme::font(theme::buttonTextSize, true));
        const int width = static_cast<int>(fm.horizontalAdvance(m_findForRoom->text())) + 28;
        m_findForRoom->setGeometry(findLeft, findTop, width, findHeight);
    }
    m_findForRoom->setFocusPolicy(Qt::TabFocus);
    m_findForRoom->setProperty(shellPartProperty, true);
    m_findForRoom->hide();
    connect(m_findForRoom, &QAbstractButton::clicked, this, &MainWindow::showFinderForRoom);

    m_planActions = new shell::PlanActions(m_main, *this);
    connect(m_planActions, &PlanActions::newPlanStarted, this, &MainWindow::showStart);

    connect(&m_main, &Main::processShown, this, &MainWindow::showProcess);
    connect(&m_main, &Main::nextShownChanged, this, [this](bool) { updateControls(); });

    showAgreement();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::nextButton() const {
    return m_next;
}
QWidget* MainWindow::backButton() const {
    return m_back;
}
QWidget* MainWindow::findForRoomButton() const {
    return m_findForRoom;
}

bool MainWindow::carriesNext(const std::string& process) {
    return projector::carriesNext(process);
}

bool MainWindow::carriesBack(const std::string& process) {
    return projector::carriesBack(process);
}

void MainWindow::showAgreement() {
    auto* view = new AgreementView(m_main.dataRoot(), this);
    connect(view, &AgreementView::agreed, this, &MainWindow::showStart);
    connect(view, &AgreementView::cancelled, this, [this] {
        emit cancelled();
        QCoreApplication::exit(0);
    });
    replaceView(view, QStringLiteral("agreement"), QStringLiteral("End-User License Agreement"));
    arrangeFocus(view->findChild<QWidget*>(QStringLiteral("agreeButton")));
}

void MainWindow::showStart() {
    m_backToFinder = false;
    m_finderFromResult = false;
    m_finderKept.reset();
    // currentProcess stays as it is: Start, not Agree, enters the wizard.
    auto* view = new StartView(this);
    connect(view, &StartView::started, this, [this] { m_main.start(); });
    connect(view, &StartView::aboutRequested, this, &MainWindow::showAbout);
    connect(view, &StartView::finderRequested, this, &MainWindow::showFinder);
    replaceView(view, QStringLiteral("start"), QStringLiteral("Welcome"));
    arrangeFocus(view->findChild<QWidget*>(QStringLiteral("startButton")));
}

void MainWindow::showAbout() {
    auto* view = new AboutView(m_main.dataRoot(), this);
    connect(view, &AboutView::closed, this, &MainWindow::showStart);
    replaceView(view, QStringLiteral("about"), QStringLiteral("About"));
    arrangeFocus(nullptr, m_keyboardLast);
}

void MainWindow::backClicked() {
    if (m_backToFinder && m_viewName == QLatin1String(processName::SimulatinoResult.data())) {
        showFinder();
        return;
    }
    m_main.back();
}

void MainWindow::showFinderForRoom() {
    if (m_viewName != QLatin1String(processName::SimulatinoResult.data()) || m_planActions->isBusy()) {
        return;
    }
    m_finderKept = std::make_unique<finder::FinderView::Kept>(
        finder::FinderView::Kept{finder::FinderView::roomOfPlan(m_main), {}, true, {}, 0});
    showFinder();
    m_finderFromResult = true;
}

void MainWindow::showFinder() {
    m_backToFinder = false;
    m_finderFromResult = false;
    auto* view = new finder::FinderView(m_main.dataRoot(), this);
    connect(view, &finder::FinderView::closed, this, [this] {
        // Opened from the result screen, the finder's Back returns to it; the plan is as it was.
        if (m_finderFromResult) {
            m_finderFromResult = false;
            m_main.navigateTo(m_main.currentProcess());
            return;
        }
        showStart();
    });
    connect(view, &finder::FinderView::copyRequested, this, [this] { m_planActions->copy(); });
    connect(view, &finder::FinderView::saveRoomRequested, this,
            [this] { m_planActions->saveRoomInteractive(); });
    connect(view, &finder::FinderView::exportRequested, this,
            [this] { m_planActions->exportFinderInteractive(); });
    connect(view, &finder::FinderView::planChosen, this, [this, view](const Plan& plan) {
        const auto kept = view->kept();
        m_finderKept = kept ? std::make_unique<finder::FinderView::Kept>(*kept) : nullptr;
        // The walk shows the wizard's screens as Main reaches them; the finder goes with the first.
        const bool reached = m_planActions->openChosen(plan);
        m_backToFinder = reached && m_finderKept != nullptr;
    });
    replaceView(view, QStringLiteral("finder"), QStringLiteral("Find a projector"));
    if (m_finderKept) {
        const finder::FinderView::Kept kept = *m_finderKept;
        m_finderKept.reset();
        view->restore(kept);
    }
    arrangeFocus(nullptr);
    focusInput(view->findChild<QLineEdit*>(QStringLiteral("screenSize")));
}

void MainWindow::focusInput(QLineEdit* input) {
    if (input == nullptr) {
        return;
    }
    // Not a Tab: Qt would select the whole text for it.
    input->setFocus(Qt::OtherFocusReason);
    input->deselect();
    input->end(false);
    m_untouchedInput = input;
}

void MainWindow::showProcess(const QString& process) {
    const std::string name = process.toStdString();
    // Back leads to the finder only from the chosen row's result screen and its list.
    if (name != processName::SimulatinoResult && name != processName::SimulatinoResultList) {
        m_backToFinder = false;
    }
    const QString title = shell::processTitle(name);
    // Someone moving by the keyboard (a part of the window held the focus) goes on at the first part
    // of the new screen; someone using the pointer gets no ring out of the blue.
    const bool byKeyboard = m_keyboardLast;
    // Overlays of the old screen must not be mistaken for the new screen's, so the old view goes first.
    replaceView(nullptr, process, title);
    QWidget* screen = shell::createProcessScreen(name, m_main, this);
    if (screen == nullptr) {
        screen = new Placeholder(title, this);
    }
    m_view = screen;
    screen->move(0, 0);
    // The view lies under the band and the controls; overlays the screen raises lie above them.
    screen->show();
    screen->lower();
    updateControls();
    // An input is what its screen is for: it takes the focus when the screen opens.
    auto* input = screen->findChild<QLineEdit*>(QStringLiteral("input"));
    if (input != nullptr && input->isVisible() && input->isEnabled()) {
        arrangeFocus(nullptr);
        focusInput(input);
    } else {
        arrangeFocus(nullptr, byKeyboard);
    }
    if (!byKeyboard && input == nullptr) {
        // The focus Qt handed on when the old screen went must not ring a part the person never chose.
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && isAncestorOf(focused)) {
            focused->clearFocus();
        }
    }
}

bool MainWindow::focusNextPrevChild(bool next) {
    const QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && isAncestorOf(focused)) {
        return QWidget::focusNextPrevChild(next);
    }
    for (qsizetype n = 0; n < m_tabParts.size(); ++n) {
        QWidget* w = m_tabParts.at(next ? n : m_tabParts.size() - 1 - n);
        if (w != nullptr && w->isVisible() && w->isEnabled()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void MainWindow::arrangeFocus(QWidget* focus, bool focusFirst) {
    // Tab goes through the parts in reading order: by lines from the top, left to right on a line.
    QList<QWidget*> parts;
    const auto collect = [&parts](QWidget* root) {
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && !w->isWindow() && w->window() == root->window()) {
                parts.append(w);
            }
        }
    };
    if (m_view) {
        collect(m_view);
    }
    parts.append(m_back);
    parts.append(m_next);
    const auto at = [this](const QWidget* w) { return w->mapTo(this, QPoint(0, 0)); };
    std::stable_sort(parts.begin(), parts.end(), [&at](const QWidget* a, const QWidget* b) {
        const QPoint pa = at(a);
        const QPoint pb = at(b);
        const int la = pa.y() / readingLinePx;
        const int lb = pb.y() / readingLinePx;
        return la != lb ? la < lb : pa.x() < pb.x();
    });
    // "Find for this room" leads out of the screen, as Back and Next do: Tab reaches it after the
    // screen's own parts, just before them.
    if (m_findForRoom->isVisibleTo(this)) {
        parts.insert(std::min(parts.indexOf(m_back), parts.indexOf(m_next)), m_findForRoom);
    }
    // The title band's plan actions come last, after Next, so Tab still starts on the screen.
    if (m_planActions != nullptr) {
        parts.append(m_planActions->tabParts());
    }
    for (qsizetype i = 1; i < parts.size(); ++i) {
        setTabOrder(parts[i - 1], parts[i]);
    }
    m_tabParts.clear();
    for (QWidget* w : parts) {
        m_tabParts.append(w);
    }
    if (focus == nullptr && focusFirst) {
        for (QWidget* w : parts) {
            if (w->isVisible() && w->isEnabled()) {
                focus = w;
                break;
            }
        }
    }
    if (focus != nullptr) {
        focus->setFocus(Qt::TabFocusReason);
    }
}

void MainWindow::replaceView(QWidget* view, const QString& name, const QString& title) {
    if (m_view) {
        QWidget* old = m_view;
        QList<QPointer<QWidget>> overlays;
        for (QObject* child : children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget != nullptr && widget != old && widget != view && widget != m_title &&
                widget != m_next && widget != m_back && widget != m_focusRing && !widget->isWindow() &&
                !widget->property(shellPartProperty).toBool()) {
                widget->hide();
                overlays.append(widget);
            }
        }
        old->hide();
        // Hidden, the old view holds no room; left where it was, its deletion would have the window
        // repaint all of that room once more, over the new view that has just painted it.
        old->move(0, height());
        // The old view may be running the very handler that led here, so it is deleted later; its
        // overlays follow once it is gone (it may delete some of them itself).
        connect(old, &QObject::destroyed, this, [overlays] {
            for (const QPointer<QWidget>& overlay : overlays) {
                if (overlay) {
                    overlay->deleteLater();
                }
            }
        });
        old->deleteLater();
    }
    m_view = view;
    m_viewName = name;
    m_title->setText(title);
    if (view != nullptr) {
        view->move(0, 0);
        view->show();
        view->lower();
    }
    updateControls();
}

void MainWindow::updateControls() {
    const bool wizard = m_viewName != QLatin1String("agreement") && m_viewName != QLatin1String("start") &&
                        m_viewName != QLatin1String("about") && m_viewName != QLatin1String("finder");
    const std::string process = m_viewName.toStdString();
    m_next->setVisible(wizard && carriesNext(process) && m_main.isNextShown());
    m_back->setVisible(wizard && carriesBack(process));
    m_findForRoom->setVisible(m_viewName == QLatin1String(processName::SimulatinoResult.data()));
    m_findForRoom->raise();
    if (m_planActions != nullptr) {
        m_planActions->viewChanged(m_viewName);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && (widget == this || isAncestorOf(widget))) {
            m_keyboardLast = type == QEvent::KeyPress;
            if (m_planActions != nullptr) {
                m_planActions->windowInput(watched, *event);
            }
        }
        // The first key typed into an input that opened untouched replaces its starting text, as
        // when the text was selected; a click, a key that moves the cursor or edits in another way,
        // or a shortcut touches it and ends that.
        if (m_untouchedInput && widget == m_untouchedInput) {
            QLineEdit* input = m_untouchedInput;
            m_untouchedInput.clear();
            if (type == QEvent::KeyPress) {
                const auto* key = static_cast<QKeyEvent*>(event);
                const bool typed =
                    !key->text().isEmpty() && key->text().at(0).isPrint() &&
                    (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
                if (typed && !input->hasSelectedText()) {
                    input->selectAll();
                }
            }
        } else if (m_untouchedInput && widget != nullptr && type == QEvent::MouseButtonPress) {
            m_untouchedInput.clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), theme::ground);
    p.fillRect(QRect(0, 0, width(), theme::headerHeight), theme::bandFill);
    p.fillRect(QRect(0, theme::headerHeight - 1, width(), 1), theme::bandRule);
    // A short accent mark ahead of the title ties the band to the accent of the buttons.
    p.fillRect(QRect(0, 16, 6, theme::headerHeight - 32), theme::accent);
}

}  // namespace projector::shell
