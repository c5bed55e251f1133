/*
 * Lists the candidate folders in order of preference, the program's own first and then those the
 * build macros define, and returns the first that passes holdsCatalogue().
 */
#include "DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace projector::app {

bool holdsCatalogue(const QString& folder) {
    return QFileInfo(QDir(folder).filePath(QStringLiteral("xml/projector.xml"))).isFile();
}

QString findDataFolder(const QString& programFolder) {
    const QDir programDir(programFolder);
    QStringList candidates{programDir.absolutePath()};
#ifdef PLANNER_RELATIVE_DATA_DIR
    // Folds ".." as text: "/opt/bin" with "../share" gives "/opt/share".
    candidates.append(
        QDir::cleanPath(programDir.absoluteFilePath(QStringLiteral(PLANNER_RELATIVE_DATA_DIR))));
#endif
#ifdef PLANNER_INSTALLED_DATA_DIR
    candidates.append(QStringLiteral(PLANNER_INSTALLED_DATA_DIR));
#endif
    for (const QString& candidate : candidates) {
        if (holdsCatalogue(candidate)) {
            return candidate;
        }
    }
    return programDir.absolutePath();
}

}  // namespace projector::app
