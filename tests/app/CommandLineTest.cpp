/*
 * Builds argument lists, hands them to parseCommandLine through one helper and checks the value
 * that comes back: the action, the exit code, the text to print and the paths taken. A wrong
 * argument is reported through that same value, so the failure cases run inside the test process.
 * Temporary folders supply real paths, because a --data argument is checked against the disk. The
 * last test grows an installation tree step by step and asks findDataFolder after each step, so
 * its statements depend on their order.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CommandLine.h"
#include "DataFolder.h"
#include "ProductInfo.h"

namespace projector::app {
namespace {

using Action = CommandLine::Action;

// A data folder and a plain file beside it, for the --data cases.
struct Folders {
    // Owns the tree on disk: the folder is removed with its contents when this object goes, so a
    // Folders must outlive the calls that look at its paths.
    QTemporaryDir root;
    QString found() const { return root.filePath(QStringLiteral("found")); }
    QString other() const { return root.filePath(QStringLiteral("other")); }
    QString file() const { return root.filePath(QStringLiteral("file.txt")); }

    // "other/sub" exists so that "other/sub/.." is a real way back to "other". Opening the file
    // for writing creates it empty. The check is an EXPECT because an ASSERT returns from its
    // function, which a constructor does not allow.
    Folders() {
        QDir(root.path()).mkpath(QStringLiteral("found"));
        QDir(root.path()).mkpath(QStringLiteral("other/sub"));
        QFile f(file());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

// The list is taken by value so that the program's name can go in front, where a real argument
// list has it. The "found" folder plays the part of the data folder used when --data is absent.
CommandLine parse(const Folders& folders, QStringList arguments) {
    arguments.prepend(QStringLiteral("projector-planner"));
    return parseCommandLine(arguments, folders.found());
}

TEST(CommandLine, RunsWithTheFolderFoundOrTheOneNamed) {
    const Folders folders;
    const CommandLine plain = parse(folders, {});
    EXPECT_EQ(plain.action, Action::Run);
    EXPECT_EQ(plain.exitCode(), 0);
    EXPECT_EQ(plain.dataFolder, folders.found());
    EXPECT_TRUE(plain.planFile.isEmpty());

    // The folder named is cleaned to an absolute path, so the about view shows where it really is.
    const CommandLine named =
        parse(folders, {QStringLiteral("--data"), folders.other() + QStringLiteral("/sub/..")});
    EXPECT_EQ(named.action, Action::Run);
    EXPECT_EQ(named.dataFolder, folders.other());
    // The joined spelling "--data=<folder>" must give the same folder as the two separate
    // arguments.
    const CommandLine joined = parse(folders, {QStringLiteral("--data=") + folders.other()});
    EXPECT_EQ(joined.dataFolder, folders.other());
}

TEST(CommandLine, HelpAndVersionAnswerAndExit) {
    const Folders folders;
    for (const char* option : {"--help", "-h"}) {
        const CommandLine help = parse(folders, {QString::fromLatin1(option)});
        EXPECT_EQ(help.action, Action::ShowHelp) << option;
        EXPECT_EQ(help.exitCode(), 0) << option;
        EXPECT_TRUE(help.output.contains(QStringLiteral("--data <folder>"))) << option;
        EXPECT_TRUE(help.output.contains(QStringLiteral("--version"))) << option;
        // The help says where the data is read from when --data is not given.
        EXPECT_TRUE(help.output.contains(QDir::toNativeSeparators(folders.found()))) << option;
        // QCommandLineParser can bring a --help-all option along with its help option; the
        // planner's help must not offer it.
        EXPECT_FALSE(help.output.contains(QStringLiteral("--help-all"))) << option;
        // The program by its own name, whatever path started it, and the report with both arguments.
        EXPECT_TRUE(
            help.output.startsWith(QStringLiteral("Usage: projector-planner [options] [plan]\n"
                                                  "       projector-planner --report <plan> "
                                                  "<out.pdf|->\n")))
            << qPrintable(help.output);
        // The two blanks at the end tie this to the row in the option list: in the usage text the
        // same words are followed by a line break.
        EXPECT_TRUE(help.output.contains(QStringLiteral("--report <plan> <out.pdf|->  "))) << option;
    }
    for (const char* option : {"--version", "-v"}) {
        const CommandLine version = parse(folders, {QString::fromLatin1(option)});
        EXPECT_EQ(version.action, Action::ShowVersion) << option;
        EXPECT_EQ(version.exitCode(), 0) << option;
        // The whole output is compared, final line break included, and the number comes from
        // product::version, so a new version needs no edit here.
        EXPECT_EQ(version.output,
                  QStringLiteral("projector-planner %1\n").arg(QString::fromLatin1(product::version)));
    }
}

TEST(CommandLine, WrongArgumentsFailWithOneLine) {
    const Folders folders;
    struct Case {
        const char* name;
        QStringList arguments;
        QString message;
    };
    // A path that does not exist and a path to a plain file share one message. So do too few and
    // too many outputs after --report. The last row names both --report and --find and expects the
    // conflict to be reported, not a wrong number of files.
    const Case cases[] = {
        {"unknown-long-option", {QStringLiteral("--bogus")}, QStringLiteral("Unknown option 'bogus'")},
        {"unknown-short-option", {QStringLiteral("-x")}, QStringLiteral("Unknown option 'x'")},
        {"data-without-folder", {QStringLiteral("--data")}, QStringLiteral("Missing value after '--data'")},
        {"data-names-nothing",
         {QStringLiteral("--data"), folders.root.filePath(QStringLiteral("missing"))},
         QStringLiteral("--data: %1 is not a folder").arg(folders.root.filePath(QStringLiteral("missing")))},
        {"data-names-a-file",
         {QStringLiteral("--data"), folders.file()},
         QStringLiteral("--data: %1 is not a folder").arg(folders.file())},
        {"two-plan-files",
         {QStringLiteral("a.plan.json"), QStringLiteral("b.plan.json")},
         QStringLiteral("more than one plan file given")},
        {"report-without-output",
         {QStringLiteral("--report"), QStringLiteral("a.plan.json")},
         QStringLiteral("--report needs the plan and one output (a .pdf file, or -)")},
        {"report-with-two-outputs",
         {QStringLiteral("--report"), QStringLiteral("a.plan.json"), QStringLiteral("a.pdf"),
          QStringLiteral("-")},
         QStringLiteral("--report needs the plan and one output (a .pdf file, or -)")},
        {"find-without-output",
         {QStringLiteral("--find"), QStringLiteral("room.plan.json")},
         QStringLiteral("--find needs the room and one output (a .pdf file, or -)")},
        {"find-and-report",
         {QStringLiteral("--find"), QStringLiteral("room.plan.json"), QStringLiteral("--report"),
          QStringLiteral("a.plan.json"), QStringLiteral("-")},
         QStringLiteral("--report and --find cannot be used together")},
    };
    for (const Case& c : cases) {
        const CommandLine result = parse(folders, c.arguments);
        EXPECT_EQ(result.action, Action::Fail) << c.name;
        EXPECT_EQ(result.exitCode(), 2) << c.name;
        // The case's message is set in a fixed frame: "--bogus" gives "projector-planner: Unknown
        // option 'bogus' (see --help)" and a line break.
        EXPECT_EQ(result.output, QStringLiteral("projector-planner: %1 (see --help)\n").arg(c.message))
            << c.name;
    }
}

TEST(CommandLine, APlanFileIsTakenAsAnAbsolutePath) {
    const Folders folders;
    const CommandLine result = parse(folders, {QStringLiteral("room.plan.json")});
    EXPECT_EQ(result.action, Action::Run);
    // A relative name is resolved against the working directory at the time of the call.
    EXPECT_EQ(result.planFile, QDir::current().absoluteFilePath(QStringLiteral("room.plan.json")));
    // After "--" a name that starts with a dash is a file, not an option.
    const CommandLine dashed = parse(folders, {QStringLiteral("--"), QStringLiteral("-odd.plan.json")});
    EXPECT_EQ(dashed.action, Action::Run);
    EXPECT_EQ(dashed.planFile, QDir::current().absoluteFilePath(QStringLiteral("-odd.plan.json")));
}

TEST(CommandLine, AReportNamesItsPlanAndItsOutput) {
    const Folders folders;
    const CommandLine result =
        parse(folders, {QStringLiteral("--report"), QStringLiteral("room.plan.json"), QStringLiteral("-")});
    EXPECT_EQ(result.action, Action::Report);
    // The plan of a report comes back as typed, still relative, unlike the plan opened by a plain
    // run, which is made absolute. The "-" for the output is passed on unchanged too.
    EXPECT_EQ(result.planFile, QStringLiteral("room.plan.json"));
    EXPECT_EQ(result.reportOutput, QStringLiteral("-"));
}

TEST(CommandLine, AFindNamesItsRoomAndItsOutput) {
    const Folders folders;
    const CommandLine result = parse(
        folders, {QStringLiteral("--find"), QStringLiteral("room.plan.json"), QStringLiteral("rooms.pdf")});
    EXPECT_EQ(result.action, Action::Find);
    EXPECT_EQ(result.exitCode(), 0);
    EXPECT_EQ(result.planFile, QStringLiteral("room.plan.json"));
    // The room shares planFile with the other actions, while the output has a field of its own
    // beside reportOutput.
    EXPECT_EQ(result.findOutput, QStringLiteral("rooms.pdf"));
    EXPECT_TRUE(parse(folders, {QStringLiteral("--help")}).output.contains(QStringLiteral("--find <room>")));
}

// An installed tree: <prefix>/bin beside <prefix>/share/projector-planner.
TEST(DataFolder, FoundBesideTheProgramThenRelativeToIt) {
    QTemporaryDir root;
    const QDir dir(root.path());
    // An empty projector.xml in an xml folder is enough to make a folder count as a data folder
    // here. An ASSERT leaves just the lambda, which therefore has to return nothing.
    auto addCatalogue = [&dir](const QString& folder) {
        ASSERT_TRUE(dir.mkpath(folder + QStringLiteral("/xml")));
        QFile file(dir.filePath(folder + QStringLiteral("/xml/projector.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    ASSERT_TRUE(dir.mkpath(QStringLiteral("usr/bin")));
    const QString bin = dir.filePath(QStringLiteral("usr/bin"));

    // Nothing found: the program's own folder (or an installation at the configured prefix).
    const QString none = findDataFolder(bin);
    // Two answers are accepted because the machine running the test may have the planner
    // installed; any other folder returned must at least hold a catalogue.
    EXPECT_TRUE(none == bin || holdsCatalogue(none)) << none.toStdString();

    addCatalogue(QStringLiteral("usr/share/projector-planner"));
    EXPECT_EQ(findDataFolder(bin), dir.filePath(QStringLiteral("usr/share/projector-planner")));

    // A build tree keeps the data beside the programs; that wins.
    addCatalogue(QStringLiteral("usr/bin"));
    // The share folder from the step before is still there, so this shows which of two candidates
    // is preferred, not merely that the second is found.
    EXPECT_EQ(findDataFolder(bin), bin);
}

}  // namespace
}  // namespace projector::app
