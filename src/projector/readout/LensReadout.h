#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "projector/readout/Codes.h"
#include "projector/readout/ModelVariant.h"

namespace projector::sim {
class CProjector;
class CScreen;
}  // namespace projector::sim

namespace projector::readout {

// The read-out: every figure and text the planner shows for a lens, formatted in this one place.
// The projection distance screen, the fixed-position panels, the result screen, the result list
// and anything else that reports on a lens (a printed report, the catalogue checker's walk, the
// drawings) take their texts from here and format nothing themselves.
//
// A read-out is a light view over the projector model and the screen geometry as they were last
// built, with the user's choices that decide the texts (ReadoutChoices). Main hands one out
// (Main::readout() in the unit of the results, Main::positionReadout() in the unit of the panels);
// it holds references, so take a fresh one after the model is rebuilt or a choice changes.
//
//   Basic data screens and the dimension window
//     screenSize(unit, direction)   one size of the screen, rounded for display
//     screenDimensionRows()         the dimension window's diagonal, width and height texts
//     screenSizeLimit(aspect, end)  the end of the size range a short-throw model allows an aspect
//   Projection distance screen
//     projectionDistance(id)    the two ends (for the row picture) and the text: "3.57 to 5.38", or
//                               one number when the ends agree or the lens is a fixed one
//     distanceEnds(id)          the same two ends without the text, for a search over many sizes
//     distanceRow(id)           the row's distance, vertical and horizontal shift texts, "NA" for a
//                               lens without shift, all "NA" when the lens cannot serve the screen
//     distanceInPlaceOfInput()  what the screen shows instead of its input for the models that
//                               compute the distance ("1", "5", "6")
//   Fixed-position panels (axis: which position is fixed; position: the typed value)
//     reach(id, axis, position)             the figures of the row and of the shift envelope
//     reachesPosition(id, axis, position)   whether the lens can be used at that position
//     positionRow(id, axis, position)       the distance, fixed-range and available texts
//     envelope(id, axis, position)          the shift envelope of a lens at that position
//     positionInputText(position)           what the input starts with
//   Result screen
//     resultEnvelope(id)        the shift envelope of the chosen lens, where it has one
//     resultPositions(id)       the distance and the lens positions the result texts are made from
//     resultTexts(id)           the thirteen texts of the result and option views, with their units
//     labelPositions(id)        where the option drawing places dimensions 1, 2, 3 and 6
//     lensAdapterText(id)       the adapter, " - " when there is none
//   Result list
//     projectorDimensionRows(id), lensRows(id), calculationRows(id)   the rows of its three sections
//
// Numbers are written as the shortest text that reads back as the same double (sim::numberText),
// ranges as two such texts joined by " to ". The unit texts begin with a blank, so the result screen
// (which adds one more) sets number and unit two blanks apart and the result list one.
struct ReadoutChoices {
    bool ceiling = true;                        // ceiling installation, else floor
    std::string unit = "M";                     // unit code of every length: "I", "M" or "F"
    std::string unitText = " m";                // the unit's text: " inch", " m" or " feet"
    std::string variant;                        // the model's variant code (see sim/VariantCode.h)
    bool modelShift = false;                    // the model has lens shift
    bool shiftSimulation = false;               // the shift range simulation is offered
    FixedAxis fixedAxis = FixedAxis::Vertical;  // the position the panels fix (fixedDirection)
    std::string whd;                            // the model's width x height x depth text
};

struct DistanceFigure {
    double min = 0;
    double max = 0;
    std::string text;
};

struct DistanceRowTexts {
    std::string distance;
    std::string verticalShift;
    std::string horizontalShift;
    bool serves = true;  // the lens serves the screen's size; else every text reads "NA"
};

// What one lens allows at a fixed position: the range the fixed quantity may take (one value for a
// lens without shift), whether the position lies in it, and the range then left on the other axis.
struct PositionReach {
    bool shift = false;
    double low = 0;
    double high = 0;
    bool available = false;
    double otherLow = 0;
    double otherHigh = 0;
};

struct PositionRowTexts {
    std::string distance;
    std::string fixedValue;
    std::string availableValue;
    bool available = false;  // the lens can be used at the position; else availableValue reads "NA"
};

// What the shift envelope shows for one lens, all in one unit: the image outline, the region the
// lens centre can reach by lens shift, and the fixed position with the part of it the lens can
// reach. Vertical positions count away from the ceiling (floor), or from the image centre for the
// models that measure the shift so; sideways positions from the image's centre line, right positive.
struct ShiftEnvelopeFigures {
    static constexpr double none = std::numeric_limits<double>::quiet_NaN();

