// The driver playing scripts against a small widget tree of its own: part look-up, the dump, mouse
// and key input through the window, picker scrolling, waiting for loads, and the expectations.

#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>

#include "DriveHost.h"
#include "DriveRunner.h"
#include "DriveScript.h"
#include "RandomDrive.h"
#include "WidgetTree.h"

using projector::drive::DriveHost;
using projector::drive::DriveRunner;
using projector::drive::JsonValue;

namespace {

// A list of rows 40 pixels high clipped to a 120-pixel window; it follows the pointer while
// pressed and selects the row under the pointer on a release that moved at most 10 pixels.
class FakeRows : public QWidget {
  public:
    // Rows are named 0 to 9 but show ten times that, so a check on the name cannot pass by reading
    // the text. Row i covers y from i * 40 to i * 40 + 39; row 8 starts at 320.
    explicit FakeRows(QWidget* parent) : QWidget(parent) {
        for (int i = 0; i < 10; ++i) {
            auto* row = new QLabel(QString::number(i * 10), this);
            row->setObjectName(QString::number(i));
            row->setGeometry(0, i * 40, 100, 40);
            // Presses over a label have to land on this widget, whose handlers do the scrolling
            // and the selecting.
            row->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        // The full height of ten rows. The parent is only 120 high and clips its children, so
        // three rows show at a time and scrolling means moving this whole widget.
        setGeometry(0, 0, 100, 400);
    }
    QString selected;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Global, not local: the widget moves under the pointer during a drag, so a local position
        // would shift with each move.
        m_pressY = e->globalPosition().y();
        m_startY = y();
        m_moved = 0;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const int dy = static_cast<int>(e->globalPosition().y() - m_pressY);
        // Keeps the farthest distance, not the last one, so a drag that returns to its start still
        // does not count as a click.
        m_moved = std::max(m_moved, std::abs(dy));
        // With a height of 400 the position stays between -280 and 0. From 0, a drag of -300 stops
        // at -280, where rows 7 to 9 fill the picker.
        move(0, std::clamp(m_startY + dy, 120 - height(), 0));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The end of a scroll; the earlier selection stays.
        if (m_moved > 10) {
            return;
        }
        // The rows let the pointer through, so childAt() does not see them.
        for (QObject* child : children()) {
            // The cast holds because the constructor's labels are the only children. Row geometry
            // and event position are both in this widget's coordinates, so the scroll is already
            // counted: at y -280, a release 60 below the picker's top has position 340, inside row
            // 8.
            auto* row = static_cast<QWidget*>(child);
            if (row->geometry().contains(e->position().toPoint())) {
                selected = row->objectName();
            }
        }
    }

  private:
    double m_pressY = 0;
    int m_startY = 0;
    int m_moved = 0;
};

// Hands the driver the widgets that SetUp builds. It owns none of them; they belong to the window,
// and the pointers are null until SetUp has filled them in.
class FakeHost : public DriveHost {
  public:
    QWidget* window() const override { return m_window; }
    QWidget* currentView() const override { return m_view; }
    QString viewName() const override { return QStringLiteral("Select How To Use"); }
    QString currentProcess() const override { return QStringLiteral("Select How To Use"); }
    QWidget* nextButton() const override { return m_next; }
    QWidget* backButton() const override { return m_back; }
    bool isBusy() const override { return busy; }
    // One field for each kind of value the expect-main cases compare: a string, a number, NaN and
    // null.
    JsonValue state() const override {
        return JsonValue::object({{QStringLiteral("howToUse"), JsonValue::string(QStringLiteral("Ceiling"))},
                                  {QStringLiteral("selectedModelIndex"), JsonValue::number(0)},
                                  {QStringLiteral("fixedDistance"), JsonValue::number(std::nan(""))},
                                  {QStringLiteral("selectedModelXML"), JsonValue()}});
    }

    QWidget* m_window = nullptr;
    QWidget* m_view = nullptr;
    QWidget* m_next = nullptr;
    QWidget* m_back = nullptr;
    // Raised by the click on the load button and lowered by its timer.
    bool busy = false;
};

class DriverRunner : public testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->setFixedSize(854, 480);
        auto* view = new QWidget(window.get());
        view->setObjectName(QStringLiteral("Select How To Use"));
        view->setGeometry(0, 0, 854, 480);

