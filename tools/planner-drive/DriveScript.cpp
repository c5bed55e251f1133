/*
 * Turns the text of a driver script into a list of commands, or into one error message that names
 * the line. parseScript cuts the text into lines and each line into a verb and its remainder, then
 * hands both to parseLine. That looks the verb up in a fixed table, and the shape found there
 * decides how the remainder is split into name, text and numbers. Nothing is run here, and whether
 * a named part exists is not checked. The table is the only shared state and does not change once
 * built.
 */
#include "DriveScript.h"

#include <QStringList>
#include <map>

namespace projector::drive {

namespace {

// How the words after a verb are divided. Each shape has its own case in parseLine, so a new one
// needs a case there as well as a table entry.
enum class Shape {
    None,         // dump
    Rest,         // click NAME...
    RestText,     // expect-no-text TEXT...
    NameText,     // type NAME TEXT...
    NameNumbers,  // pick NAME... INDEX
    Numbers,      // wait MS
    NextWord,     // expect-next shown|hidden
};

// numberCount is read only for the two shapes with numbers, textRequired only for NameText.
struct VerbShape {
    Shape shape;
    int numberCount = 0;
    bool textRequired = false;
};

// Built on the first call and kept. The map is sorted by verb, which also puts the list in the
// "unknown command" message in order. A verb missing here is refused by the parser.
const std::map<QString, VerbShape>& verbs() {
    static const std::map<QString, VerbShape> table = {
        {QStringLiteral("click"), {Shape::Rest}},
        {QStringLiteral("press"), {Shape::Rest}},
        {QStringLiteral("release"), {Shape::Rest}},
        {QStringLiteral("type"), {Shape::NameText}},
        {QStringLiteral("pick"), {Shape::NameNumbers, 1}},
        {QStringLiteral("drag"), {Shape::NameNumbers, 2}},
        {QStringLiteral("hold"), {Shape::NameNumbers, 1}},
        {QStringLiteral("wait"), {Shape::Numbers, 1}},
        {QStringLiteral("shot"), {Shape::Rest}},
        {QStringLiteral("dump"), {Shape::None}},
        {QStringLiteral("state"), {Shape::None}},
        {QStringLiteral("expect"), {Shape::NameText}},
        {QStringLiteral("expect-state"), {Shape::NameText, 0, true}},
        {QStringLiteral("expect-main"), {Shape::NameText}},
        {QStringLiteral("expect-visible"), {Shape::Rest}},
        {QStringLiteral("expect-hidden"), {Shape::Rest}},
        {QStringLiteral("expect-enabled"), {Shape::Rest}},
        {QStringLiteral("expect-disabled"), {Shape::Rest}},
        {QStringLiteral("expect-next"), {Shape::NextWord}},
        {QStringLiteral("expect-view"), {Shape::Rest}},
        {QStringLiteral("expect-no-text"), {Shape::RestText}},
        {QStringLiteral("key"), {Shape::RestText}},
        {QStringLiteral("wheel"), {Shape::NameNumbers, 1}},
        {QStringLiteral("touchpad"), {Shape::NameNumbers, 1}},
        {QStringLiteral("expect-in-view"), {Shape::Rest}},
        {QStringLiteral("expect-out-of-view"), {Shape::Rest}},
        {QStringLiteral("accessible"), {Shape::None}},
        {QStringLiteral("expect-accessible"), {Shape::RestText}},
        // Taking the plan out of the planner and back.
        {QStringLiteral("save-plan"), {Shape::Rest}},
        {QStringLiteral("open-plan"), {Shape::Rest}},
        {QStringLiteral("export-pdf"), {Shape::Rest}},
        {QStringLiteral("print-pdf"), {Shape::Rest}},
        {QStringLiteral("plan-name"), {Shape::RestText}},
        {QStringLiteral("plan-notes"), {Shape::RestText}},
        {QStringLiteral("answer"), {Shape::Rest}},
        {QStringLiteral("copy"), {Shape::None}},
        {QStringLiteral("expect-clipboard"), {Shape::RestText}},
        {QStringLiteral("clipboard"), {Shape::RestText}},
        // The finder's screen.
        {QStringLiteral("find-room"), {Shape::RestText}},
        {QStringLiteral("find-series"), {Shape::RestText}},
        {QStringLiteral("find-choose"), {Shape::Rest}},
        {QStringLiteral("save-room"), {Shape::Rest}},
        {QStringLiteral("export-finder-pdf"), {Shape::Rest}},
    };
    return table;
}

// A name written in double quotes loses them; otherwise it stands as written.
QString unquoted(const QString& name) {
    // The length check keeps a lone quote character from counting as both the opening and the
    // closing one. A pair of quotes with nothing between them gives an empty name, which the
    // callers refuse.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"'))) {
        return name.mid(1, name.size() - 2);
    }
    return name;
}

// Splits "NAME TEXT" where NAME is one word or a quoted text; returns false on an open quote.
bool splitNameText(const QString& rest, QString* name, QString* text, bool* quoted) {
    qsizetype end = 0;
    *quoted = rest.startsWith(QLatin1Char('"'));
    if (*quoted) {
        // The next quote ends the name, as there is no escape for one inside it. For "A b" hi the
        // closing quote is at 4, so the name is A b, end is 5 and the text is hi.
        const qsizetype close = rest.indexOf(QLatin1Char('"'), 1);
        if (close < 0) {
            return false;
        }
        *name = rest.mid(1, close - 1);
        end = close + 1;
        // The closing quote must be followed by a blank or the end of the line, so "A"b is
        // refused.
        if (end < rest.size() && !rest.at(end).isSpace()) {
            return false;
        }
    } else {
        while (end < rest.size() && !rest.at(end).isSpace()) {
            ++end;
        }
        *name = rest.left(end);
    }
    *text = rest.mid(end).trimmed();
    return true;
}

// Refuses an empty word, a fraction such as 3.5 and a value too large for int; a leading minus is
// accepted.
bool parseInteger(const QString& word, int* value) {
    bool ok = false;
    *value = word.toInt(&ok);
    return ok;
}

// Returns an empty string on success and the message otherwise. On failure the command may be
// partly filled, so the caller must drop it.
QString parseLine(const QString& verb, const QString& rest, DriveCommand* command) {
    const auto found = verbs().find(verb);
    if (found == verbs().end()) {
        QStringList known;
        for (const auto& [name, unused] : verbs()) {
            known.append(name);
        }
        return QStringLiteral("unknown command \"%1\" (known: %2)")
            .arg(verb, known.join(QStringLiteral(", ")));
    }
    const VerbShape& shape = found->second;
    command->verb = verb;
    command->rest = rest;
    switch (shape.shape) {
        case Shape::None:
            if (!rest.isEmpty()) {
                return QStringLiteral("%1 takes nothing after it").arg(verb);
            }
            return {};
        case Shape::Rest:
            // The name is the whole remainder, so it may hold spaces without quotes. The quoted
            // flag stays false here even if quotes were removed; only NameText sets it.
            command->name = unquoted(rest);
            if (command->name.isEmpty()) {
                return QStringLiteral("%1 needs a name").arg(verb);
            }
            return {};
        case Shape::RestText:
            // Taken as written, so quotes typed around the text stay part of it.
            command->text = rest;
            if (rest.isEmpty()) {
                return QStringLiteral("%1 needs a text").arg(verb);
            }
            return {};
        case Shape::NameText:
            if (!splitNameText(rest, &command->name, &command->text, &command->quoted)) {
                return QStringLiteral("%1: unclosed quote in the name").arg(verb);
            }
            if (command->name.isEmpty()) {
                return QStringLiteral("%1 needs a name").arg(verb);
            }
            // Verbs without textRequired accept a name alone and leave the text empty.
            if (shape.textRequired && command->text.isEmpty()) {
                return QStringLiteral("%1 needs a value after the name").arg(verb);
            }
            return {};
        case Shape::NextWord:
            if (rest != QLatin1String("shown") && rest != QLatin1String("hidden")) {
                return QStringLiteral("expect-next takes \"shown\" or \"hidden\"");
            }
            command->text = rest;
            return {};
        case Shape::Numbers:
        case Shape::NameNumbers: {
            // The numbers are the last words; whatever stands before them is the name.
            QString head = rest;
            QList<int> numbers;
            // Works from the end of the line backwards, so the name may contain spaces. With "Main
            // list 10 -5" and two numbers, the first pass takes -5 and leaves "Main list 10", the
            // second takes 10 and leaves "Main list"; prepending restores the written order, 10
            // then -5.
            for (int i = 0; i < shape.numberCount; ++i) {
                const qsizetype space = head.lastIndexOf(QLatin1Char(' '));
                const qsizetype tab = head.lastIndexOf(QLatin1Char('\t'));
                // Both searches give -1 when nothing is found, so cut + 1 is then 0 and the word
                // is all of head.
                const qsizetype cut = std::max(space, tab);
                const QString word = head.mid(cut + 1);
                int value = 0;
                if (!parseInteger(word, &value)) {
                    return QStringLiteral("%1 needs %2 whole number(s) at the end of the line")
                        .arg(verb)
                        .arg(shape.numberCount);
                }
                numbers.prepend(value);
                // Trimming removes extra blanks, which would otherwise make the next word empty.
                // When the words run out, head becomes empty and the next pass fails with the
                // message above.
                head = cut < 0 ? QString() : head.left(cut).trimmed();
            }
            command->numbers = numbers;
            if (shape.shape == Shape::Numbers) {
                if (!head.isEmpty()) {
                    return QStringLiteral("%1 takes only a number").arg(verb);
                }
            } else {
                command->name = unquoted(head);
                if (command->name.isEmpty()) {
                    return QStringLiteral("%1 needs a name before the number(s)").arg(verb);
                }
            }
            // Other verbs with numbers may take negative ones, as drag offsets do. front() needs a
            // non-empty list, so these three verbs must keep a numberCount of at least 1 in the
            // table.
            if ((verb == QLatin1String("wait") || verb == QLatin1String("hold") ||
                 verb == QLatin1String("pick")) &&
                numbers.front() < 0) {
                return QStringLiteral("%1 takes a number of 0 or more").arg(verb);
            }
            return {};
        }
    }
    return {};
}

}  // namespace

// All or nothing: the first bad line empties the command list, so a script with an error yields no
// commands to run. An empty script is valid and gives an empty list.
ScriptParse parseScript(const QString& script) {
    ScriptParse result;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        // Only a "#" at the start of the trimmed line marks a comment; later in a line it belongs
        // to the command.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        qsizetype verbEnd = 0;
        while (verbEnd < line.size() && !line.at(verbEnd).isSpace()) {
            ++verbEnd;
        }
        DriveCommand command;
        // Skipped lines are counted too, so the number matches the script as an editor shows it.
        command.line = static_cast<int>(i + 1);
        const QString error = parseLine(line.left(verbEnd), line.mid(verbEnd).trimmed(), &command);
        if (!error.isEmpty()) {
            result.error = QStringLiteral("line %1: %2").arg(command.line).arg(error);
            result.commands.clear();
            return result;
        }
        result.commands.append(command);
    }
    return result;
}

}  // namespace projector::drive
