// The number input paints, measures and places its text exactly as a line edit that carries the
// style sheet of its field does, at rest, in focus and disabled, at pixel ratio 1 and 2.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "Main.h"
#include "ground_render.h"
#include "projector/ui/NumericInput.h"
#include "projector/ui/Theme.h"

namespace {

using namespace projector::ui;

using ground_render::rendered;

// The input as it was styled before it painted its own field.
void styleAsSheet(QLineEdit& edit, const projector::InputTextFormat& format) {
    // Font size and alignment both come from the format, so the reference follows whatever format
    // the case hands to the number input. Vertical centring is added here because the format
    // carries only the horizontal part in these cases.
    edit.setFont(theme::font(format.size));
    edit.setAlignment(format.alignment | Qt::AlignVCenter);
    edit.setFrame(false);
    QPalette p = edit.palette();
    p.setColor(QPalette::Base, theme::panel);
    // The sheet below names no selection colours, so the highlight pair set here is what the
    // "selected" case compares.
    p.setColor(QPalette::Text, theme::ink);
    p.setColor(QPalette::Highlight, theme::accent);
    p.setColor(QPalette::HighlightedText, theme::panel);
    edit.setPalette(p);
    edit.setTextMargins(6, 0, 6, 0);
    // The four values are filled in by position: panel, ink, panel edge, accent. In focus the
    // border grows from 1 to 2 pixels, which can move the text and change the size hints as well
    // as the outline; that is why focus is compared as a state of its own.
    edit.setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 6px; }"
                       "QLineEdit:focus { border: 2px solid %4; }")
            .arg(theme::panel.name(), theme::ink.name(), theme::panelEdge.name(), theme::accent.name()));
}

struct InputCase {
    const char* name;
    QString text;
    QSize size;
    Qt::Alignment alignment;
    // A position counts characters to the left of the cursor: 4 in "1234.5678" puts it between the
    // 4 and the point.
    int cursor;  // -1: at the end
    bool selectAll;
};

const InputCase inputCases[] = {
    {"short-value", QStringLiteral("3"), QSize(170, 40), Qt::AlignHCenter, -1, false},
    {"decimals", QStringLiteral("1234.5678"), QSize(170, 40), Qt::AlignHCenter, 4, false},
    {"longer-than-the-field", QStringLiteral("1234567890.12345"), QSize(170, 40), Qt::AlignHCenter, -1,
     false},
    {"selected", QStringLiteral("42.5"), QSize(170, 40), Qt::AlignHCenter, -1, true},
    {"empty", QString(), QSize(170, 40), Qt::AlignHCenter, -1, false},
    {"from-the-left", QStringLiteral("-7.25"), QSize(120, 30), Qt::AlignLeft, -1, false},
    {"from-the-right-scrolled", QStringLiteral("-1234567.25"), QSize(100, 24), Qt::AlignRight, -1, false},
    {"lower-than-its-corners", QStringLiteral("5"), QSize(80, 14), Qt::AlignHCenter, -1, false},
};

// The window has to be active before the loop starts, because hasFocus() is true only in an active
// window and the in-focus pass asserts it.
TEST(NumericInput, LooksMeasuresAndPlacesTextAsTheStyleSheetOfItsField) {
    QWidget window;
    window.resize(400, 200);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (const InputCase& c : inputCases) {
        projector::InputTextFormat format;
        format.alignment = c.alignment;
        QLineEdit sheetEdit(&window);
        styleAsSheet(sheetEdit, format);
        NumericInput numeric(QStringLiteral("-.0123456789"), format, &window);
        QLineEdit* sheet = &sheetEdit;
        QLineEdit* input = &numeric;
        // Children added to a window that is already shown stay hidden until they are shown
        // themselves, and a hidden edit could not take the focus.
        sheet->show();
        input->show();
        // At rest, disabled, and in focus, each input in turn, its text and selection set after
        // its focus (leaving focus drops a selection), so its cursor is just shown.
        for (const std::string state : {"at-rest", "disabled", "in-focus"}) {
            for (const qreal ratio : {1.0, 2.0}) {
                // Slot 0 holds the style sheet edit and slot 1 the number input, in the order of
                // the loop below, so slot 0 is the expected value.
                QImage pictures[2];
                QSize hints[2];
                QSize minimumHints[2];
                int i = 0;
                for (QLineEdit* edit : {sheet, input}) {
                    edit->setGeometry(QRect(QPoint(10, 10), c.size));
                    edit->setEnabled(state != "disabled");
                    if (state == "in-focus") {
                        edit->setFocus();
                        ASSERT_TRUE(edit->hasFocus()) << c.name;
                    } else {
                        // Handing the focus to the window makes sure that neither edit is painted
                        // with its focus border or cursor in these two states.
                        window.setFocus();
                    }
                    edit->setText(c.text);
                    edit->setCursorPosition(c.cursor < 0 ? static_cast<int>(c.text.size()) : c.cursor);
                    if (c.selectAll) {
                        // This has to follow the cursor step, since setting the cursor position
                        // drops a selection.
                        edit->selectAll();
                    }
                    hints[i] = edit->sizeHint();
                    minimumHints[i] = edit->minimumSizeHint();
                    // The index moves on only here, after both hints are stored, so hints and
                    // picture of one edit share a slot.
                    pictures[i++] = rendered(*edit, ratio);
                    edit->setEnabled(true);
                }
                EXPECT_EQ(hints[1], hints[0]) << c.name << " " << state;
                EXPECT_EQ(minimumHints[1], minimumHints[0]) << c.name << " " << state;
                EXPECT_EQ(pictures[1], pictures[0]) << c.name << " " << state << " at " << ratio;
            }
        }
    }
}

}  // namespace