        // Shares its name with the window's own label further down, so a look-up has to choose
        // between them. The line break is there for the expectation that writes it as \n.
        auto* viewTitle = new QLabel(QStringLiteral("view's\nown"), view);
        viewTitle->setObjectName(QStringLiteral("title"));
        viewTitle->move(300, 100);
        auto* group = new QWidget(view);  // unnamed: does not count in paths
        group->setGeometry(0, 60, 400, 60);
        ceiling = new QPushButton(QStringLiteral("Ceiling"), group);
        ceiling->setObjectName(QStringLiteral("ceilingInstallation"));
        ceiling->setProperty("state", QStringLiteral("dimmed"));
        ceiling->setGeometry(10, 0, 100, 40);
        QObject::connect(ceiling, &QPushButton::clicked, ceiling, [this] { ++ceilingClicks; });

        // A name with a blank in it, on a plain label: states are read from the property, not from
        // a kind of widget.
        auto* series = new QLabel(QStringLiteral("ZRN-10 Series"), view);
        series->setObjectName(QStringLiteral("ZRN-10 Series"));
        series->setProperty("state", QStringLiteral("off"));
        series->setGeometry(120, 60, 100, 30);

        auto* table = new QWidget(view);
        table->setObjectName(QStringLiteral("table"));
        table->setGeometry(0, 130, 400, 90);
        // Row i reads "i to i+1", so table/1/distance shows "1 to 2" and the last valid path is
        // table/2/distance.
        for (int i = 0; i < 3; ++i) {
            auto* row = new QWidget(table);
            row->setObjectName(QString::number(i));
            row->setGeometry(0, i * 30, 400, 30);
            auto* distance = new QLabel(QStringLiteral("%1 to %2").arg(i).arg(i + 1), row);
            distance->setObjectName(QStringLiteral("distance"));
        }

        auto* panel = new QWidget(view);
        panel->setObjectName(QStringLiteral("panel"));
        auto* hiddenInput = new QLineEdit(panel);
        hiddenInput->setObjectName(QStringLiteral("input"));
        // Hiding the panel is enough, since a widget below a hidden parent is not visible either.
        // The panel is created before the holder, so its input is the first of the two at the same
        // depth.
        panel->hide();
        auto* holder = new QWidget(view);
        holder->setGeometry(420, 60, 200, 40);
        input = new QLineEdit(QStringLiteral("99"), holder);
        input->setObjectName(QStringLiteral("input"));
        input->setGeometry(0, 0, 200, 40);
        input->installEventFilter(&letterFilter);
        // textEdited is emitted for edits by the user and not for setText(), so the list shows
        // whether the text really came in through keys.
        QObject::connect(input, &QLineEdit::textEdited, input, [this](const QString& t) { edits.append(t); });

        status = new QLabel(QStringLiteral("idle"), view);
        status->setObjectName(QStringLiteral("status"));
        status->setGeometry(420, 110, 200, 30);
        auto* load = new QPushButton(QStringLiteral("Load"), view);
        load->setObjectName(QStringLiteral("load"));
        load->setGeometry(420, 150, 100, 40);
        QObject::connect(load, &QPushButton::clicked, load, [this] {
            // Set within the click itself, so the host is already busy when the click returns to
            // the driver.
            host.busy = true;
            // The 60 ms lie well under the 2000 ms that run() allows. The text changes in the same
            // call that ends the busy time, so whoever sees the host idle also sees "loaded".
            QTimer::singleShot(60, status, [this] {
                status->setText(QStringLiteral("loaded"));
                host.busy = false;
            });
        });

        auto* picker = new QWidget(view);
        picker->setObjectName(QStringLiteral("modelPicker"));
        // The height of 120 has to match the window height used for the clamp in FakeRows.
        picker->setGeometry(650, 150, 100, 120);
        rows = new FakeRows(picker);

