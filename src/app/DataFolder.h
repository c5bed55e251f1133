#pragma once

#include <QString>

namespace projector::app {

// The data folder (xml/, images/, text/) lies beside the program in the build tree, and in the share
// folder once installed. It is looked for relative to the program first, so a moved or unpacked
// installation still finds its own data, and at the configured prefix last. When none holds the
// catalogue, the program's folder is returned: the series screen then simply does not move on, as
// with an unreadable catalogue.
QString findDataFolder(const QString& programFolder);

// Whether `folder` holds the catalogue, xml/projector.xml.
bool holdsCatalogue(const QString& folder);

}  // namespace projector::app
