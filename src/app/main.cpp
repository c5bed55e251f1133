// The planner's executable: the command line, then the application, the one Main and the window
// that follows it.

#include <QApplication>
#include <cstdio>
#include <memory>

#include "CommandLine.h"
#include "DataFolder.h"
#include "FindCommand.h"
#include "Main.h"
#include "MemoryUse.h"
#include "ProductInfo.h"
#include "ReportCommand.h"
#include "projector/shell/MainWindow.h"
#include "projector/shell/PlanActions.h"
#include "projector/ui/Theme.h"

namespace {

// The command line is read under a bare core application, so --help, --version and a wrong option
// answer on a machine without a display; the window's application follows only when the planner runs.
projector::app::CommandLine readCommandLine(int argc, char* argv[]) {
    const QCoreApplication core(argc, argv);
    return projector::app::parseCommandLine(
        QCoreApplication::arguments(),
        projector::app::findDataFolder(QCoreApplication::applicationDirPath()));
}

}  // namespace

int main(int argc, char* argv[]) {
    guardStandardOutput();
    projector::keepLargeBlocksApart();
    using projector::app::CommandLine;
    const CommandLine commandLine = readCommandLine(argc, argv);
    const bool report = commandLine.action == CommandLine::Action::Report;
    // The finder's answer needs no window: the table the core alone, the PDF the offscreen platform.
    if (commandLine.action == CommandLine::Action::Find) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const auto app = commandLine.findOutput == QLatin1String("-")
                             ? std::make_unique<QCoreApplication>(argc, argv)
                             : std::make_unique<QGuiApplication>(argc, argv);
        return runFindCommand(commandLine.dataFolder, commandLine.planFile, commandLine.findOutput);
    }
    if (commandLine.action != CommandLine::Action::Run && !report) {
        std::FILE* stream = commandLine.action == CommandLine::Action::Fail ? stderr : stdout;
        std::fputs(commandLine.output.toLocal8Bit().constData(), stream);
        return commandLine.exitCode();
    }
    // A report is made without a window.
    if (report) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(projector::product::displayName));
    QApplication::setApplicationVersion(QString::fromLatin1(projector::product::version));
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(projector::product::displayName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(projector::product::desktopId));

    projector::ui::theme::useProductType();

    if (report) {
        return runReportCommand(commandLine.dataFolder, commandLine.planFile, commandLine.reportOutput);
    }

    projector::Main main(commandLine.dataFolder);
    projector::shell::MainWindow window(main);
    // A plan named on the command line opens once the agreement has been accepted.
    if (!commandLine.planFile.isEmpty()) {
        window.planActions()->openAfterAgreement(commandLine.planFile);
    }
    window.show();
    return QApplication::exec();
}
