#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "projector/readout/Codes.h"
#include "projector/readout/LensReadout.h"

namespace projector::readout {

// The captions of the result list's rows for the throw ratio and for a note.
namespace setupNoteCaption {
inline constexpr std::string_view throwRatio = "Throw ratio";
inline constexpr std::string_view note = "Set-up note";
}  // namespace setupNoteCaption

// What the planner says about a set-up its own figures describe but nobody can build: the lens
// centre above the ceiling (below the floor), the cabinet reaching through it, the image's edge
// beyond it, a projection distance of zero or less, a lens-centre range that crosses the surface.
// Each note is one short sentence in the read-out's unit, worked out from the read-out's figures;
// no figure is changed, the row or the field keeps its text and the sentence stands beside it.
//
// Only the models with lens shift that measure heights from the ceiling (floor) are checked: the
// others give the lens position as an offset from the image, which may well run negative, or do not
// place it from the surface at all. The folded lens's height
// is the exit of its tube, which the cabinet's lens-to-bottom figure does not describe, so only its
// lens centre is checked.
//
// The cabinet hangs by its bottom under a ceiling and stands on it on a floor, so the face toward
// the surface lies the lens-to-bottom figure (dimension 1, in millimetres, taken in the unit and
// rounded up) from the lens centre, as long as that figure fits the cabinet height of `whd`.
class SetupNotes {
  public:
    explicit SetupNotes(const LensReadout& readout) : m_readout(readout) {}

    // Beside a row of the projection distance table: its distance and its vertical shift range
    // (the folded lens: its own height at this distance).
    std::vector<std::string> distanceRow(int id) const;
    // Beside an available row of a fixed-position panel at the typed position.
    std::vector<std::string> positionRow(int id, FixedAxis axis, double position) const;
    // Beside the result screen's figures.
    std::vector<std::string> result(int id) const;
    // The rows the result list, the report and the copies add after the calculation results: the
    // throw ratio, then one "Set-up note" row per note of the result.
    std::vector<ResultListRecord> resultListRows(int id) const;

    // The throw ratio: the projection distance over the width of the image the lens throws, from
    // the metre figures so that it reads the same in every unit; two places, a range over the zoom.
    // Empty for the short-throw models, whose distance runs to the cabinet's rear surface, and for
    // a lens that cannot serve the screen.
    std::string throwRatio(int id) const { return throwRatioOf(id).text; }
    // The same with its two ends as numbers (NaN where there is none), for a table sorted by it.
    struct ThrowRatio {
        double low = std::numeric_limits<double>::quiet_NaN();
        double high = std::numeric_limits<double>::quiet_NaN();
        std::string text;
    };
    ThrowRatio throwRatioOf(int id) const;

  private:
    // The typed distance from the surface to the image's near edge.
    double imageEdge() const;
    // How far the cabinet's face toward the surface stands from the lens centre; 0 when unknown.
    double cabinetClearance(int id) const;
    bool fromSurface() const;
    void addDistance(int id, std::vector<std::string>& notes) const;
    // A lens centre that moves with the image (advice: move the image), or one the person fixed.
    // `position` is the figure shown; `exact`, where known, the same before rounding.
    void addPosition(double position, double clearance, bool typed, std::vector<std::string>& notes,
                     double exact = std::numeric_limits<double>::quiet_NaN()) const;
    // ": hang the image at least ... below it for this lens" when the lens centre misses `missing`.
    std::string imageAdvice(double missing) const;
    void addRange(double low, double high, double clearance, std::vector<std::string>& notes) const;

    const LensReadout& m_readout;
};

}  // namespace projector::readout