        auto* shellTitle = new QLabel(QStringLiteral("Select How To Use"), window.get());
        shellTitle->setObjectName(QStringLiteral("title"));
        auto* next = new QPushButton(QStringLiteral("Next"), window.get());
        next->setObjectName(QStringLiteral("next"));
        next->setGeometry(718, 432, 120, 40);
        // Hidden explicitly, so showing the window below does not bring it up with the other
        // children.
        next->hide();
        auto* back = new QPushButton(QStringLiteral("Back"), window.get());
        back->setObjectName(QStringLiteral("back"));
        back->setGeometry(16, 432, 120, 40);
        QObject::connect(back, &QPushButton::clicked, back, [this] { ++backClicks; });
        // A child of the window and not of the view, so the dump and expect-no-text find its label
        // only if they look beyond the current view.
        auto* overlay = new QWidget(window.get());
        overlay->setObjectName(QStringLiteral("dimensionWindow"));
        overlay->setGeometry(200, 300, 200, 40);
        auto* label = new QLabel(QStringLiteral("NaN"), overlay);
        label->setObjectName(QStringLiteral("labelText"));

        host.m_window = window.get();
        host.m_view = view;
        host.m_next = next;
        host.m_back = back;
        // Shows the children made so far as well, except those hidden explicitly. A widget added
        // to the view after this needs its own show().
        window->show();
        // Input goes through the window, so it has to be on screen first. A failure here keeps the
        // test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Runs a script; returns the runner's error, empty on success.
    QString run(const char* script) {
        const auto parsed = projector::drive::parseScript(QString::fromUtf8(script));
        // Not an ASSERT, because those return without a value and this function returns a string.
        EXPECT_TRUE(parsed.ok()) << parsed.error.toStdString();
        // Only the output of this script may remain, since the dump test parses the whole string
        // as one JSON object.
        output.clear();
        QTextStream out(&output);
        // A new runner for each script, so the error returned cannot stem from an earlier one; the
        // widgets and counters do carry over between runs of one test.
        DriveRunner runner(host, out);
        runner.setBusyTimeoutMs(2000);
        runner.run(parsed.commands);
        out.flush();
        return runner.error();
    }

    // Lets only digits and the decimal point through, as the planner's numeric inputs do.
    struct LetterFilter : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) {
                const QString t = static_cast<QKeyEvent*>(e)->text();
                // Returning true swallows the key press. That happens only to a single letter
                // without Control; digits, the point, editing keys and Control shortcuts pass.
                return t.size() == 1 && t.at(0).isLetter() &&
                       !(static_cast<QKeyEvent*>(e)->modifiers() & Qt::ControlModifier);
            }
            return false;
        }
    } letterFilter;

    FakeHost host;
    // Members are destroyed in reverse order, so the widgets go before the host that points to
    // them and before the filter installed on the input.
    std::unique_ptr<QWidget> window;
    QPushButton* ceiling = nullptr;
    QLineEdit* input = nullptr;
    QLabel* status = nullptr;
    FakeRows* rows = nullptr;
    QStringList edits;
    int ceilingClicks = 0;
    int backClicks = 0;
    QString output;
};

TEST_F(DriverRunner, FindsPartsBreadthFirstPreferringVisibleOnes) {
    using projector::drive::findPart;
    QWidget* view = host.currentView();
    EXPECT_EQ(findPart(view, QStringLiteral("table/1/distance"))->property("text").toString(),
              QStringLiteral("1 to 2"));
    EXPECT_EQ(findPart(view, QStringLiteral("ceilingInstallation")), ceiling);  // below an unnamed group
    EXPECT_EQ(findPart(view, QStringLiteral("input")), input);  // the hidden one comes first breadth-first
    EXPECT_NE(findPart(view, QStringLiteral("panel/input")), nullptr);
    // The table has rows 0 to 2, so the path breaks off at its second step and the result must be
    // null, not the nearest match.
    EXPECT_EQ(findPart(view, QStringLiteral("table/3/distance")), nullptr);
    // An empty step matches nothing; it does not stand for an unnamed widget or for any row.
    EXPECT_EQ(findPart(view, QStringLiteral("table//distance")), nullptr);
}

