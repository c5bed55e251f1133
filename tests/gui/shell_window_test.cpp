#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include "projector/process/ProcessFactory.h"
#include "projector/ui/Placeholder.h"
#include "shell_fixture.h"

using projector::testing::ShellFixture;

namespace {

QString titleText(const ShellFixture& f) {
    return f.window.findChild<QLabel*>(QStringLiteral("title"))->text();
}

void click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
}

// Records the URLs the planner hands to the system's browser.
class UrlCatcher : public QObject {
    Q_OBJECT

  public:
    QList<QUrl> opened;

  public slots:
    void open(const QUrl& url) { opened.append(url); }
};

TEST(ShellStartUp, AgreementThenStartEntersTheWizard) {
    ShellFixture f;
    EXPECT_EQ(f.window.currentViewName(), "agreement");
    EXPECT_EQ(f.main.currentProcess(), "Select How To Use");
    EXPECT_FALSE(f.window.nextButton()->isVisible());
    EXPECT_FALSE(f.window.backButton()->isVisible());
    ASSERT_NE(f.part<QTextBrowser>(QStringLiteral("txtAgreement")), nullptr);

    click(f.part(QStringLiteral("agreeButton")));
    // The agreement view is gone for good, and the start view stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.window.findChild<QWidget*>(QStringLiteral("agreement")), nullptr);
    EXPECT_EQ(f.window.currentViewName(), "start");
    EXPECT_EQ(f.main.currentProcess(), "Select How To Use");
    EXPECT_FALSE(f.window.nextButton()->isVisible());
    EXPECT_FALSE(f.window.backButton()->isVisible());

    click(f.part(QStringLiteral("startButton")));
    EXPECT_EQ(f.window.currentViewName(), "Select How To Use");
    EXPECT_EQ(titleText(f), "Select How To Use");
    EXPECT_NE(f.part(QStringLiteral("ceilingInstallation")), nullptr);
    EXPECT_FALSE(f.window.nextButton()->isVisible());
    EXPECT_FALSE(f.window.backButton()->isVisible());
}

TEST(ShellStartUp, CancelEndsTheApplication) {
    ShellFixture f;
    QSignalSpy cancelled(&f.window, &projector::ui::MainWindow::cancelled);
    click(f.part(QStringLiteral("cancelButton")));
    EXPECT_EQ(cancelled.count(), 1);
}

TEST(ShellStartUp, ShippedAgreementLinksToTheShippedNotices) {
    ShellFixture f(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
    auto* text = f.part<QTextBrowser>(QStringLiteral("txtAgreement"));
    ASSERT_NE(text, nullptr);

    QString href;
    for (QTextBlock block = text->document()->begin(); block.isValid() && href.isEmpty();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor()) {
                href = it.fragment().charFormat().anchorHref();
                break;
            }
        }
    }
    ASSERT_FALSE(href.isEmpty()) << "the acknowledgement section has no link";

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    emit text->anchorClicked(QUrl(href));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    ASSERT_EQ(catcher.opened.size(), 1);
    const QString opened = catcher.opened.front().toLocalFile();
    EXPECT_EQ(QFileInfo(opened).canonicalFilePath(),
              QFileInfo(QStringLiteral(PLANNER_SOURCE_DIR "/data/text/notices.html")).canonicalFilePath());
}

TEST(ShellNavigation, NextAndBackPressesRunTheTables) {
    ShellFixture f;
    f.main.setHowToUse("Floor");
    f.main.start();
    ASSERT_TRUE(f.window.nextButton()->isVisible());

    click(f.window.nextButton());
    EXPECT_EQ(f.main.currentProcess(), "Select Projector Series");
    EXPECT_EQ(f.window.currentViewName(), "Select Projector Series");

    // Back to the first screen: the earlier choice is still shown and Next is offered again.
    click(f.window.backButton());
    EXPECT_EQ(f.window.currentViewName(), "Select How To Use");
    EXPECT_EQ(f.part(QStringLiteral("floorInstallation"))->property("state").toString(), "selected");
    EXPECT_TRUE(f.window.nextButton()->isVisible());
}

struct CarriedControls {
    const char* process;
    bool next;
    bool back;
};

TEST(ShellNavigation, EachScreenCarriesItsControls) {
    const CarriedControls cases[] = {
        {"Select How To Use", true, false},  {"Select Projector Series", false, true},
        {"Input Basic Data 1", true, true},  {"Input Basic Data 2", true, true},
        {"Projection Distance", true, true}, {"Shift Range Simulation", true, true},
        {"Fixed Vertical", true, true},      {"Fixed Horizontal", true, true},
        {"Simulatino Result", true, true},   {"Simulatino Result List", false, true},
    };
    for (const CarriedControls& c : cases) {
        SCOPED_TRACE(c.process);
        ShellFixture f;
        f.main.setHowToUse("Floor");
        f.main.navigateTo(c.process);
        ASSERT_EQ(f.window.currentViewName().toStdString(), c.process);

        // Next follows Main wherever it is carried, and never shows where it is not.
        f.main.showNext();
        EXPECT_EQ(f.window.nextButton()->isVisible(), c.next);
        f.main.hideNext();
        EXPECT_FALSE(f.window.nextButton()->isVisible());
        EXPECT_EQ(f.window.backButton()->isVisible(), c.back);
    }
}

TEST(ShellNavigation, ProcessWithoutAScreenShowsAPlaceholder) {
    ShellFixture f;
    f.main.navigateTo("Installation Report");
    auto* placeholder = qobject_cast<projector::ui::Placeholder*>(f.window.currentView());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->text(), "Installation Report");
    EXPECT_EQ(titleText(f), "Installation Report");
    EXPECT_EQ(f.window.currentViewName(), "Installation Report");
}

TEST(ShellNavigation, ResultTitlesReadCorrectlyWhileTheProcessNamesStay) {
    struct Case {
        const char* process;
        const char* title;
    };
    const Case cases[] = {
        {"Simulatino Result", "Simulation Result"},
        {"Simulatino Result List", "Simulation Result List"},
        {"Projection Distance", "Projection Distance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.process);
        EXPECT_EQ(projector::process::processTitle(c.process), c.title);
        ShellFixture f;
        f.main.navigateTo(c.process);
        EXPECT_EQ(titleText(f), c.title);
        EXPECT_EQ(f.window.currentViewName().toStdString(), c.process);
    }
}

TEST(ShellNavigation, ScreenAndItsOverlaysGoWhenTheProcessChanges) {
    ShellFixture f;
    f.main.navigateTo("Select Projector Series");
    QPointer<QWidget> screen = f.window.currentView();
    // An overlay as a screen puts it on the window, above the view.
    QPointer<QWidget> overlay = new QWidget(&f.window);
    overlay->setObjectName(QStringLiteral("dimensionWindow"));
    overlay->show();

    f.main.navigateTo("Select How To Use");
    EXPECT_FALSE(overlay->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
    // The shell's own parts stay.
    EXPECT_NE(f.window.findChild<QLabel*>(QStringLiteral("title")), nullptr);
    EXPECT_NE(f.window.nextButton(), nullptr);
}

}  // namespace

#include "shell_window_test.moc"
