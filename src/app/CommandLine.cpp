/*
 * Turns the program's arguments into one CommandLine value that says what to do and with which
 * files, without printing or exiting itself. Help and version are answered first, then the report,
 * the finder or a plan for the window is chosen, and the data folder is settled last. An error at
 * any of these steps returns a fresh Fail result, so nothing gathered before it reaches the
 * caller.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "ProductInfo.h"

namespace projector::app {

namespace {

// Shared by the error line, the version line and the help, so the three name the program alike.
const QString program = QString::fromLatin1(product::programName);

// Builds the single line for standard error, ending in its own line break; the message is
// therefore passed without a closing full stop.
CommandLine failure(const QString& message) {
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.output = program + QStringLiteral(": ") + message + QStringLiteral(" (see --help)\n");
    return result;
}

// Qt's help names the program by the path it was started with (or a placeholder without an
// application object); a person is told the program's own name, and the report's two arguments.
QString helpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const qsizetype options = text.indexOf(QStringLiteral(" [options]"));
    // The text is changed only when " [options]" stands in the first line, after "Usage: ". With
    // other wording, or no line break at all (lineEnd is -1), Qt's help is returned as it is.
    if (text.startsWith(usage) && options > 0 && options < lineEnd) {
        // "Usage: " has 7 characters, so with " [options]" found at 20 the 13 characters from 7
        // on, the path, give way to the program's name.
        text.replace(usage.size(), options - usage.size(), program);
        // As many blanks as "Usage: " is long, so the added lines align under the name in the
        // first one.
        const QString reportUsage = QString(usage.size(), QLatin1Char(' ')) + program +
                                    QStringLiteral(" --report <plan> <out.pdf|->");
        const QString findUsage =
            QString(usage.size(), QLatin1Char(' ')) + program + QStringLiteral(" --find <room> <out.pdf|->");
        // The line break is searched for again because the replacement above may have moved it,
        // which makes lineEnd stale.
        text.insert(text.indexOf(QLatin1Char('\n')) + 1,
                    reportUsage + QLatin1Char('\n') + findUsage + QLatin1Char('\n'));
    }
    return text;
}

}  // namespace

int CommandLine::exitCode() const {
    // Run, Report and Find also give 0 here, but main takes their status from the window or the
    // command that runs.
    return action == Action::Fail ? 2 : 0;
}

CommandLine parseCommandLine(const QStringList& arguments, const QString& foundDataFolder) {
    // Qt's own --help-all would list toolkit options this parser does not take, so help and version
    // are plain options of ours.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plans the projection distance, lens shift and mounting dimensions of a "
                       "projector installation."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and exits."));
    const QCommandLineOption data(
        QStringLiteral("data"),
        QStringLiteral("Reads the catalogue, drawings and texts only from <folder> instead of %1.")
            .arg(QDir::toNativeSeparators(foundDataFolder)),
        QStringLiteral("folder"));
    // Qt prints the value name between angle brackets, so this one, with its inner brackets left
    // open on purpose, shows as <plan> <out.pdf|->. The parser itself takes just one value for the
    // option.
    const QCommandLineOption report(
        QStringLiteral("report"),
        QStringLiteral("Writes the report of the plan <plan> to <out.pdf> (a PDF), or to standard output "
                       "as text for -, without a window, and exits."),
        // The output follows the plan as a second argument; the help shows both.
        QStringLiteral("plan> <out.pdf|-"));
    const QCommandLineOption find(
        QStringLiteral("find"),
        QStringLiteral("Writes every model and lens of the catalogue that fits the room <room> (a plan file "
                       "with a throw distance) to <out.pdf> (a PDF), or to standard output as TSV for -, "
                       "without a window, and exits."),
        QStringLiteral("room> <out.pdf|-"));
    parser.addOptions({help, version, data, report, find});
    parser.addPositionalArgument(QStringLiteral("plan"), QStringLiteral("A plan file (.plan.json) to open."),
                                 QStringLiteral("[plan]"));

    // parse() reports a wrong option through its return value, where process() would print and end
    // the program by itself.
    if (!parser.parse(arguments)) {
        QString message = parser.errorText();
        // Qt's sentence may end in a full stop, which would stand before the "(see --help)" added
        // by failure().
        if (message.endsWith(QLatin1Char('.'))) {
            message.chop(1);
        }
        return failure(message);
    }

    CommandLine result;
    // Tested before the other options are checked against each other, so --help together with both
    // --report and --find still shows the help. The data folder stays empty in this result and in
    // the version's.
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
        result.output = helpText(parser);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
        result.output =
            program + QLatin1Char(' ') + QString::fromLatin1(product::version) + QLatin1Char('\n');
        return result;
    }

    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(report) && parser.isSet(find)) {
        return failure(QStringLiteral("--report and --find cannot be used together"));
    }
    if (parser.isSet(find)) {
        // The first file is the option's value and the output is the one positional argument:
        // "--find room.plan.json -" gives the value room.plan.json and the positional "-". With
        // the output left out the list is empty, and with a further file it holds two; both are
        // refused.
        if (positional.size() != 1) {
            return failure(QStringLiteral("--find needs the room and one output (a .pdf file, or -)"));
        }
        result.action = CommandLine::Action::Find;
        result.planFile = parser.value(find);
        result.findOutput = positional.first();
    } else if (parser.isSet(report)) {
        if (positional.size() != 1) {
            return failure(QStringLiteral("--report needs the plan and one output (a .pdf file, or -)"));
        }
        result.action = CommandLine::Action::Report;
        result.planFile = parser.value(report);
        result.reportOutput = positional.first();
    } else if (positional.size() > 1) {
        return failure(QStringLiteral("more than one plan file given"));
    } else if (!positional.isEmpty()) {
        // Made absolute against the current folder at this moment; the report and the finder keep
        // their paths as typed.
        result.planFile = QFileInfo(positional.first()).absoluteFilePath();
    }

    result.dataFolder = QDir(foundDataFolder).absolutePath();
    if (parser.isSet(data)) {
        const QFileInfo folder(parser.value(data));
        // Refuses a missing path as well as a plain file. The failure replaces the whole result,
        // even when a report or a search was already chosen.
        if (!folder.isDir()) {
            return failure(QStringLiteral("--data: %1 is not a folder").arg(parser.value(data)));
        }
        // Cleaning works on the text of the path: /a/b/../c becomes /a/c.
        result.dataFolder = QDir::cleanPath(folder.absoluteFilePath());
    }
    return result;
}

}  // namespace projector::app