TEST_F(DriverRunner, DumpKeysPartsByTheirNamedAncestors) {
    ASSERT_EQ(run("dump"), QString());
    const QJsonObject dump = QJsonDocument::fromJson(output.toUtf8()).object();
    ASSERT_FALSE(dump.isEmpty()) << output.toStdString();
    EXPECT_EQ(dump[QStringLiteral("view")].toString(), QStringLiteral("Select How To Use"));
    EXPECT_FALSE(dump[QStringLiteral("next")].toBool());
    EXPECT_TRUE(dump[QStringLiteral("back")].toBool());
    const QJsonObject fields = dump[QStringLiteral("fields")].toObject();
    EXPECT_EQ(fields[QStringLiteral("table/2/distance")].toString(), QStringLiteral("2 to 3"));
    EXPECT_EQ(fields[QStringLiteral("ceilingInstallation")].toString(), QStringLiteral("Ceiling"));
    EXPECT_EQ(fields[QStringLiteral("input")].toString(), QStringLiteral("99"));
    EXPECT_EQ(fields[QStringLiteral("title")].toString(), QStringLiteral("view's\nown"));  // the view wins
    EXPECT_EQ(fields[QStringLiteral("back")].toString(), QStringLiteral("Back"));
    EXPECT_EQ(fields[QStringLiteral("dimensionWindow/labelText")].toString(), QStringLiteral("NaN"));
    EXPECT_FALSE(fields.contains(QStringLiteral("next")));         // hidden
    EXPECT_FALSE(fields.contains(QStringLiteral("panel/input")));  // below a hidden part
    // Compares the whole object, so a part that gained a state by mistake would fail here too.
    // These are the two widgets to which SetUp gives the property.
    EXPECT_EQ(dump[QStringLiteral("states")].toObject(),
              QJsonObject({{QStringLiteral("ceilingInstallation"), QStringLiteral("dimmed")},
                           {QStringLiteral("ZRN-10 Series"), QStringLiteral("off")}}));
}

TEST_F(DriverRunner, ClicksGoThroughTheWindowAndStopAtHiddenParts) {
    EXPECT_EQ(run("click ceilingInstallation\nclick back"), QString());
    EXPECT_EQ(ceilingClicks, 1);
    EXPECT_EQ(backClicks, 1);

    // The script stops at its second line: the first click on back takes the count from 1 to 2,
    // and the third line must not make it 3.
    EXPECT_EQ(run("click back\nclick next\nclick back"), QStringLiteral("line 2: \"next\" is hidden"));
    EXPECT_EQ(backClicks, 2);
    EXPECT_TRUE(run("dump\nclick nowhere").startsWith(QStringLiteral("line 2: no part named \"nowhere\"")));
}

TEST_F(DriverRunner, TypesKeyByKeyThroughTheInputsFilter) {
    // The field starts with "99". The letter is swallowed by the filter, which leaves "1.5"; text
    // set directly would have kept the "a".
    ASSERT_EQ(run("type input 1a.5"), QString());
    EXPECT_EQ(input->text(), QStringLiteral("1.5"));
    // One edit to clear the old text, then one per character the filter let through.
    EXPECT_EQ(edits,
              QStringList({QString(), QStringLiteral("1"), QStringLiteral("1."), QStringLiteral("1.5")}));

    ASSERT_EQ(run("type input"), QString());
    EXPECT_EQ(input->text(), QString());
}

TEST_F(DriverRunner, PickScrollsARowIntoViewBeforeClickingIt) {
    // Row 8 covers y 320 to 359, below the 120 pixels that show, so a click without scrolling
    // could not reach it.
    ASSERT_EQ(run("pick modelPicker 8"), QString());
    EXPECT_EQ(rows->selected, QStringLiteral("8"));
    // Now the other direction: while any of row 8 shows, the list is scrolled up by more than 200,
    // which puts row 1, ending at 80, above the top edge.
    ASSERT_EQ(run("pick modelPicker 1"), QString());
    EXPECT_EQ(rows->selected, QStringLiteral("1"));
    EXPECT_EQ(run("pick modelPicker 10"), QStringLiteral("line 1: \"modelPicker\" has no row 10"));
}

