#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "projector/catalogue/Entry.h"

namespace drawinggen {

// The figures of one projector that its drawings show, in millimetres: the cabinet from the `whd`
// text, and the lens and the nearest mount hole from the dimensions of the model's first lens
// (`pi01` bottom to lens centre, `pi02` mount hole to lens front, `pi03` mount hole to lens centre,
// `pi04` lens front to cabinet front, `pi06` cabinet side to lens centre).
struct CabinetGeometry {
    double width = 0;
    double height = 0;
    double depth = 0;
    double lensCentreHeight = 0;    // pi01
    double holeToLensFront = 0;     // pi02
    double holeToLensCentre = 0;    // pi03
    double lensProtrusion = 0;      // pi04
    double lensCentreFromSide = 0;  // pi06

    // The nearest mount hole, measured back from the cabinet front.
    double holeBehindFront() const { return holeToLensFront - lensProtrusion; }
    // Radius of the lens barrel: as large as the cabinet leaves room for around the lens centre.
    double lensRadius() const;

    bool operator==(const CabinetGeometry&) const = default;
};

// "480 x 196 x 530 mm" gives width 480, height 196, depth 530; blanks around the "x" are optional
// and the unit may be left off. Anything else gives nothing.
std::optional<CabinetGeometry> parseWhd(std::string_view text);

// The geometry of a model entry, or an explanation of what is missing or does not fit.
struct GeometryResult {
    std::optional<CabinetGeometry> geometry;
    std::string problem;
};
GeometryResult geometryOf(const projector::catalogue::Entry& model);

// The generic cabinet of the stock drawings shown for a model whose own drawing cannot be loaded.
CabinetGeometry stockGeometry();

}  // namespace drawinggen
