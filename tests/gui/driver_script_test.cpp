// The driver's script reader: which words of a line are the name, the text and the numbers.

#include <gtest/gtest.h>

#include "DriveScript.h"
#include "case_names.h"

using projector::drive::parseScript;

namespace {

// One script line and what the reader should make of it; part is compared with the command's name.
// A word the verb does not take is expected as an empty string, and missing numbers as an empty
// list.
struct LineCase {
    const char* name;
    const char* line;
    const char* verb;
    const char* part;
    const char* text;
    QList<int> numbers;
};

// Test lists show the case name rather than the bytes of the case.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptLine : public testing::TestWithParam<LineCase> {};

TEST_P(ScriptLine, SplitsIntoItsParts) {
    const LineCase& c = GetParam();
    const auto parsed = parseScript(QString::fromUtf8(c.line));
    ASSERT_TRUE(parsed.ok()) << parsed.error.toStdString();
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(parsed.commands.size(), 1);
    const auto& command = parsed.commands.front();
    // Converted to std::string so that the comparison is by content; two plain char pointers would
    // be compared by address.
    EXPECT_EQ(command.verb.toStdString(), c.verb);
    EXPECT_EQ(command.name.toStdString(), c.part);
    EXPECT_EQ(command.text.toStdString(), c.text);
    EXPECT_EQ(command.numbers, c.numbers);
}

// The verb decides how the rest is split. For click the whole rest is the name, inner blanks
// included and outer ones dropped. Numbers come off the end first: "drag slider thumb -40 7"
// leaves "slider thumb" with -40 and 7. For type and expect the first word is the name unless
// quotes hold more together, and the text after it keeps its blanks. expect-view puts its rest
// into the name, expect-no-text into the text.
INSTANTIATE_TEST_SUITE_P(
    Driver, ScriptLine,
    testing::Values(
        LineCase{
            "click-name-is-the-rest-of-the-line", "click ZRN-10 Series", "click", "ZRN-10 Series", "", {}},
        LineCase{
            "press-keeps-inner-blanks", "press  Video   Projector ", "press", "Video   Projector", "", {}},
        LineCase{"quoted-click-name-loses-quotes",
                 "release \"ZRN-90 Series\"",
                 "release",
                 "ZRN-90 Series",
                 "",
                 {}},
        LineCase{"pick-number-comes-last",
                 "pick ZRN-10 Series/modelPicker 12",
                 "pick",
                 "ZRN-10 Series/modelPicker",
                 "",
                 {12}},
        LineCase{
            "drag-takes-two-signed-numbers", "drag slider thumb -40 7", "drag", "slider thumb", "", {-40, 7}},
        LineCase{"hold-takes-milliseconds", "hold plus 1500", "hold", "plus", "", {1500}},
        LineCase{"wait-takes-milliseconds", "wait 250", "wait", "", "", {250}},
        LineCase{"type-text-keeps-its-blanks", "type input 12 .5  x", "type", "input", "12 .5  x", {}},
        LineCase{"type-without-text-clears", "type input", "type", "input", "", {}},
        LineCase{"expect-name-is-the-first-word",
                 "expect table/3/distance 2.1 to 3.4",
                 "expect",
                 "table/3/distance",
                 "2.1 to 3.4",
                 {}},
        LineCase{"expect-quoted-name-with-blanks",
                 "expect \"ZRN-10 Series\" ZRN-10 Series",
                 "expect",
                 "ZRN-10 Series",
                 "ZRN-10 Series",
                 {}},
        LineCase{
            "expect-without-text-expects-empty", "expect screenSizeText", "expect", "screenSizeText", "", {}},
        LineCase{
            "expect-main-value", "expect-main howToUse Ceiling", "expect-main", "howToUse", "Ceiling", {}},
        LineCase{"expect-view-with-blanks",
                 "expect-view Select How To Use",
                 "expect-view",
                 "Select How To Use",
                 "",
                 {}},
        LineCase{"expect-no-text-is-the-rest", "expect-no-text Na N", "expect-no-text", "", "Na N", {}},
        LineCase{"expect-next-word", "expect-next hidden", "expect-next", "", "hidden", {}},
        LineCase{"dump-alone", "dump", "dump", "", "", {}}),
    projector::testing::CaseNameOf());

TEST(DriverScript, SkipsCommentsAndBlanksButKeepsLineNumbers) {
    const auto parsed =
        parseScript(QStringLiteral("# root: tests/data/scenarios/x\n\n  # note\nclick next\r\n\ndump\n"));
    ASSERT_TRUE(parsed.ok()) << parsed.error.toStdString();
    // Checked before the indexing below, which needs both commands to exist.
    ASSERT_EQ(parsed.commands.size(), 2);
    EXPECT_EQ(parsed.commands[0].line, 4);
    EXPECT_EQ(parsed.commands[0].name, QStringLiteral("next"));  // the carriage return is not part of it
    EXPECT_EQ(parsed.commands[1].line, 6);
}

TEST(DriverScript, RejectsAMalformedLineNamingIt) {
    struct Bad {
        const char* script;
        const char* error;
    };
    // Each script breaks one rule. "pick 3" has its only word taken as the number, so the name is
    // missing. "wait -5" is a whole number but a negative one, which drag accepts and wait does
    // not.
    const Bad cases[] = {
        {"dump\nclik next", "line 2: unknown command \"clik\""},
        {"pick modelPicker", "line 1: pick needs 1 whole number(s)"},
        {"pick 3", "line 1: pick needs a name"},
        {"drag thumb 10", "line 1: drag needs 2 whole number(s)"},
        {"wait soon", "line 1: wait needs 1 whole number(s)"},
        {"wait -5", "line 1: wait takes a number of 0 or more"},
        {"click", "line 1: click needs a name"},
        {"expect-next maybe", "line 1: expect-next takes"},
        {"expect \"ZRN-10 Series x", "line 1: expect: unclosed quote"},
        {"expect-state ceilingInstallation", "line 1: expect-state needs a value"},
        {"dump now", "line 1: dump takes nothing"},
    };
    for (const Bad& c : cases) {
        const auto parsed = parseScript(QString::fromUtf8(c.script));
        EXPECT_FALSE(parsed.ok()) << c.script;
        // Only the start is compared, so a message may go on, for example with the words that
        // expect-next accepts.
        EXPECT_TRUE(parsed.error.startsWith(QString::fromUtf8(c.error)))
            << c.script << " -> " << parsed.error.toStdString();
        // Holds even where an earlier line was fine: the first script has a valid dump before its
        // bad line, yet no command comes back, so half a script cannot be run.
        EXPECT_TRUE(parsed.commands.isEmpty()) << c.script;
    }
}

}  // namespace