TEST_F(DriverRunner, WaitsForAPendingLoadBeforeTheNextLine) {
    // The label still reads "idle" when the click returns, so this passes only if the driver waits
    // out the 60 ms before it compares.
    EXPECT_EQ(run("click load\nexpect status loaded"), QString());
}

TEST_F(DriverRunner, ExpectationsPassOrNameTheActualValue) {
    struct Case {
        const char* script;
        const char* error;  // "" when the script passes
    };
    // Some pairs show how values are matched: howToUse passes as Ceiling and as "Ceiling" in
    // quotes, a name with a blank works without quotes, and expect-hidden accepts a part that does
    // not exist as well as one below a hidden parent. The failing cases fix the whole message,
    // including the actual value.
    const Case cases[] = {
        {"expect table/0/distance 0 to 1", ""},
        {"expect title view's\\nown", ""},
        {"expect table/0/distance 0 to 2", "line 1: table/0/distance is \"0 to 1\", expected \"0 to 2\""},
        {"expect missing x", "line 1: \"missing\" shows no text"},
        {"expect-state ceilingInstallation dimmed", ""},
        {"expect-state ceilingInstallation selected",
         "line 1: ceilingInstallation is \"dimmed\", expected \"selected\""},
        {"expect-state ZRN-10 Series off\nexpect ZRN-10 Series ZRN-10 Series", ""},
        {"expect-state ZRN-10 Series on", "line 1: ZRN-10 Series is \"off\", expected \"on\""},
        {"expect-main howToUse Ceiling", ""},
        {"expect-main howToUse \"Ceiling\"", ""},
        {"expect-main selectedModelIndex 0", ""},
        {"expect-main fixedDistance NaN", ""},
        {"expect-main selectedModelXML null", ""},
        {"expect-main howToUse Floor", "line 1: howToUse is \"Ceiling\", expected Floor"},
        {"expect-main nothing 1", "line 1: the state has no field \"nothing\""},
        {"expect-visible ceilingInstallation\nexpect-hidden panel/input\nexpect-hidden gone", ""},
        {"expect-visible panel", "line 1: \"panel\" is hidden"},
        {"expect-hidden back", "line 1: \"back\" is shown"},
        {"expect-next hidden", ""},
        {"expect-next shown", "line 1: Next is hidden"},
        {"expect-enabled back", ""},
        {"expect-disabled back", "line 1: \"back\" is enabled"},
        {"expect-view Select How To Use", ""},
        {"expect-view start", "line 1: the view is \"Select How To Use\", expected \"start\""},
        {"expect-no-text undefined", ""},
        {"expect-no-text NaN", "line 1: dimensionWindow/labelText shows \"NaN\""},
    };
    // All scripts only look and none clicks or types, so they share one widget tree and their
    // order does not matter.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.script).toStdString(), c.error) << c.script;
    }
}

// Parts that remove themselves while the driver acts on them, as Agree does when it replaces the
// agreement with the start view: on the press, or on the click.
struct Vanishing {
    explicit Vanishing(QWidget* view) {
        onPress = new QPushButton(QStringLiteral("press"), view);
        onPress->setObjectName(QStringLiteral("vanishOnPress"));
        onPress->setGeometry(420, 200, 100, 30);
        // deleteLater() lets the signal finish and destroys the button when the event loop next
        // handles it, which can be between the press and its release.
        QObject::connect(onPress, &QPushButton::pressed, onPress, &QObject::deleteLater);
        onClick = new QPushButton(QStringLiteral("click"), view);
        onClick->setObjectName(QStringLiteral("vanishOnClick"));
        onClick->setGeometry(420, 240, 100, 30);
        QObject::connect(onClick, &QPushButton::clicked, onClick, &QObject::deleteLater);
        // The window is already visible by now, and a child added to a visible parent stays hidden
        // until it is shown.
        onPress->show();
        onClick->show();
    }
    ~Vanishing() {
        // A button that removed itself has left a null pointer here, and deleting null does
        // nothing. One that is still there goes now, so the next case does not find two parts of
        // the same name.
        delete onPress;
        delete onClick;
    }
    // A copy would delete the buttons at its end while the original still uses them.
    Vanishing(const Vanishing&) = delete;
    Vanishing& operator=(const Vanishing&) = delete;

