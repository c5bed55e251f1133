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
// shaded as unusable. The cells after the lens carry no unit; `unit` names it ("m", "inch", "feet").
struct LensTable {
    QStringList titles;
    QString unit;
    std::vector<QStringList> rows;
    std::vector<bool> unusable;

    // The title of column `i` with the unit after it, as a value column is headed in a table of text.
    QString titleWithUnit(qsizetype i) const;
};

// One titled section of the result list.
struct ResultSection {
    QString title;
    std::vector<readout::ResultListRecord> rows;
};

// The fixed-position panel a plan went through: its direction, the position typed in its unit, and
// its table of every lens.
struct FixedPositionFigures {
    QString direction;  // "Fixed Vertical" or "Fixed Horizontal"
    Figure position;    // the panel's caption ("Ceiling to lens centre") and the typed position
    LensTable table;
};

// Every figure a report or a copy holds, from the read-out the screens take theirs from and with
// the screens' own captions and column titles, so a report and the screens can never disagree. This
// is the one place that gathers them; it reads the application state and changes nothing.
struct ReportFigures {
    std::vector<Figure> inputs;  // the choices that led to the result
    QString lensName;
    std::vector<ResultSection> resultList;
    LensTable distances;  // the projection distance table of every lens of the model
    // With the shift range simulation: the panel the plan went through.
    std::optional<FixedPositionFigures> fixedPosition;
    QStringList notices;  // the notes the distance and result screens show, in that order
    // The line beside the result screen's shift picture about the fixed position ("0.36 m to the
    // nearest shift limit"); empty without a fixed position.
    QString shiftLimit;
};

// The figures of the result the application state holds now (the lens chosen on the result screen).
ReportFigures collectFigures(const Main& main);

// The result list of the chosen lens, section by section.
std::vector<ResultSection> resultListOf(const Main& main);

// The projection distance table of every lens of the model, as the projection distance screen
// shows it for the model as last built.
LensTable distanceTableOf(const Main& main);
// The table of the fixed-position panel of the state's fixed direction, at the state's position.
LensTable fixedPositionTableOf(const Main& main);

// The screen size as the size read-out shows it, in its unit and direction ("200 inch diagonal",
// "4.06 m width").
QString screenSizeText(const Main& main);

// What a copy of a screen's table says first, so that the figures stand in their context.
enum class CopyContext { Distance, FixedPosition, Result };
// The model, the lens where one is chosen, the screen size, the installation distance and the
// fixed position as far as the screen has them, and last the unit of the table ("Unit", "m").
std::vector<Figure> contextOf(const Main& main, CopyContext what);

}  // namespace projector::plan
