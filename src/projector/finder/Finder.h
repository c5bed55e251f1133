#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "projector/finder/Room.h"

namespace projector::catalogue {
class Document;
}

namespace projector::finder {

// Why a model of the installation has no row in the answer.
enum class Missing {
    None,          // at least one lens fits
    NoLens,        // the model has no lens entry
    ScreenAspect,  // the model does not offer the room's screen aspect
    ImageAspect,   // nor its image aspect
    Fit,           // nor the fit for these two aspects
    ScreenSize,    // the screen size lies outside what the model takes
    LensSize,      // no lens of the model serves a screen of that size
    Distance,      // no lens's projection distance meets the room's throw distance
};

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The image a lens gives over a throw distance: the smallest and largest screen size the wizard
// takes for which the lens's projection distance range meets that distance, and the projected image
// at those two sizes, in the room's unit and rounded as the wizard shows sizes. Not found when no
// size the wizard takes for the lens would do.
struct ImageSizes {
    bool found = false;
    double screenMin = notANumber;  // screen diagonal, whole inches
    double screenMax = notANumber;
    double diagonalMin = notANumber;
    double diagonalMax = notANumber;
    double widthMin = notANumber;
    double widthMax = notANumber;
    double heightMin = notANumber;
    double heightMax = notANumber;
};

// What a lens allows at the room's fixed position, as the fixed-position panel shows it (in the
// position's unit). Offered only for the models that have the shift range simulation.
struct FixedReach {
    bool offered = false;
    bool reaches = false;
    std::string fixedValue;      // the range the fixed quantity may take
    std::string availableValue;  // the range left on the other axis, "NA" when not reached
    // The room left between the position and the nearer end of the fixed quantity's range.
    double headroom = notANumber;
    std::string headroomText;  // "NA" when not reached
};

// One lens that fits the room.
struct LensRow {
    std::string series;
    std::string model;
    int modelId = 0;
    std::string lens;
    int lensId = 0;
    // The projection distance as "Projection Distance" shows it, and its two ends as numbers.
    std::string distanceText;
    double distanceMin = notANumber;
    double distanceMax = notANumber;
    // Projection distance over the projected image width, from the two ends, to two decimals.
    double throwRatioMin = notANumber;
    double throwRatioMax = notANumber;
    std::string throwRatioText;
    std::string verticalShift;
    std::string horizontalShift;
    FixedReach fixed;
    // Over the whole throw distance of the room, and at its nearest and farthest end.
    ImageSizes image;
    ImageSizes imageNearest;
    ImageSizes imageFarthest;
    int order = 0;  // position in the catalogue walk, the last key of the default order
};

// One model the installation offers, with why it has no row when it has none.
struct ModelVerdict {
    std::string series;
    std::string model;
    int modelId = 0;
    Missing missing = Missing::None;
    std::string reason;  // a sentence, empty when the model fits
    int lenses = 0;
    int fitting = 0;
};

struct Answer {
    std::vector<LensRow> rows;  // in the default order: series, model, then catalogue order
    // Every model of the installation: the series as they first appear, each series' models in
    // catalogue order.
    std::vector<ModelVerdict> models;
    int lensCount = 0;       // lenses of all those models
    bool cancelled = false;  // the search was stopped: what it holds is the models before
};

// Told how far a search has gone: the models of the installation walked and their number. Returning
// false stops the search after that model. A window runs the search off its own thread and shows
// progress by it; it is called on the searching thread.
using SearchProgress = std::function<bool(int walked, int total)>;

// The finder: every series, model and lens of the catalogue for the room's installation that can
// give the room's screen from some distance the room has. Each model is set up as a model pick sets
// it up (but for the lenses' drawing dimensions, which no figure reads), the screen as the basic
// data screens hand it over and the distances as "Projection Distance" builds them, and every figure
// and text comes from the read-out, so a row says what the wizard says for the same model, lens and
// room. No Qt; the window and the command line use it.
class Finder {
  public:
    explicit Finder(std::shared_ptr<const catalogue::Document> catalogue);

    // Every model of the catalogue is walked; the answer is complete unless `progress` stops it. A
    // finder may search from several threads at once.
    Answer search(const Room& room, const SearchProgress& progress = {}) const;

    // The series of the catalogue, in the order they first appear.
    std::vector<std::string> series() const;

  private:
    std::shared_ptr<const catalogue::Document> m_catalogue;
};

}  // namespace projector::finder