    // QPointer turns null when its button is destroyed, which the destructor relies on.
    QPointer<QPushButton> onPress;
    QPointer<QPushButton> onClick;
};

TEST_F(DriverRunner, APartRemovedByTheCommandItselfIsNotTouchedAgain) {
    struct Case {
        const char* script;
        const char* error;  // "" when the line runs to its end
    };
    const Case cases[] = {
        // The release of a click or a hold goes where the press went, with the part gone.
        {"click vanishOnPress\nclick back", ""},
        {"hold vanishOnPress 80\nclick back", ""},
        {"type vanishOnClick 12",
         "line 1: \"vanishOnClick\" was removed while typing into it; the rest is not typed"},
    };
    for (const Case& c : cases) {
        // New buttons for each case, as the case before may have used up its own.
        const Vanishing parts(host.currentView());
        const int backBefore = backClicks;
        EXPECT_EQ(run(c.script).toStdString(), c.error) << c.script;
        // Only the scripts that run through end with a click on back; the one for typing stops at
        // its first line.
        if (*c.error == 0) {
            EXPECT_EQ(backClicks, backBefore + 1) << c.script << ": the mouse is free again";
        }
    }
}

TEST_F(DriverRunner, RandomLinesOnPartsThatComeAndGoNeverBreakTheDriver) {
    // Cards that replace themselves when one is clicked, beside the parts that vanish.
    auto* cards = new QWidget(host.currentView());
    cards->setObjectName(QStringLiteral("cards"));
    cards->setGeometry(10, 300, 380, 40);
    // A std::function, because the click handlers of the cards have to call the dealing again.
    // They hold it by reference, so cards may be clicked only while this test body runs.
    std::function<void()> deal = [&] {
        for (QObject* old : cards->children()) {
            // Deferred, so the list of children does not change during the loop and the clicked
            // card outlives its own signal. Until the event loop runs, old and new cards share
            // names and places.
            old->deleteLater();
        }
        for (int i = 0; i < 3; ++i) {
            auto* card = new QPushButton(QString::number(i), cards);
            card->setObjectName(QString::number(i));
            card->setGeometry(i * 120, 0, 110, 40);
            // The connection's context is the container, which stays, and not the card, which the
            // call replaces.
            QObject::connect(card, &QPushButton::clicked, cards, [&deal] { deal(); });
            card->show();
        }
    };
    deal();
    cards->show();
    const Vanishing parts(host.currentView());

    // PLANNER_DRIVE_SEED repeats a run; the seed is printed first, so even a crash tells it.
    const QByteArray given = qgetenv("PLANNER_DRIVE_SEED");
    // Text that is not a number reads as seed 0.
    const quint32 seed = given.isEmpty() ? QRandomGenerator::system()->generate() : given.toUInt();
    std::fprintf(stderr, "random driver lines with seed %u (PLANNER_DRIVE_SEED repeats them)\n", seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    projector::drive::RandomDrive random(host, seed);
    QTextStream out(&output);
    // One runner for all 120 lines, unlike run(), so anything a vanished part leaves behind in it
    // meets the lines that follow.
    DriveRunner runner(host, out);
    for (int i = 1; i <= 120; ++i) {
        const QString line = random.nextLine();
        const auto parsed = projector::drive::parseScript(line);
        ASSERT_TRUE(parsed.ok() && parsed.commands.size() == 1) << line.toStdString();
        runner.run(parsed.commands);
        // A refused line names its line; nothing else may come out of it.
        EXPECT_TRUE(runner.error().isEmpty() || runner.error().startsWith(QStringLiteral("line 1: ")))
            << line.toStdString() << ": " << runner.error().toStdString();
    }
}

}  // namespace
