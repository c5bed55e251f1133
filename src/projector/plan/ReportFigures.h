#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "projector/process/result/SimulationResultListTable.h"

namespace projector {
class Main;
namespace process {
class FixedPositionPanel;
class ProjectionDistance;
}  // namespace process
}  // namespace projector

namespace projector::plan {

// A caption and what the planner shows for it.
struct Figure {
    QString caption;
    QString value;
};

// A lens table as a screen shows it: column titles, one row of texts per lens, and which rows are
// shaded as unusable.
struct LensTable {
    QStringList titles;
    std::vector<QStringList> rows;
    std::vector<bool> unusable;
};

// One titled section of the result list.
struct ResultSection {
    QString title;
    std::vector<readout::ResultListRecord> rows;
};

// Every figure a report or a copy holds, from the read-out the screens take theirs from, so a report
// and the screens can never disagree; the captions and column titles are the screens' own. This is
// the one place that gathers them.
struct ReportFigures {
    std::vector<Figure> inputs;  // the choices that led to the result
    QString lensName;
    std::vector<ResultSection> resultList;
    LensTable distances;  // the projection distance table of every lens of the model
};

// The figures of the result the application state holds now (the lens chosen on the result screen).
ReportFigures collectFigures(Main& main);

// The result list of the chosen lens, section by section.
std::vector<ResultSection> resultListOf(const Main& main);

// The lens tables of the screens that show one.
LensTable distanceTableOf(const process::ProjectionDistance& screen, const Main& main);
LensTable fixedPositionTableOf(const process::FixedPositionPanel& panel, const Main& main);

}  // namespace projector::plan
