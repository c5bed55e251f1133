/*
 * Exercises the shell's window as a user would: start-up views, wizard navigation, the about view,
 * the icon, the keyboard and the focus ring. Most tests go through a ShellFixture, whose Main
 * holds the process while the window follows it. Tests of shipped texts point it at the source
 * tree's data folder, others at small or temporary folders. Views that are replaced go through
 * deferred deletion, so tests that check for their removal send those events themselves. Tests
 * that need real keyboard focus first wait for the window to become active.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <set>
#include <vector>

#include "ProductInfo.h"
#include "projector/shell/FocusRing.h"
#include "projector/shell/Placeholder.h"
#include "projector/shell/ProcessFactory.h"
#include "projector/theme/Theme.h"
#include "projector/ui/ChoiceFocus.h"
#include "projector/ui/LookButton.h"
#include "projector/ui/PaintedButton.h"
#include "shell_fixture.h"

using namespace Qt::StringLiterals;

using projector::testing::ShellFixture;

namespace {

// Searches the whole window, because the title belongs to the shell and not to the current view.
// The result is used unchecked, so the label has to exist.
QString titleText(const ShellFixture& f) {
    return f.window.findChild<QLabel*>(QStringLiteral("title"))->text();
}

// Turns a part that was not found into a failure and not a crash. The assertion leaves only this
// helper, so the test goes on to its next line.
void click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
}

// Records the URLs the planner hands to the system's browser.
class UrlCatcher : public QObject {
    Q_OBJECT

  public:
    // In order of arrival, so the size also tells how often a link was opened.
    QList<QUrl> opened;

  public slots:
    // Has to be a slot, since setUrlHandler is given its name as text and calls it through the
    // meta-object.
    void open(const QUrl& url) { opened.append(url); }
};

// Agreement and start views come before the wizard: Main already names the first process while
// they are shown, and neither Next nor Back is on view until a screen asks for it.
TEST(ShellStartUp, AgreementThenStartEntersTheWizard) {
    ShellFixture f;
    EXPECT_EQ(f.window.currentViewName(), u"agreement"_s);
    EXPECT_EQ(f.main.currentProcess(), "Select How To Use");
    EXPECT_FALSE(f.window.nextButton()->isVisible());
    EXPECT_FALSE(f.window.backButton()->isVisible());
    ASSERT_NE(f.part<QTextBrowser>(QStringLiteral("txtAgreement")), nullptr);

    click(f.part(QStringLiteral("agreeButton")));
    // The agreement view is gone for good, and the start view stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Repeated so that a deletion still pending after the first round also takes effect before the
    // views are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.window.findChild<QWidget*>(QStringLiteral("agreement")), nullptr);
    EXPECT_EQ(f.window.currentViewName(), u"start"_s);
    EXPECT_EQ(f.main.currentProcess(), "Select How To Use");
    EXPECT_FALSE(f.window.nextButton()->isVisible());
    EXPECT_FALSE(f.window.backButton()->isVisible());

    click(f.part(QStringLiteral("startButton")));
    EXPECT_EQ(f.window.currentViewName(), u"Select How To Use"_s);
    EXPECT_EQ(titleText(f), u"Select How To Use"_s);
    EXPECT_NE(f.part(QStringLiteral("ceilingInstallation")), nullptr);
    EXPECT_FALSE(f.window.nextButton()->isVisible());
    EXPECT_FALSE(f.window.backButton()->isVisible());
}

// The press is reported through the window's signal, exactly once, and the signal is all that is
// checked, since the test program itself has to go on.
TEST(ShellStartUp, CancelEndsTheApplication) {
    ShellFixture f;
    QSignalSpy cancelled(&f.window, &projector::shell::MainWindow::cancelled);
    click(f.part(QStringLiteral("cancelButton")));
    EXPECT_EQ(cancelled.count(), 1);
}

// Follows the link without a browser: the first anchor's address is taken from the document, the
// click signal is emitted by hand, and a handler for file addresses catches what would have been
// opened.
TEST(ShellStartUp, ShippedAgreementLinksToTheShippedNotices) {
    ShellFixture f(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
    auto* text = f.part<QTextBrowser>(QStringLiteral("txtAgreement"));
    ASSERT_NE(text, nullptr);

    QString href;
    // The break below leaves only the inner loop; the test for an empty href in this condition is
    // what ends the outer one at the first link.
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
    // While this is set, openUrl calls for file addresses go to the catcher and no outside program
    // starts.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    emit text->anchorClicked(QUrl(href));
    // Taken back before the next assertion, which can leave the test, because the handler must not
    // outlive the catcher on the stack.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    ASSERT_EQ(catcher.opened.size(), 1);
    const QString opened = catcher.opened.front().toLocalFile();
    // Canonical paths resolve ".." and symbolic links, so two spellings of the same file compare
    // equal.
    EXPECT_EQ(QFileInfo(opened).canonicalFilePath(),
              QFileInfo(QStringLiteral(PLANNER_SOURCE_DIR "/data/text/notices.html")).canonicalFilePath());
}

// The shipped agreement: a bold 24-pixel title, bold 18-pixel section headings and 15-pixel body
// text, one empty body line between paragraphs, a closing notice line, then the acknowledgement
// heading and its paragraph with the link.
TEST(ShellStartUp, ShippedAgreementIsSetInThreeSizesWithAnEmptyLineBetweenParagraphs) {
    ShellFixture f(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
    auto* text = f.part<QTextBrowser>(QStringLiteral("txtAgreement"));
    ASSERT_NE(text, nullptr);
    QTextDocument* document = text->document();
    // Line counts and positions depend on the width, so the document is laid out at the width the
    // reader sees.
    document->setTextWidth(text->viewport()->width());

    // One text block as measured. A pixelSize of 0 means that no visible fragment has been met
    // yet; top and bottom are in document coordinates.
    struct Paragraph {
        QString text;
        int pixelSize = 0;
        bool bold = false;
        bool link = false;
        int lines = 0;
        qreal top = 0, bottom = 0;
    };
    QList<Paragraph> paragraphs;
    std::set<int> sizes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        Paragraph p{block.text().trimmed()};
        ASSERT_FALSE(p.text.isEmpty()) << "an empty paragraph stands in for spacing";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Blank fragments are passed over, since their format cannot be seen and would add
            // sizes that no reader meets.
            if (it.fragment().text().trimmed().isEmpty()) {
                continue;
            }
            // Reads 0 when the size was not given in pixels, which then fails the check of the set
            // of sizes.
            const int size = format.property(QTextFormat::FontPixelSize).toInt();
            sizes.insert(size);
            // Size and weight come from the first visible fragment, while one anchor anywhere
            // makes the paragraph a link. A different size later in the paragraph still shows up
            // in the set.
            if (p.pixelSize == 0) {
                p.pixelSize = size;
                p.bold = format.fontWeight() >= QFont::Bold;
            }
            p.link = p.link || format.isAnchor();
        }
        const QTextLayout* layout = block.layout();
        p.lines = layout->lineCount();
        // The text lines alone, without the block's margins, so the distance from one bottom to
        // the next top is the spacing between paragraphs.
        p.top = layout->position().y();
        p.bottom = p.top + layout->boundingRect().height();
        paragraphs.append(p);
    }
    EXPECT_EQ(sizes, (std::set<int>{15, 18, 24}));
    // Guards the access to the title at the front and to the three paragraphs counted from the
    // end.
    ASSERT_GE(paragraphs.size(), 5);

    const Paragraph& title = paragraphs.front();
    EXPECT_EQ(title.text, u"End-User License Agreement"_s);
    EXPECT_EQ(title.pixelSize, 24);
    EXPECT_TRUE(title.bold);
    for (const Paragraph& p : paragraphs.mid(1)) {
        SCOPED_TRACE(p.text.left(40).toStdString());
        EXPECT_TRUE((p.pixelSize == 18 && p.bold) || (p.pixelSize == 15 && !p.bold));
    }

    // Counted from the end, so the sections before may grow. With 5 paragraphs the link is at 4,
    // its heading at 3 and the notice at 2.
    const Paragraph& link = paragraphs.at(paragraphs.size() - 1);
    const Paragraph& heading = paragraphs.at(paragraphs.size() - 2);
    const Paragraph& notice = paragraphs.at(paragraphs.size() - 3);
    EXPECT_TRUE(link.link);
    EXPECT_EQ(heading.text, u"Acknowledgements"_s);
    EXPECT_TRUE(heading.bold);
    EXPECT_EQ(notice.pixelSize, 15);
    EXPECT_EQ(notice.lines, 1) << "the closing notice is one line";

    // The gap has to equal one line of the body font. With a line spacing of 18, a paragraph that
    // ends at 100 has to be followed by one that starts between 117.5 and 118.5.
    const qreal emptyLine = QFontMetricsF(projector::theme::font(projector::theme::bodySize)).lineSpacing();
    for (qsizetype i = 1; i < paragraphs.size(); ++i) {
        SCOPED_TRACE(paragraphs.at(i).text.left(40).toStdString());
        EXPECT_NEAR(paragraphs.at(i).top - paragraphs.at(i - 1).bottom, emptyLine, 0.5);
    }
}

// The typeface is told from the font database's families; a font request must come to the same
// answer: the family asked for is the one matched (under any foundry), or, for the substitute, no
// URW Gothic is matched at all.
TEST(ShellStartUp, TheProductTypefaceIsTheFamilyAFontRequestMatches) {
    const QString family = projector::theme::fontFamily();
    // QFontInfo tells the family really used for a request. "URW Gothic [foundry]" counts as "URW
    // Gothic", but "URW Gothic L" does not, because the bracket has to follow the name directly.
    const auto matches = [](const QString& candidate) {
        const QString matched = QFontInfo(QFont(candidate)).family();
        return matched == candidate || matched.startsWith(candidate + u" ["_s);
    };
    // The substitute is right only when neither spelling of the product family is matched;
    // otherwise the second branch holds the reported family to one of the two.
    if (family == u"Sans Serif"_s) {
        EXPECT_FALSE(matches(u"URW Gothic"_s));
        EXPECT_FALSE(matches(u"URW Gothic L"_s));
    } else {
        EXPECT_TRUE(family == u"URW Gothic"_s || family == u"URW Gothic L"_s) << family.toStdString();
        EXPECT_TRUE(matches(family)) << family.toStdString();
        EXPECT_EQ(QFontInfo(projector::theme::font(projector::theme::bodySize)).family(),
                  QFontInfo(QFont(family)).family());
    }
}

TEST(ShellNavigation, NextAndBackPressesRunTheTables) {
    ShellFixture f;
    // With the installation chosen before the start, the first screen offers Next at once, and the
    // press below needs it.
    f.main.setHowToUse("Floor");
    f.main.start();
    ASSERT_TRUE(f.window.nextButton()->isVisible());

    click(f.window.nextButton());
    EXPECT_EQ(f.main.currentProcess(), "Select Projector Series");
    EXPECT_EQ(f.window.currentViewName(), u"Select Projector Series"_s);

    // Back to the first screen: the earlier choice is still shown and Next is offered again.
    click(f.window.backButton());
    EXPECT_EQ(f.window.currentViewName(), u"Select How To Use"_s);
    EXPECT_EQ(f.part(QStringLiteral("floorInstallation"))->property("state").toString(), u"selected"_s);
    EXPECT_TRUE(f.window.nextButton()->isVisible());
}

// What a screen carries. next means that Next may appear once Main asks for it; back means that
// Back is there without being asked for.
struct CarriedControls {
    const char* process;
    bool next;
    bool back;
};

// Shows and hides Next through Main on each screen. Names are compared letter by letter, so the
// spellings in this table are the keys that Main and the window use.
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
        // Checked after hideNext, so it also shows that Back does not depend on Next.
        EXPECT_EQ(f.window.backButton()->isVisible(), c.back);
    }
}

// A process name that has no screen does not leave the window empty or on the old view: the name
// itself becomes the view's name, its text and the title.
TEST(ShellNavigation, ProcessWithoutAScreenShowsAPlaceholder) {
    ShellFixture f;
    f.main.navigateTo("Installation Report");
    auto* placeholder = qobject_cast<projector::shell::Placeholder*>(f.window.currentView());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->text(), u"Installation Report"_s);
    EXPECT_EQ(titleText(f), u"Installation Report"_s);
    EXPECT_EQ(f.window.currentViewName(), u"Installation Report"_s);
}

// Only the title on display is corrected. The view keeps the process name as its key, and a name
// that needs no correction passes through unchanged.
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
        // The mapping is checked on its own here and again through the window's label, which tells
        // a wrong title from a title that is not used.
        EXPECT_EQ(projector::shell::processTitle(c.process), QLatin1String(c.title));
        ShellFixture f;
        f.main.navigateTo(c.process);
        EXPECT_EQ(titleText(f), QLatin1String(c.title));
        EXPECT_EQ(f.window.currentViewName().toStdString(), c.process);
    }
}

// A data folder with a catalogue of a known date and notices of its own.
struct AboutData {
    // Removes the folder when it is destroyed, so this object has to be declared before the
    // fixture that reads from it.
    QTemporaryDir root;
    AboutData() {
        // Opening a file for writing does not create its folder, so both folders are made first.
        QDir(root.path()).mkpath(QStringLiteral("xml"));
        QDir(root.path()).mkpath(QStringLiteral("text"));
        QFile catalogue(root.filePath(QStringLiteral("xml/projector.xml")));
        EXPECT_TRUE(catalogue.open(QIODevice::WriteOnly));
        catalogue.write("<catalogue/>");
        // Written out before the time is set; text still in the buffer would be written on closing
        // and move the modification time to now.
        catalogue.flush();
        // Late in the evening by local time, so a date taken in UTC would be noticed: five hours
        // behind UTC, 23:30 on the 7th is already 04:30 on the 8th.
        EXPECT_TRUE(catalogue.setFileTime(QDateTime(QDate(2025, 3, 7), QTime(23, 30)),
                                          QFileDevice::FileModificationTime));
        QFile notices(root.filePath(QStringLiteral("text/notices.html")));
        EXPECT_TRUE(notices.open(QIODevice::WriteOnly));
        // Reaches the disk at the latest when the file closes at the end of the constructor,
        // before a window reads it.
        notices.write("<p>Typeset with a font under its own licence.</p>");
    }
};

// The about view stands outside the wizard: Main's process stays as it was, the shell's Back stays
// hidden, and the view's own button leads back to the start view.
TEST(ShellAbout, StartViewLeadsToTheAboutViewAndBack) {
    const AboutData data;
    ShellFixture f(data.root.path());
    // hasFocus is true only in the active window, so the check of the data folder field depends on
    // this wait.
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    click(f.part(QStringLiteral("agreeButton")));
    click(f.part(QStringLiteral("aboutButton")));
    EXPECT_EQ(f.window.currentViewName(), u"about"_s);
    EXPECT_EQ(titleText(f), u"About"_s);
    EXPECT_FALSE(f.window.nextButton()->isVisible());
    EXPECT_FALSE(f.window.backButton()->isVisible());
    EXPECT_EQ(f.main.currentProcess(), "Select How To Use");

    EXPECT_EQ(f.part<QLabel>(QStringLiteral("version"))->text(),
              QString::fromLatin1(projector::product::version));
    EXPECT_EQ(f.part<QLabel>(QStringLiteral("catalogueDate"))->text(), u"2025-03-07"_s);
    EXPECT_EQ(f.part<QLineEdit>(QStringLiteral("dataFolder"))->text(),
              QDir::toNativeSeparators(QDir(data.root.path()).absolutePath()));
    // The view opens on its data folder, as it reads: nothing selected.
    EXPECT_TRUE(f.part<QLineEdit>(QStringLiteral("dataFolder"))->hasFocus());
    EXPECT_FALSE(f.part<QLineEdit>(QStringLiteral("dataFolder"))->hasSelectedText());
    EXPECT_TRUE(f.part<QTextBrowser>(QStringLiteral("notices"))
                    ->toPlainText()
                    .contains(QStringLiteral("Typeset with a font under its own licence.")));

    click(f.part(QStringLiteral("aboutBack")));
    EXPECT_EQ(f.window.currentViewName(), u"start"_s);
    EXPECT_NE(f.part(QStringLiteral("startButton")), nullptr);
}

// The folder has neither an xml nor a text subfolder, yet the window still has to open, and each
// missing part is named in its own place.
TEST(ShellAbout, AFolderWithoutCatalogueOrNoticesSaysSo) {
    const QTemporaryDir empty;
    ShellFixture f(empty.path());
    click(f.part(QStringLiteral("agreeButton")));
    click(f.part(QStringLiteral("aboutButton")));
    EXPECT_EQ(f.part<QLabel>(QStringLiteral("catalogueDate"))->text(), u"no catalogue found"_s);
    EXPECT_TRUE(f.part<QTextBrowser>(QStringLiteral("notices"))
                    ->toPlainText()
                    .contains(QStringLiteral("The notices are missing from this installation.")));
}

TEST(ShellAbout, TheWindowCarriesTheIconInEverySize) {
    ShellFixture f;
    const QIcon icon = f.window.windowIcon();
    ASSERT_FALSE(icon.isNull());
    // A QIcon does not enlarge a stored picture, so if the largest were missing, the pixmap would
    // come back smaller and fail the size check.
    for (const int size : {16, 32, 256}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        // The drawing covers its middle; one that failed to load would leave it transparent.
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 200) << size;
    }
    // A dialog of the planner carries the same icon, not the platform's stock one.
    QDialog dialog(&f.window);
    // Comparing the images compares their pixels, so a different icon of the same size fails too.
    EXPECT_EQ(dialog.windowIcon().pixmap(32, 32).toImage(), icon.pixmap(32, 32).toImage());
}

TEST(ShellNavigation, ScreenAndItsOverlaysGoWhenTheProcessChanges) {
    ShellFixture f;
    f.main.navigateTo("Select Projector Series");
    // A QPointer turns null when its widget is deleted, so the removal can be checked without
    // touching freed memory.
    QPointer<QWidget> screen = f.window.currentView();
    // An overlay as a screen puts it on the window, above the view.
    QPointer<QWidget> overlay = new QWidget(&f.window);
    overlay->setObjectName(QStringLiteral("dimensionWindow"));
    overlay->show();

    f.main.navigateTo("Select How To Use");
    // Hidden at once, before the deletion runs; otherwise it would lie over the new screen until
    // then.
    EXPECT_FALSE(overlay->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
    // The overlay is a child of the window and does not go with the view, so its own deletion is
    // given another round before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
    // The shell's own parts stay.
    EXPECT_NE(f.window.findChild<QLabel*>(QStringLiteral("title")), nullptr);
    EXPECT_NE(f.window.nextButton(), nullptr);
}

// The agreement scrolls by the wheel and by a touchpad, like every other scrolling part.
TEST(ShellKeyboard, TheAgreementScrollsByWheelAndTouchpad) {
    ShellFixture f(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
    auto* text = f.part<QTextBrowser>(QStringLiteral("txtAgreement"));
    ASSERT_NE(text, nullptr);
    QScrollBar* bar = text->verticalScrollBar();
    // Without a range to scroll the bar would stay at 0 and the checks below would say nothing.
    ASSERT_GT(bar->maximum(), 0);
    // Builds the event by hand and sends it to the viewport, where a scroll area takes its wheel
    // events. A negative y scrolls down.
    const auto scroll = [text](QPoint pixels, QPoint angle) {
        const QPointF at(40, 40);
        QWheelEvent event(at, text->viewport()->mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(text->viewport(), &event);
    };
    // One notch of a plain wheel: 120 units of angle and no pixel distance.
    scroll({}, {0, -120});
    const int afterWheel = bar->value();
    EXPECT_GT(afterWheel, 0);
    // A touchpad also gives a distance in pixels and less than a full notch of angle. The bar has
    // to move on from where the wheel left it.
    scroll({0, -40}, {0, -40});
    EXPECT_GT(bar->value(), afterWheel);
}

// Alt+N, Ctrl+Enter, Alt+B, Escape and Alt+Left act only where their control is shown.
TEST(ShellKeyboard, ShortcutsActOnlyWhereTheirControlIsShown) {
    ShellFixture f;
    f.main.start();
    ASSERT_EQ(f.window.currentViewName(), QStringLiteral("Select How To Use"));
    // The keys go to the native window, as they would from the platform, so no widget is singled
    // out to receive them. The handle exists because the fixture has shown the window.
    QWindow* window = f.window.windowHandle();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_N, Qt::AltModifier}, std::pair{Qt::Key_Return, Qt::ControlModifier},
          std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_B, Qt::AltModifier}}) {
        QTest::keyClick(window, key, modifiers);
        EXPECT_EQ(f.main.currentProcess(), "Select How To Use") << "Next hidden, no Back: nothing moves";
    }
    // Puts the first screen into the state that follows a choice, by setting the choice, the flag
    // and the button in Main directly.
    f.main.setHowToUse("Floor");
    f.main.setNextFlag(true);
    f.main.showNext();
    QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.main.currentProcess(), "Select Projector Series");
    // The series screen carries Back, so the same kind of key that did nothing before now has a
    // control to act for.
    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(f.main.currentProcess(), "Select How To Use");
}

// The ring follows the focus, encloses the focused part, and is drawn in the accent at both pixel
// densities; an input keeps its own focused border instead.
TEST(ShellKeyboard, TheFocusRingEnclosesTheFocusedPartInTheAccent) {
    ShellFixture f;
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    auto* agree = f.part(QStringLiteral("agreeButton"));
    auto* ring = f.window.findChild<QWidget*>(QStringLiteral("focusRing"));
    ASSERT_NE(agree, nullptr);
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(agree->hasFocus()) << "Agree is the default of the agreement";
    EXPECT_TRUE(ring->isVisible());
    // The button's rectangle in window coordinates; its own geometry is relative to its parent and
    // could not be compared with the ring's.
    const QRect around(agree->mapTo(&f.window, QPoint(0, 0)), agree->size());
    // Asks for 2 pixels of room on each side: for a button starting at x 100, the ring has to
    // start at 98 or further left.
    EXPECT_TRUE(ring->geometry().contains(around.adjusted(-2, -2, 2, 2)));
    for (const qreal dpr : {1.0, 2.0}) {
        QImage picture(f.window.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        // Set before rendering, so the window is drawn in the same logical coordinates and fills
        // twice the pixels each way at a ratio of 2.
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::white);
        f.window.render(&picture);
        // The ring's left edge: 3 pixels left of the button, halfway down.
        const QPoint edge = (QPointF(around.left() - 3, around.center().y()) * dpr).toPoint();
        EXPECT_EQ(picture.pixelColor(edge), projector::theme::accent) << "at a pixel ratio of " << dpr;
    }
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    auto* cancel = f.part(QStringLiteral("cancelButton"));
    EXPECT_TRUE(cancel->hasFocus());
    EXPECT_TRUE(ring->geometry().contains(QRect(cancel->mapTo(&f.window, QPoint(0, 0)), cancel->size())));
}

// A group of choices by the keyboard, as a radio group: Space chooses and the keyboard stays on the
// chosen button (ringed, Tab goes on from it), the arrows move the choice, passing over a choice
// not offered and going round at the ends.
TEST(ShellKeyboard, AChoiceByKeyKeepsTheKeyboardAndTheArrowsMoveIt) {
    using projector::ui::LookButton;
    using Transform = projector::ui::paint::ColorTransform;
    // A bare window without Main, so that the looks and the choice are wholly in the test's hands.
    QWidget window;
    window.resize(400, 100);
    auto* group = new QWidget(&window);
    group->setGeometry(0, 0, 400, 50);
    // Tab order follows the order of creation, so this button comes ahead of the choices and the
    // one called after, made later, follows them.
    auto* before = new QPushButton(QStringLiteral("before"), &window);
    before->setGeometry(0, 60, 80, 30);
    std::vector<LookButton*> buttons;
    for (const char* name : {"inch", "meter", "feet", "yard"}) {
        auto* b = new LookButton(QString::fromLatin1(name), QString::fromLatin1(name), group);
        // Lays the buttons side by side at 0, 90, 180 and 270, with 10 pixels between them.
        b->setGeometry(static_cast<int>(buttons.size()) * 90, 10, 80, 30);
        buttons.push_back(b);
    }
    auto* after = new QPushButton(QStringLiteral("after"), &window);
    after->setGeometry(100, 60, 80, 30);
    auto* ring = new projector::shell::FocusRing(&window);
    QString chosen;
    // Plays the part of a screen: it records the choice and gives every button its look anew. The
    // last argument says whether the button takes presses, so the chosen one is disabled in the
    // middle of its own click, and that is what puts the keyboard focus at risk.
    const auto choose = [&](const QString& name) {
        chosen = name;
        for (LookButton* b : buttons) {
            if (b->objectName() == QLatin1String("yard")) {
                b->applyLook(QStringLiteral("dimmed"), Transform::dim(0.7), false);  // not offered
            } else if (b->objectName() == name) {
                b->applyLook(QStringLiteral("selected"), Transform::identity(), false);
            } else {
                b->applyLook(QStringLiteral("dimmed"), Transform::dim(0.7), true);
            }
        }
    };
    for (LookButton* b : buttons) {
        // The button is captured by value, since the loop variable ends with each round, while
        // choose lives until the end of the test.
        QObject::connect(b, &QAbstractButton::clicked, b, [&choose, b] { choose(b->objectName()); });
    }
    choose(QStringLiteral("inch"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* meter = buttons[1];
    // Starts on a button that is offered; inch is the chosen one and disabled, so it could not
    // take the focus.
    meter->setFocus(Qt::TabFocusReason);
    // True when the ring is on view and encloses the widget, both measured in window coordinates.
    const auto ringedOn = [&](QWidget* w) {
        return ring->isVisible() &&
               ring->geometry().contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
    };

    QTest::keyClick(meter, Qt::Key_Space);
    EXPECT_EQ(chosen, QStringLiteral("meter"));
    EXPECT_FALSE(meter->isEnabled()) << "the chosen button ignores the pointer";
    EXPECT_FALSE(before->hasFocus());
    EXPECT_FALSE(after->hasFocus());
    // A disabled widget does not keep the focus in Qt, so it has to rest on another widget on the
    // chosen button's behalf, and heldBy names that button.
    EXPECT_EQ(projector::ui::ChoiceFocus::heldBy(QApplication::focusWidget()), meter);
    EXPECT_TRUE(ringedOn(meter));

    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused, Qt::Key_Right);
    EXPECT_EQ(chosen, QStringLiteral("feet"));
    EXPECT_TRUE(ringedOn(buttons[2]));
    // The widget with the focus is asked for again before each key, because a choice may have
    // moved it. From feet the arrow passes yard, which is not offered, and goes round to inch.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(chosen, QStringLiteral("inch")) << "past the one not offered and round the end";
    // The same way backwards: left of inch comes yard at the far end, which is passed over, and
    // then feet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(chosen, QStringLiteral("feet"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(chosen, QStringLiteral("feet")) << "Enter on the chosen button changes nothing";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus()) << "Tab leads on from the chosen button";
    // Once the focus has left, no button of the group may still count as holding it.
    EXPECT_EQ(projector::ui::ChoiceFocus::heldBy(group), nullptr);

    // An arrow on a button that is not chosen chooses its neighbour at once.
    buttons[0]->setFocus(Qt::TabFocusReason);
    // Down acts as Right does: feet is still chosen, but the move starts from the focused inch and
    // so lands on meter.
    QTest::keyClick(buttons[0], Qt::Key_Down);
    EXPECT_EQ(chosen, QStringLiteral("meter"));
    EXPECT_TRUE(ringedOn(meter));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(buttons[0]->hasFocus()) << "Shift+Tab goes back from the chosen button";
}

// A button's kept picture is drawn at the ratio of what it is painted on: rendered into a picture of
// twice its pixels, a stroke half a pixel wide fills one column, where a picture drawn at the
// screen's ratio and stretched would fill two or none.
TEST(PaintedButtonPicture, IsDrawnAtTheRatioOfWhatItIsPaintedOn) {
    // Draws a black stroke from 0 to 0.5 at the left edge, which is exactly one pixel column at a
    // ratio of 2.
    struct HalfPixelButton : projector::ui::PaintedButton {
        void paintArtwork(QPainter& p) override { p.fillRect(QRectF(0, 0, 0.5, height()), Qt::black); }
    };
    HalfPixelButton button;
    button.resize(20, 10);
    // The ratio changes and then returns, so a picture kept from one pass must not be reused at a
    // different ratio in the next.
    for (const qreal dpr : {2.0, 1.0, 2.0}) {
        QImage picture(button.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::white);
        // Without the flag for the window background, so pixels that the button does not paint
        // keep the white filled in above.
        button.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        // Only at this ratio does the stroke cover whole pixels. At 1 it covers half of column 0,
        // whose colour is therefore not checked.
        if (dpr == 2.0) {
            EXPECT_EQ(picture.pixelColor(0, 5), QColor(Qt::black));
            EXPECT_EQ(picture.pixelColor(1, 5), QColor(Qt::white));
        }
        // Column 4 lies clear of the stroke at both ratios, so a dark pixel here would mean that
        // the picture had been stretched or smeared.
        EXPECT_EQ(picture.pixelColor(4, 5), QColor(Qt::white)) << dpr;
    }
}

}  // namespace

#include "shell_window_test.moc"
