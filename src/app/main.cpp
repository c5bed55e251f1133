// The planner's executable: the application, the one Main and the window that follows it.

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "Main.h"
#include "projector/shell/MainWindow.h"
#include "projector/ui/Theme.h"

namespace {

// The data folder (xml/, images/, text/) lies beside the program in the build tree, and in the share
// folder once installed: found relative to the program, so a moved installation still works, then at
// the configured prefix.
bool holdsData(const QDir& dir) {
    return QFileInfo::exists(dir.filePath(QStringLiteral("xml/projector.xml")));
}

QString findDataRoot() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList candidates{programDir.absolutePath()};
#ifdef PLANNER_RELATIVE_DATA_DIR
    candidates.append(QDir::cleanPath(programDir.filePath(QStringLiteral(PLANNER_RELATIVE_DATA_DIR))));
#endif
#ifdef PLANNER_INSTALLED_DATA_DIR
    candidates.append(QStringLiteral(PLANNER_INSTALLED_DATA_DIR));
#endif
    for (const QString& candidate : candidates) {
        if (holdsData(QDir(candidate))) {
            return candidate;
        }
    }
    // Nothing found: the series screen will simply not move on, as with an unreadable catalogue.
    return programDir.absolutePath();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Projector Installation Planner"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Projector Installation Planner"));

    projector::ui::theme::useProductType();

    projector::Main main(findDataRoot());
    projector::ui::MainWindow window(main);
    window.setWindowTitle(QStringLiteral("Projector Installation Planner"));
    window.show();
    return QApplication::exec();
}
