#include "projector/shell/MainWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <array>
#include <string_view>

#include "Main.h"
#include "projector/shell/AboutView.h"
#include "projector/shell/ActionButton.h"
#include "projector/shell/AgreementView.h"
#include "projector/shell/AppIcon.h"
#include "projector/shell/Placeholder.h"
#include "projector/shell/ProcessFactory.h"
#include "projector/shell/StartView.h"
#include "projector/ui/Theme.h"

namespace projector::ui {

namespace {
constexpr int titleLeft = 28;
constexpr int backLeft = 16;
constexpr int nextLeft = 718;
constexpr int navTop = 432;

// The screens from which the Next table goes on. "Select Projector Series" moves on by its series
// buttons and "Simulatino Result List" is the last screen, so neither carries Next.
constexpr std::array<std::string_view, 8> screensWithNext{
    "Select How To Use",      "Input Basic Data 1", "Input Basic Data 2", "Projection Distance",
    "Shift Range Simulation", "Fixed Vertical",     "Fixed Horizontal",   "Simulatino Result"};
}  // namespace

MainWindow::MainWindow(Main& main, QWidget* parent) : QWidget(parent), m_main(main) {
    setFixedSize(theme::windowWidth, theme::windowHeight);
    setWindowTitle(QStringLiteral("Projector Installation Planner"));
    setWindowIcon(appIcon());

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
    connect(m_back, &QAbstractButton::clicked, this, [this] { m_main.back(); });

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

bool MainWindow::carriesNext(const std::string& process) {
    for (std::string_view name : screensWithNext) {
        if (name == process) {
            return true;
        }
    }
    return false;
}

bool MainWindow::carriesBack(const std::string& process) {
    return process != "Select How To Use";
}

void MainWindow::showAgreement() {
    auto* view = new AgreementView(m_main.dataRoot(), this);
    connect(view, &AgreementView::agreed, this, &MainWindow::showStart);
    connect(view, &AgreementView::cancelled, this, [this] {
        emit cancelled();
        QCoreApplication::exit(0);
    });
    replaceView(view, QStringLiteral("agreement"), QStringLiteral("End-User License Agreement"));
}

void MainWindow::showStart() {
    // currentProcess stays as it is: Start, not Agree, enters the wizard.
    auto* view = new StartView(this);
    connect(view, &StartView::started, this, [this] { m_main.start(); });
    connect(view, &StartView::aboutRequested, this, &MainWindow::showAbout);
    replaceView(view, QStringLiteral("start"), QStringLiteral("Welcome"));
}

void MainWindow::showAbout() {
    auto* view = new AboutView(m_main.dataRoot(), this);
    connect(view, &AboutView::closed, this, &MainWindow::showStart);
    replaceView(view, QStringLiteral("about"), QStringLiteral("About"));
}

void MainWindow::showProcess(const QString& process) {
    const std::string name = process.toStdString();
    const QString title = process::processTitle(name);
    // Overlays of the old screen must not be mistaken for the new screen's, so the old view goes first.
    replaceView(nullptr, process, title);
    QWidget* screen = process::createProcessScreen(name, m_main, this);
    if (screen == nullptr) {
        screen = new Placeholder(title, this);
    }
    if (m_view != nullptr || m_viewName != process) {
        // The screen navigated on while it was being built; the screen of that later step stays.
        screen->hide();
        screen->deleteLater();
        return;
    }
    m_view = screen;
    screen->move(0, 0);
    // The view lies under the band and the controls; overlays the screen raises lie above them.
    screen->show();
    screen->lower();
    updateControls();
}

void MainWindow::replaceView(QWidget* view, const QString& name, const QString& title) {
    if (m_view) {
        QWidget* old = m_view;
        QList<QPointer<QWidget>> overlays;
        for (QObject* child : children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget != nullptr && widget != old && widget != view && widget != m_title &&
                widget != m_next && widget != m_back && !widget->isWindow()) {
                widget->hide();
                overlays.append(widget);
            }
        }
        old->hide();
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
                        m_viewName != QLatin1String("about");
    const std::string process = m_viewName.toStdString();
    m_next->setVisible(wizard && carriesNext(process) && m_main.isNextShown());
    m_back->setVisible(wizard && carriesBack(process));
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), theme::ground);
    p.fillRect(QRect(0, 0, width(), theme::headerHeight), theme::bandFill);
    p.fillRect(QRect(0, theme::headerHeight - 1, width(), 1), theme::bandRule);
    // A short accent mark ahead of the title ties the band to the accent of the buttons.
    p.fillRect(QRect(0, 16, 6, theme::headerHeight - 32), theme::accent);
}

}  // namespace projector::ui
