// Every field a person writes into takes a paste of whatever the clipboard holds: nothing, data of
// no format, data of another kind, empty text, or ten megabytes of text. Such a paste leaves the
// field as it was or puts in the plain text, cut to what the field holds, in a moment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "Main.h"
#include "case_names.h"
#include "projector/shell/PlanDetailsDialog.h"
#include "projector/ui/NumericInput.h"
#include "projector/ui/PlainTextField.h"

namespace {

using namespace projector;

const QString tenMegabytes(10 * 1024 * 1024, QLatin1Char('7'));

struct Clipboard {
    const char* name;
    std::function<void()> fill;
    bool text;  // whether the paste brings the ten megabytes of text
};

const Clipboard clipboards[] = {
    {"nothing", [] { QGuiApplication::clipboard()->clear(); }, false},
    {"data-of-no-format", [] { QGuiApplication::clipboard()->setMimeData(new QMimeData); }, false},
    {"a-picture",
     [] {
         auto* data = new QMimeData;
         data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
         QGuiApplication::clipboard()->setMimeData(data);
     },
     false},
    {"empty-text", [] { QGuiApplication::clipboard()->setText(QString()); }, false},
    {"ten-megabytes-of-text", [] { QGuiApplication::clipboard()->setText(tenMegabytes); }, true},
};

class PasteInto : public ::testing::TestWithParam<Clipboard> {};

// Pastes with the key, as a person does, into a field shown in focus.
qint64 pasteInto(QWidget& field) {
    field.activateWindow();
    field.setFocus();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    return timer.elapsed();
}

TEST_P(PasteInto, ThePlanDetailsAndTheNumberInputs) {
    GetParam().fill();
    shell::PlanDetailsDialog dialog(QStringLiteral("Hall"), QStringLiteral("Notes"), nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("planName"));
    auto* notes = dialog.findChild<QPlainTextEdit*>(QStringLiteral("planNotes"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(notes, nullptr);
    name->end(false);
    notes->moveCursor(QTextCursor::End);

    EXPECT_LT(pasteInto(*name), 2000);
    EXPECT_LT(pasteInto(*notes), 2000);
    if (GetParam().text) {
        // The name takes 200 characters and the notes 10,000, what a plan file holds of them.
        EXPECT_EQ(name->text(), QStringLiteral("Hall") + tenMegabytes.left(196));
        EXPECT_EQ(notes->toPlainText(), QStringLiteral("Notes") + tenMegabytes.left(9995));
    } else {
        EXPECT_EQ(name->text(), QStringLiteral("Hall"));
        EXPECT_EQ(notes->toPlainText(), QStringLiteral("Notes"));
    }

    QWidget window;
    ui::NumericInput input(QStringLiteral(". 0123456789"), InputTextFormat{}, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    input.setText(QStringLiteral("1.5"));
    EXPECT_LT(pasteInto(input), 2000);
    EXPECT_EQ(input.text(),
              GetParam().text ? QStringLiteral("1.5") + tenMegabytes.left(13) : QStringLiteral("1.5"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PasteInto, ::testing::ValuesIn(clipboards), projector::testing::CaseNameOf{});

TEST(PlainTextField, TypingStopsAtItsLimitAndAPasteFillsWhatIsLeft) {
    ui::PlainTextField field(QStringLiteral("abcdefgh"), 10, nullptr);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    field.moveCursor(QTextCursor::End);
    QTest::keyClicks(&field, QStringLiteral("xyz"));
    EXPECT_EQ(field.toPlainText(), QStringLiteral("abcdefghxy"));
    // A selection is replaced by the paste, so its characters count as room.
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(1);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
    field.paste();
    EXPECT_EQ(field.toPlainText(), QStringLiteral("a123efghxy"));
    // Rich text comes in as its plain text.
    auto* rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>bold</b>"));
    rich->setText(QStringLiteral("B"));
    QGuiApplication::clipboard()->setMimeData(rich);
    field.selectAll();
    field.paste();
    EXPECT_EQ(field.toPlainText(), QStringLiteral("B"));
}

}  // namespace
