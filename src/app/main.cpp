// The planner's executable: the command line, then the application, the one Main and the window
// that follows it.

#include <QApplication>
#include <cstdio>
#include <memory>

#include "CommandLine.h"
#include "CommandOutput.h"
#include "DataFolder.h"
#include "FindCommand.h"
#include "Main.h"
#include "MemoryUse.h"
#include "ProductInfo.h"
#include "ReportCommand.h"
#include "projector/shell/MainWindow.h"
#include "projector/shell/PlanActions.h"
#include "projector/ui/ProductType.h"

namespace {

// The command line is read under a bare core application, so --help, --version and a wrong option
// answer on a machine without a display; the window's application follows only when the planner runs.
projector::app::CommandLine readCommandLine(int argc, char* argv[]) {
    const QCoreApplication core(argc, argv);
    return projector::app::parseCommandLine(
        QCoreApplication::arguments(),
        projector::app::findDataFolder(QCoreApplication::applicationDirPath()));
}

// The names the application gives itself, for the window and for the report alike.
void setUpApplication() {
    QCoreApplication::setApplicationName(QString::fromLatin1(projector::product::displayName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(projector::product::version));
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(projector::product::displayName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(projector::product::desktopId));
}

// Whether the window has a display to be shown on: an X or Wayland display, or a platform named for
// Qt. Without one the application object could not be made (Qt would abort).
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
    guardStandardOutput();
    projector::keepLargeBlocksApart();
    using projector::app::CommandLine;
    const CommandLine commandLine = readCommandLine(argc, argv);
    // The finder's answer needs no window: the table the core alone, the PDF the offscreen platform.
    if (commandLine.action == CommandLine::Action::Find) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const auto app = commandLine.findOutput == QLatin1String("-")
                             ? std::make_unique<QCoreApplication>(argc, argv)
                             : std::make_unique<QGuiApplication>(argc, argv);
        return runFindCommand(commandLine.dataFolder, commandLine.planFile, commandLine.findOutput);
    }
    if (commandLine.action != CommandLine::Action::Run && commandLine.action != CommandLine::Action::Report) {
        std::FILE* stream = commandLine.action == CommandLine::Action::Fail ? stderr : stdout;
        std::fputs(commandLine.output.toLocal8Bit().constData(), stream);
        return commandLine.exitCode();
    }
    // A report is made without a window or any widget, on the offscreen platform whatever the
    // environment holds, so it needs no display.
    if (commandLine.action == CommandLine::Action::Report) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        setUpApplication();
        return runReportCommand(commandLine.dataFolder, commandLine.planFile, commandLine.reportOutput);
    }
    if (!hasDisplay()) {
        std::fputs(
            "projector-planner: no display for the window (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
            stderr);
        return 2;
    }

    QApplication app(argc, argv);
    setUpApplication();
    projector::ui::useProductType();

    projector::Main main(commandLine.dataFolder);
    projector::shell::MainWindow window(main);
    // A plan named on the command line opens once the agreement has been accepted.
    if (!commandLine.planFile.isEmpty()) {
        window.planActions()->openAfterAgreement(commandLine.planFile);
    }
    window.show();
    return QApplication::exec();
}
