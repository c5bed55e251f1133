/*
 * Turns the text fields of a catalogue entry into checked figures for the drawings. The cabinet
 * size is parsed first, because the lens and mount hole figures are then tested against it; the
 * first test that fails ends the work with a message in place of a geometry. A result therefore
 * carries either figures that fit together or a problem. The stock figures are fixed and do not
 * pass through these tests.
 */
#include "CabinetGeometry.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "projector/catalogue/Conversions.h"

namespace drawinggen {

using projector::catalogue::Entry;
using projector::catalogue::toNumber;

// For the stock cabinet the room is 75 mm, so the limits are 60 and 58.8 and the radius is 58.8.
// The outer max gives 0 when the centre lies outside the height.
double CabinetGeometry::lensRadius() const {
    // Leave a rim of cabinet above and below the barrel, and keep it from filling a narrow front.
    const double room = std::min(lensCentreHeight, height - lensCentreHeight);
    return std::max(0.0, std::min(0.8 * room, 0.14 * width));
}

std::optional<CabinetGeometry> parseWhd(std::string_view text) {
    static const std::regex pattern(
        R"(\s*([0-9]+(?:\.[0-9]+)?)\s*[xX]\s*([0-9]+(?:\.[0-9]+)?)\s*[xX]\s*([0-9]+(?:\.[0-9]+)?)\s*(?:mm)?\s*)");
    std::match_results<std::string_view::const_iterator> match;
    // The whole text has to match, so trailing words are refused, as are signs and a number
    // without a digit before its point.
    if (!std::regex_match(text.begin(), text.end(), match, pattern)) {
        return std::nullopt;
    }
    CabinetGeometry geometry;
    geometry.width = toNumber(match[1].str());
    geometry.height = toNumber(match[2].str());
    geometry.depth = toNumber(match[3].str());
    // Zero matches the pattern, but the drawings divide by the width.
    if (geometry.width <= 0 || geometry.height <= 0 || geometry.depth <= 0) {
        return std::nullopt;
    }
    return geometry;
}

GeometryResult geometryOf(const Entry& model) {
    const auto lenses = model.children("lens_info/lens");
    if (lenses.empty()) {
        return {std::nullopt, "has no lens to take the dimensions from"};
    }
    // The planner shows the last lens's whd, so the drawing is made from the same text.
    const std::string whd = lenses.back().text("projector_information/whd");
    auto geometry = parseWhd(whd);
    if (!geometry) {
        return {std::nullopt, "whd \"" + whd + "\" is not of the form \"W x H x D mm\""};
    }
    // These figures come from the first lens although the cabinet size came from the last, so both
    // count when a model's lenses differ.
    const Entry& first = lenses.front();
    auto mm = [&](const char* name) {
        return toNumber(first.text(std::string("projector_information/") + name));
    };
    geometry->lensCentreHeight = mm("pi01");
    geometry->holeToLensFront = mm("pi02");
    geometry->holeToLensCentre = mm("pi03");
    geometry->lensProtrusion = mm("pi04");
    geometry->lensCentreFromSide = mm("pi06");

    const CabinetGeometry& g = *geometry;
    for (double value : {g.lensCentreHeight, g.holeToLensFront, g.holeToLensCentre, g.lensProtrusion,
                         g.lensCentreFromSide}) {
        // This has to come before the range tests: every ordered comparison with NaN is false, so
        // NaN would pass them.
        if (!std::isfinite(value) || value < 0) {
            return {std::nullopt, "a lens dimension pi01 to pi06 is not a number of millimetres"};
        }
    }
    if (g.lensCentreHeight <= 0 || g.lensCentreHeight >= g.height) {
        return {std::nullopt, "pi01 puts the lens centre outside the cabinet height"};
    }
    if (g.lensCentreFromSide <= 0 || g.lensCentreFromSide >= g.width) {
        return {std::nullopt, "pi06 puts the lens centre outside the cabinet width"};
    }
    if (g.holeBehindFront() <= 0 || g.holeBehindFront() >= g.depth) {
        return {std::nullopt, "pi02 - pi04 puts the mount hole outside the cabinet depth"};
    }
    // The wider side counts because drawTop places the hole there: with a width of 400 and the
    // lens at 100, 299 passes and 300 does not.
    if (g.holeToLensCentre >= std::max(g.lensCentreFromSide, g.width - g.lensCentreFromSide)) {
        return {std::nullopt, "pi03 puts the mount hole outside the cabinet width"};
    }
    return {geometry, {}};
}

// A change here should keep to the limits geometryOf sets, as these figures do: the hole, for one,
// is 110 - 30 = 80 mm behind the front, within the depth of 380.
CabinetGeometry stockGeometry() {
    CabinetGeometry g;
    g.width = 420;
    g.height = 150;
    g.depth = 380;
    g.lensCentreHeight = 75;
    g.lensProtrusion = 30;
    g.holeToLensFront = 110;
    g.holeToLensCentre = 80;
    g.lensCentreFromSide = 210;
    return g;
}

}  // namespace drawinggen