    std::string lens;         // the lens's name; empty: no lens to show
    bool hasShift = false;    // a lens without shift sits at one point
    bool rectangle = false;   // the shift area is a rectangle, else a rhombus
    bool upward = false;      // positions grow upward on the picture (floor installation)
    double imageNear = none;  // the image's outline: its two vertical edges and its half width
    double imageFar = none;
    double imageHalfWidth = none;
    double vLow = none;  // the lens centre's vertical range, and where its sideways play is widest
    double vHigh = none;
    double vWidest = none;
    double hLow = none;  // the lens centre's sideways range
    double hHigh = none;

    std::optional<FixedAxis> fixed;  // the position held fixed, if any
    double value = none;             // the fixed position
    bool reachable = false;          // the lens can take it
    double reachLow = none;          // the part of the fixed line the lens centre can reach
    double reachHigh = none;
    double headroom = none;  // how far the fixed position is from the nearest shift limit
    std::string text;        // the line beside the picture
};

// One row of the screen dimension window: a size of the screen and of the projected image in inch,
// metre and feet, each with its unit ("80 inch", "2.03 m", "6.7 feet").
struct DimensionRowTexts {
    std::array<std::string, 3> screen;
    std::array<std::string, 3> image;
};

// A position of the lens on one axis as the result screen gives it: one value, or a range.
struct LensPosition {
    double lo = 0;
    double hi = 0;
    bool range = false;
};

// The figures behind the result screen's distance and position texts: the projection distance and
// the lens's vertical and horizontal positions, where the installation case gives one.
struct ResultPositions {
    DistanceFigure distance;
    std::optional<LensPosition> vertical;
    std::optional<LensPosition> horizontal;
};

// The texts of the result screen, in the order the result view takes them.
struct ResultTexts {
    std::string ceilingToTopText;            // ceiling to top of image (floor to bottom)
    std::string ceilingToCenterOfImageText;  // ceiling (floor) to centre of image
    std::string ceilingToCenterOfLensText;   // vertical position of the lens
    std::string projectionDistanceText;
    std::string CenterToCenterText;  // horizontal position of the lens
    std::array<std::string, 6> pi;   // pi01 ... pi06, the projector's dimension texts
    std::string centerDistanceText;  // the extra distance of the fixed-offset and short-throw models
    std::string whd;                 // width x height x depth
};

struct LabelPosition {
    double x = 0;
    double y = 0;
};

struct ResultListSizes {
    std::string diagonal;
    std::string width;
    std::string height;
};

// One row of the result list: a caption and a value text, or the three texts of a size row.
struct ResultListRecord {
    std::string label;
    std::variant<std::string, ResultListSizes> data;
};

struct DrawingFigures;

class LensReadout {
  public:
    // The text of a value that does not apply, or of a lens that cannot be used.
    static constexpr const char* notApplicable = "NA";

    LensReadout(const sim::CProjector& projector, const sim::CScreen& screen, ReadoutChoices choices);

    const ReadoutChoices& choices() const { return m_choices; }
    // The model and the screen as last built, for the notes worked out from the same figures.
    const sim::CProjector& projector() const { return m_projector; }
    const sim::CScreen& screen() const { return m_screen; }
    ModelVariant variant() const { return ModelVariant(m_choices.variant); }

    // The text of a number wherever one is shown: the shortest digits that read back as the same
    // double, no trailing zeros, "NaN" for not-a-number.
    static std::string numberText(double value);
    // A typed text read as a number, as the inputs read it: blanks around it ignored, the empty text
    // 0, anything that is not a decimal number not-a-number.
    static double readNumber(std::string_view text);
    // Two number texts joined by " to ".
    static std::string rangeText(double lo, double hi);

    // A size of the screen in `unit` along `direction` (sizeDirection), rounded to the unit's places.
    double screenSize(const std::string& unit, const std::string& direction) const;
    // Diagonal, width and height, in that order.
    std::array<DimensionRowTexts, 3> screenDimensionRows() const;
    // The smallest (rangeEnd::min) or largest (rangeEnd::max) screen diagonal, in inches, that the
    // model allows for a screen aspect; only the short-throw models limit it by aspect.
    double screenSizeLimit(const std::string& aspect, const char* end) const;

