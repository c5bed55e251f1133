#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace projector::finder {

// A room as a person states it for the finder: everything the wizard asks before it shows the
// projection distances, without a projector, and the throw distance the room has for one. Every
// length of the room is in `unit`; the screen size is the wizard's, a diagonal in whole inches.
struct Room {
    bool ceiling = true;  // ceiling installation, else floor
    std::string screenAspect = "16:9";
    double screenSize = 100;  // diagonal, whole inches
    std::string imageAspect = "16:9";
    std::string fit = "1";  // "1" fills, "2" as wide as the screen, "3" as high (different aspects only)
    std::string unit = "M";
    // Ceiling to the top of the image (floor to the bottom), as on "Projection Distance".
    double distance = 1;
    // The throw distance the room has: one value (both ends equal) or the nearest and farthest.
    double throwDistanceMin = std::numeric_limits<double>::quiet_NaN();
    double throwDistanceMax = std::numeric_limits<double>::quiet_NaN();

    // A lens position the room fixes, as on the fixed-position panels, in its own unit.
    struct Fixed {
        bool vertical = true;  // ceiling (floor) to lens centre, else the sideways offset
        double position = 0;
        std::string unit = "M";
    };
    std::optional<Fixed> fixed;

    bool isRange() const { return throwDistanceMin != throwDistanceMax; }
};

}  // namespace projector::finder
