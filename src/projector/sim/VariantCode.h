#pragma once

#include <string_view>

// The model variant codes of the catalogue (a model's `valiation_flag`), each named once with what
// it means, and the one lens the planner knows by name. Every lens of the model carries the model's
// code. The model, the application and the screens ask these predicates; no other code compares a
// variant code or that lens name with a literal.
namespace projector::sim::variant {

// "0": the standard model. The result list writes its lens-shift rows with the installation's own
// captions ("Ceiling - Center of the lens" ...) only for it.
inline bool isStandard(std::string_view code) {
    return code == "0";
}

// "1": a model whose lens sits at a catalogue-given distance from the image edge. Positions and the
// throw distance show one more decimal, the ceiling reference and the floor centre read 0, the
// lens-centre-to-edge distance comes from the model's extension keys, and the screens show that
// distance where other models take a typed one.
inline bool hasLensOffsetFromEdge(std::string_view code) {
    return code == "1";
}

// "2": the vertical lens shift is measured from the image centre with coefficient a; the fixed
// vertical position starts at the first lens's largest vertical shift.
inline bool measuresShiftFromImageCentre(std::string_view code) {
    return code == "2";
}

// "3": the lens-centre-to-edge distance is coefficient a times the diagonal, and the floor centre
// reads 0.
inline bool isFixedOffsetWithoutFloorCentre(std::string_view code) {
    return code == "3";
}

// "3" or "4": the lens-centre-to-edge distance is coefficient a times the diagonal (a fixed-offset
// cabinet without shift).
inline bool hasEdgeDistanceByCoefficient(std::string_view code) {
    return code == "3" || code == "4";
}

// "4" alone: the fixed-offset cabinet whose floor centre stays as computed.
inline bool isFixedOffsetWithFloorCentre(std::string_view code) {
    return code == "4";
}

// "5": the short-throw cabinet whose throw distances and image-edge heights follow per-aspect curves
// (quadratics and lines) of the extension.
inline bool followsAspectCurves(std::string_view code) {
    return code == "5";
}

// "6": the short-throw cabinet of "5" with straight-line fits.
inline bool followsAspectLines(std::string_view code) {
    return code == "6";
}

// "5" or "6": a short-throw cabinet. Distances run from the image to the rear surface of the
// projector, heights from the image edge to the top of the projector; the screen size is limited
// per aspect and the image aspect follows the screen aspect.
inline bool isShortThrow(std::string_view code) {
    return followsAspectCurves(code) || followsAspectLines(code);
}

// "1", "3" or "4": the models for which the lens-centre-to-edge distance is a figure of its own.
inline bool hasLensCentreToEdgeFigure(std::string_view code) {
    return hasLensOffsetFromEdge(code) || hasEdgeDistanceByCoefficient(code);
}

// "1", "5" or "6": the models whose installation height is computed, not typed: the projection
// distance screen shows it in place of its distance input.
inline bool computesInstallationHeight(std::string_view code) {
    return hasLensOffsetFromEdge(code) || isShortThrow(code);
}

}  // namespace projector::sim::variant

namespace projector::sim {

// The folded lens: its lens-centre height is a straight line of its own over the image diagonal
// (its extension's H_M_ and H_I_ keys), and the result screen has a drawing of its own for it.
inline constexpr std::string_view foldedLensModel = "ZRNL-7150";

inline bool isFoldedLens(std::string_view model) {
    return model == foldedLensModel;
}

}  // namespace projector::sim
