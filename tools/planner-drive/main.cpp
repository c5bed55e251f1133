// planner-drive: plays a script of clicks, typing and checks against the real planner widgets on
// Qt's offscreen platform, for scenario tests and for looking at screens without a display.
//
//   planner-drive [--root DIR] [--scale N] SCRIPT      (SCRIPT "-" reads standard input)
//   planner-drive [--root DIR] --soak SEED [--seconds S] [--keep FILE]
//                                                       (random lines for S seconds; SEED "random"
//                                                        draws one)

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>
#include <cstdio>

#include "AppHost.h"
#include "DriveRunner.h"
#include "DriveScript.h"
#include "Main.h"
#include "Soak.h"
#include "app/MemoryUse.h"
#include "projector/shell/MainWindow.h"
#include "projector/ui/ProductType.h"

namespace {

int usage() {
    std::fputs(
        "usage: planner-drive [--root DIR] [--scale N] SCRIPT\n"
        "       planner-drive [--root DIR] --soak SEED|random [--seconds S] [--keep FILE]\n",
        stderr);
    return 2;
}

void complain(const QString& script, const QString& message) {
    QTextStream(stderr) << "planner-drive: " << script << ": " << message << Qt::endl;
}

// Shows the planner and plays a soak against it.
int playSoak(const QString& root, const projector::drive::SoakOptions& options) {
    projector::Main main(root);
    projector::shell::MainWindow window(main);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        complain(QStringLiteral("soak"), QStringLiteral("the window did not appear"));
        return 1;
    }
    projector::drive::AppHost host(main, window);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return projector::drive::runSoak(host, options, out, err);
}

}  // namespace

int main(int argc, char** argv) {
    projector::keepLargeBlocksApart();
    QString root;
    QString scriptPath;
    QByteArray scale;
    QByteArray soakSeed;
    projector::drive::SoakOptions soak;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        const bool valued =
            arg == "--root" || arg == "--scale" || arg == "--soak" || arg == "--seconds" || arg == "--keep";
        if (valued && i + 1 < argc) {
            const QByteArray value(argv[++i]);
            bool ok = true;
            if (arg == "--root") {
                root = QString::fromLocal8Bit(value);
            } else if (arg == "--scale") {
                scale = value;
            } else if (arg == "--soak") {
                soakSeed = value;
                soak.seed = value == "random" ? QRandomGenerator::system()->generate() : value.toUInt(&ok);
            } else if (arg == "--seconds") {
                soak.seconds = value.toInt(&ok);
                ok = ok && soak.seconds > 0;
            } else {
                soak.keepFile = QString::fromLocal8Bit(value);
            }
            if (!ok) {
                return usage();
            }
        } else if (arg.startsWith("--") || !scriptPath.isEmpty()) {
            return usage();
        } else {
            scriptPath = QString::fromLocal8Bit(arg);
        }
    }
    if (scriptPath.isEmpty() == soakSeed.isEmpty()) {
        return usage();
    }

    // Both must be set before the application object exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (!scale.isEmpty()) {
        qputenv("QT_SCALE_FACTOR", scale);
    }
    QApplication app(argc, argv);
    // The same type as the planner itself, so shots and texts match what a person sees.
    projector::ui::useProductType();
    if (root.isEmpty()) {
        root = QCoreApplication::applicationDirPath();
    }

    if (!soakSeed.isEmpty()) {
        return playSoak(root, soak);
    }

    QFile file;
    const bool opened = scriptPath == QLatin1String("-")
                            ? file.open(stdin, QIODevice::ReadOnly)
                            : (file.setFileName(scriptPath), file.open(QIODevice::ReadOnly));
    if (!opened) {
        complain(scriptPath, QStringLiteral("cannot read the script"));
        return 1;
    }
    const projector::drive::ScriptParse script =
        projector::drive::parseScript(QString::fromUtf8(file.readAll()));
    if (!script.ok()) {
        complain(scriptPath, script.error);
        return 1;
    }

    projector::Main main(root);
    projector::shell::MainWindow window(main);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        complain(scriptPath, QStringLiteral("the window did not appear"));
        return 1;
    }

    projector::drive::AppHost host(main, window);
    QTextStream out(stdout);
    projector::drive::DriveRunner runner(host, out);
    const bool ok = runner.run(script.commands);
    out.flush();
    if (!ok) {
        complain(scriptPath, runner.error());
        return 1;
    }
    if (runner.endedAtLine() > 0) {
        complain(
            scriptPath,
            QStringLiteral("line %1: the application ended; the rest is not run").arg(runner.endedAtLine()));
    }
    return 0;
}
