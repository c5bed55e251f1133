#pragma once

#include <QString>
#include <vector>

#include "projector/plan/report/ReportFigures.h"

namespace projector::plan {

// Tab-separated text of what the planner shows, for the clipboard and for a report written to
// standard output: a heading line, then one line per row. Tabs and line breaks inside a text become
// blanks, so every row stays one line of cells.

// The result list: "Section", "Item", "Value"; a size row gives one line per dimension.
QString resultListText(const std::vector<ResultSection>& sections);

// A lens table: its column titles, then its rows.
QString lensTableText(const LensTable& table);

}  // namespace projector::plan