    // Whether the lens can be used for the screen's size at all; a lens that cannot reads "NA"
    // throughout.
    bool servesScreen(int id) const;

    DistanceFigure projectionDistance(int id) const;
    // Its two ends only; the text is left empty.
    DistanceFigure distanceEnds(int id) const;
    DistanceRowTexts distanceRow(int id) const;
    std::string distanceInPlaceOfInput() const;

    PositionReach reach(int id, FixedAxis axis, double position) const;
    bool reachesPosition(int id, FixedAxis axis, double position) const;
    PositionRowTexts positionRow(int id, FixedAxis axis, double position) const;
    // The starting text of a panel's input: the position's number text, or "0.00" for a starting 0
    // on the models whose lens sits at a distance from the image edge.
    std::string positionInputText(double position) const;
    // The envelope on a panel; what stays reachable on the other axis is read from the model as last
    // built, so `position` is the one it was built with (Main::fixedPosition).
    ShiftEnvelopeFigures envelope(int id, FixedAxis axis, double position) const;
    // How far a fixed position inside [low, high] is from the nearer end, rounded to the unit's
    // places; not-a-number outside.
    static double shiftHeadroom(double value, double low, double high, const std::string& unit);

    // Nothing for a lens without shift or a model without it: there is no area to show.
    std::optional<ShiftEnvelopeFigures> resultEnvelope(int id) const;

    ResultPositions resultPositions(int id) const;
    ResultTexts resultTexts(int id) const;
    std::array<LabelPosition, 4> labelPositions(int id) const;
    std::string lensAdapterText(int id) const;

    std::vector<ResultListRecord> projectorDimensionRows(int id) const;
    std::vector<ResultListRecord> lensRows(int id) const;
    std::vector<ResultListRecord> calculationRows(int id) const;

    // --- the result drawings and the report (see the end of this file) ---
    // The numbers the result drawings of the lens are drawn from.
    DrawingFigures drawingFigures(int id) const;

  private:
    // The screen diagonal in whole inches, as the lenses' screen limits are checked against it.
    double screenSizeInch() const;
    // The fixed quantity of a panel and the other one that stays reachable.
    double fixedQuantity(int id, FixedAxis axis, const char* which) const;
    double otherQuantity(int id, FixedAxis axis, const char* which) const;
    std::vector<ResultListRecord> lensShiftRows(int id) const;
    // The image outline and the shift area of a lens, before any fixed position.
    ShiftEnvelopeFigures envelopeShape(int id) const;
    static std::string envelopeText(const ShiftEnvelopeFigures& f, const std::string& unitText);

    const sim::CProjector& m_projector;
    const sim::CScreen& m_screen;
    ReadoutChoices m_choices;
};

// --- the result drawings and the report ---

// The numbers the result screen's drawings and a report's drawings are placed from, all in the unit
// of the results, with the projector's own figures in millimetres; not a number where a figure is
// absent, and that part of a drawing then stays schematic. Vertical positions are measured away
// from the ceiling (floor); an offset from the image centre counts positive away from it too.
struct DrawingFigures {
    static constexpr double none = std::numeric_limits<double>::quiet_NaN();
    double surfaceToImageCentre = none;  // ceiling (floor) to the centre of the image
    double imageHeight = none;           // the image the lens throws
    double imageWidth = none;
    double lensLow = none;  // the lens centre's vertical position, or the two ends of its range
    double lensHigh = none;
    bool lensFromImageCentre = false;  // the lens position is an offset from the image centre
    double offsetLow = none;           // image centre to lens centre, sideways
    double offsetHigh = none;
    double distanceLow = none;  // the projection distance, or the two ends of its zoom range
    double distanceHigh = none;
    // The dimension items of the lens, in millimetres: 01, 02, 03, 04 and 06.
    double lensCentreHeight = 0;    // 01, cabinet bottom to lens centre
    double holeToLensFront = 0;     // 02, nearest mount hole to lens front
    double holeToLensCentre = 0;    // 03, nearest mount hole to lens centre
    double lensProtrusion = 0;      // 04, lens front to cabinet front
    double lensCentreFromSide = 0;  // 06, cabinet side to lens centre
};

}  // namespace projector::readout
