// The planner's executable: the application, the one Main and the window that follows it.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>

#include "Main.h"
#include "projector/ui/MainWindow.h"
#include "projector/ui/Theme.h"

namespace {

// The data folder (xml/, images/, text/) lies beside the program in the build tree and in the share
// folder once installed.
QString findDataRoot() {
    const QDir besideProgram(QCoreApplication::applicationDirPath());
    if (QFileInfo::exists(besideProgram.filePath(QStringLiteral("xml/projector.xml"))) ||
        QFileInfo::exists(besideProgram.filePath(QStringLiteral("text/agreement.html")))) {
        return besideProgram.absolutePath();
    }
#ifdef PLANNER_INSTALLED_DATA_DIR
    return QStringLiteral(PLANNER_INSTALLED_DATA_DIR);
#else
    return besideProgram.absolutePath();
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Projector Installation Planner"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Projector Installation Planner"));

    // The product typeface is not shipped; URW Gothic stands in for it, then any sans-serif.
    QFont::insertSubstitutions(QStringLiteral("ITC Avant Garde Std Bk"),
                               {QStringLiteral("URW Gothic"), QStringLiteral("Sans Serif")});
    QApplication::setFont(projector::ui::theme::font(projector::ui::theme::bodySize));

    projector::Main main(findDataRoot());
    projector::ui::MainWindow window(main);
    window.setWindowTitle(QStringLiteral("Projector Installation Planner"));
    window.show();
    return QApplication::exec();
}
