#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "projector/readout/LensReadout.h"

namespace projector {
class Main;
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

// Every figure a report or a copy holds, from the read-out the screens take theirs from and with
// the screens' own captions and column titles, so a report and the screens can never disagree. This
// is the one place that gathers them; it reads the application state and changes nothing.
struct ReportFigures {
    std::vector<Figure> inputs;  // the choices that led to the result
    QString lensName;
    std::vector<ResultSection> resultList;
    LensTable distances;  // the projection distance table of every lens of the model
};

// The figures of the result the application state holds now (the lens chosen on the result screen).
ReportFigures collectFigures(const Main& main);

// The result list of the chosen lens, section by section.
std::vector<ResultSection> resultListOf(const Main& main);

// The projection distance table of every lens of the model, as the projection distance screen
// shows it for the model as last built.
LensTable distanceTableOf(const Main& main);
// The lens table of a fixed-position panel, under the titles of its columns.
LensTable fixedPositionTableOf(const QStringList& columnTitles, const Main& main);

}  // namespace projector::plan
