#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "projector/readout/Codes.h"
#include "projector/readout/ModelVariant.h"

namespace projector::readout::caption {

// The captions and headings that stand beside the read-out's figures, written once for the screens
// that show them and for the report and the copies that repeat them.

// The three sections of the result list, in order.
inline constexpr std::array<std::string_view, 3> resultListSections{"Projector Dimensions", "Lens",
                                                                    "Calculation Results"};

// How the image is fitted to the screen, by fit code ("1", "2", "3"); empty for any other code.
constexpr std::string_view fitName(std::string_view code) {
    if (code == "1") {
        return "Fill the screen";
    }
    if (code == "2") {
        return "Fit to screen width";
    }
    if (code == "3") {
        return "Fit to screen height";
    }
    return {};
}

// The column headings of the projection distance table. The rear-surface heading of the short-throw
// models is set on two lines; the vertical heading has a second line that says what its range is
// measured from.
inline constexpr std::string_view lensColumn = "Lens";
inline constexpr std::string_view distanceColumn = "Projection distance";
inline constexpr std::string_view rearSurfaceDistanceColumn =
    "Distance between projection image \nand rear surface of projector";
inline constexpr std::string_view verticalShiftColumn = "Vertical lens shift";
inline constexpr std::string_view verticalFromLensCentre = "lens centre position";
inline constexpr std::string_view verticalFromFloor = "floor to lens centre";
inline constexpr std::string_view horizontalShiftColumn = "Horizontal lens shift";

// The installation distance of the projection distance screen: what it measures, and whether the
// person types it or the screen computes it. Which one a model shows is installationDistanceOf.
struct InstallationDistance {
    std::string_view caption;
    bool typed;
};
inline constexpr std::array<InstallationDistance, 6> installationDistances{{
    {"Ceiling to top of image", true},
    {"Floor to bottom of image", true},
    {"Lens centre to top edge of image", false},
    {"Lens centre to bottom edge of image", false},
    {"Top edge of image to projector", false},
    {"Bottom edge of image to top of projector", false},
}};
inline constexpr std::string_view typedHint = "Type the distance";
inline constexpr std::string_view computedHint = "Computed for this screen";

// The installation distance a model shows (the index into installationDistances): the plain case
// of the installation, or the lens-centre or short-throw case of the variant code.
inline std::size_t installationDistanceOf(bool ceiling, const ModelVariant& variant) {
    if (variant.hasLensOffsetFromEdge()) {
        return ceiling ? 2 : 3;
    }
    if (variant.isShortThrow()) {
        return ceiling ? 4 : 5;
    }
    return ceiling ? 0 : 1;
}

// Whether the projection distance screen shows the installation distance at all: on a model with
// lens shift, and on the short-throw models.
inline bool showsInstallationDistance(bool modelShift, const ModelVariant& variant) {
    return modelShift || variant.isShortThrow();
}

// The second line of the vertical shift heading: from the floor on a plain floor installation,
// the lens centre's position otherwise.
inline std::string_view verticalShiftFrom(bool ceiling, const ModelVariant& variant) {
    return !ceiling && variant.isStandard() ? verticalFromFloor : verticalFromLensCentre;
}

// The notes of the projection distance screen, and which of them a model shows: keystone
// correction, no lens shift (not on the short-throw models, whose heights need no shift), a lens
// that cannot be replaced, and where the heights of the aspect-curve models run from.
inline constexpr std::string_view keystoneNote = "This model has keystone correction.";
inline constexpr std::string_view noLensShiftNote = "This model has no lens shift.";
inline constexpr std::string_view modelLensFixedNote = "The lens of this model cannot be replaced.";
inline constexpr std::string_view aspectCurvesCeilingNote =
    "Ceiling mount: heights run from the image edge to the top of the projector.";
inline constexpr std::string_view aspectCurvesFloorNote =
    "Floor mount: heights run from the image edge to the top of the projector.";

struct DistanceNotes {
    bool keystone = false;
    bool noLensShift = false;
    bool lensFixed = false;
    bool aspectCurvesCeiling = false;
    bool aspectCurvesFloor = false;
};

inline DistanceNotes distanceNotesOf(bool keystone, bool modelShift, bool lensReplace, bool ceiling,
                                     const ModelVariant& variant) {
    DistanceNotes n;
    n.keystone = keystone;
    n.noLensShift = !modelShift && !variant.isShortThrow();
    n.lensFixed = !lensReplace;
    n.aspectCurvesCeiling = variant.followsAspectCurves() && ceiling;
    n.aspectCurvesFloor = variant.followsAspectCurves() && !ceiling;
    return n;
}

// The note of the result screen for a model whose lens cannot be replaced.
inline constexpr std::string_view lensFixedNote = "This lens cannot be replaced.";

// The caption of a fixed-position panel's input: what the typed position measures. The lens-offset
// models measure the vertical position from the image centre too.
inline constexpr std::string_view ceilingToLensCentre = "Ceiling to lens centre";
inline constexpr std::string_view floorToLensCentre = "Floor to lens centre";
inline constexpr std::string_view imageCentreToLensCentre = "Image centre to lens centre";
inline std::string_view fixedPositionCaption(FixedAxis axis, bool ceiling, const ModelVariant& variant) {
    if (axis == FixedAxis::Horizontal || variant.hasLensOffsetFromEdge()) {
        return imageCentreToLensCentre;
    }
    return ceiling ? ceilingToLensCentre : floorToLensCentre;
}

// The column headings of a fixed-position panel's table: the lens, its projection distance, the range
// the fixed position may take, and what is left on the other axis.
inline std::array<std::string_view, 4> fixedPositionColumns(FixedAxis axis) {
    const bool vertical = axis == FixedAxis::Vertical;
    return {"Lens", "Projection distance", vertical ? "Vertical position range" : "Horizontal position range",
            vertical ? "Available horizontal shift" : "Available vertical shift"};
}

}  // namespace projector::readout::caption
