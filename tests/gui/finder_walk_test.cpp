// The finder against the wizard, over the shipped catalogue: for a handful of rooms, every shipped
// model is opened in the wizard the way a plan opens (through Main's operations, screen by screen), and
// every text the finder gives for a lens is compared with what the wizard then shows for it; every
// lens the wizard shows meeting the room's throw distance is in the answer and no other. The image
// sizes the finder solves for are put back into the forward search at both ends: the lens is listed
// at those sizes and not one inch beyond them.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "Main.h"
#include "Navigation.h"
#include "projector/catalogue/Document.h"
#include "projector/finder/Finder.h"
#include "projector/plan/apply/PlanApply.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/readout/LensReadout.h"
#include "projector/readout/SetupNotes.h"
#include "shipped_models.h"

namespace projector::testing {
namespace {

struct WalkRoom {
    const char* name;
    finder::Room room;
};

finder::Room makeRoom(bool ceiling, const char* screen, const char* image, const char* fit, double size,
                      const char* unit, double distance, double nearest, double farthest) {
    finder::Room r;
    r.ceiling = ceiling;
    r.screenAspect = screen;
    r.imageAspect = image;
    r.fit = fit;
    r.screenSize = size;
    r.unit = unit;
    r.distance = distance;
    r.throwDistanceMin = nearest;
    r.throwDistanceMax = farthest;
    return r;
}

// Between them: both installations, the three units, equal and different aspects with both fits,
// a wide range that takes most lenses, single distances, and a fixed position on either axis.
std::vector<WalkRoom> walkRooms() {
    std::vector<WalkRoom> rooms;
    for (const bool ceiling : {true, false}) {
        WalkRoom wide{"16:9-120-inch-1-to-12-m",
                      makeRoom(ceiling, "16:9", "16:9", "1", 120, "M", 0.6, 1, 12)};
        wide.room.fixed = finder::Room::Fixed{true, 0.9, "M"};
        rooms.push_back(wide);
        rooms.push_back({"4:3-screen-16:9-image-as-high-150-inch-12-feet",
                         makeRoom(ceiling, "4:3", "16:9", "3", 150, "F", 2, 12, 12)});
        WalkRoom inches{"16:10-90-inch-60-to-200-inch",
                        makeRoom(ceiling, "16:10", "16:10", "1", 90, "I", 20, 60, 200)};
        inches.room.fixed = finder::Room::Fixed{false, 5, "I"};
        rooms.push_back(inches);
        rooms.push_back({"16:9-screen-4:3-image-as-wide-200-inch-4-m",
                         makeRoom(ceiling, "16:9", "4:3", "2", 200, "M", 1, 4, 4)});
    }
    return rooms;
}

// The room as a plan of the model, to be opened in the wizard.
Plan planFor(const finder::Room& room, const ShippedModel& model) {
    Plan p;
    p.installation = room.ceiling ? "Ceiling" : "Floor";
    p.series = model.series;
    p.modelId = model.id;
    p.screenAspect = room.screenAspect;
    p.screenSize = room.screenSize;
    p.imageAspect = room.imageAspect;
    p.fit = room.fit;
    p.distance = room.distance;
    p.unit = room.unit;
    if (room.fixed) {
        p.fixedDirection = room.fixed->vertical ? "Fixed Vertical" : "Fixed Horizontal";
        p.fixedPosition = room.fixed->position;
        p.fixedUnit = room.fixed->unit;
    }
    return p;
}

const finder::LensRow* rowOf(const finder::Answer& answer, int modelId, int lensId) {
    for (const finder::LensRow& row : answer.rows) {
        if (row.modelId == modelId && row.lensId == lensId) {
            return &row;
        }
    }
    return nullptr;
}

const finder::ModelVerdict* verdictOf(const finder::Answer& answer, int modelId) {
    for (const finder::ModelVerdict& v : answer.models) {
        if (v.modelId == modelId) {
            return &v;
        }
    }
    return nullptr;
}

// What the wizard said it could not take from the plan, in its own sentences.
const char* problemFor(finder::Missing missing) {
    switch (missing) {
        case finder::Missing::ScreenAspect:
            return "The screen aspect";
        case finder::Missing::ImageAspect:
            return "The image aspect";
        case finder::Missing::Fit:
            return "The image fit";
        case finder::Missing::ScreenSize:
            return "is outside what the model takes";
        default:
            return nullptr;
    }
}

std::shared_ptr<const catalogue::Document> shippedCatalogue() {
    static const catalogue::LoadResult loaded =
        catalogue::Document::load(PLANNER_SOURCE_DIR "/data/xml/projector.xml");
    return loaded.document;
}

TEST(FinderWalk, EveryShippedModelShowsTheFindersTextsInTheWizard) {
    ASSERT_TRUE(shippedCatalogue());
    const finder::Finder finder(shippedCatalogue());
    int comparedRows = 0;
    int comparedReach = 0;
    for (const WalkRoom& walk : walkRooms()) {
        const finder::Room& room = walk.room;
        const finder::Answer answer = finder.search(room);
        for (const ShippedModel& model : shippedModels()) {
            if (model.ceiling != room.ceiling) {
                continue;
            }
            SCOPED_TRACE(std::string(walk.name) + (room.ceiling ? " ceiling" : " floor") + ", model " +
                         std::to_string(model.id));
            Main main(QStringLiteral(PLANNER_SOURCE_DIR "/data"));
            const plan::ApplyResult applied = plan::applyPlan(main, planFor(room, model));
            ASSERT_FALSE(main.isBusy());
            const std::string problems = applied.problems.join(QLatin1Char(' ')).toStdString();

            const finder::ModelVerdict* verdict = verdictOf(answer, model.id);
            if (verdict == nullptr) {
                // Not offered for the installation: the wizard cannot pick it either.
                EXPECT_NE(problems.find("is not in the catalogue"), std::string::npos) << problems;
                continue;
            }
            if (const char* problem = problemFor(verdict->missing)) {
                EXPECT_NE(problems.find(problem), std::string::npos) << verdict->reason << " / " << problems;
                continue;
            }
            if (verdict->missing == finder::Missing::NoLens) {
                EXPECT_TRUE(main.selectedModelLensList().empty());
                continue;
            }
            for (const char* p : {"The screen aspect", "The image aspect", "The image fit", "outside what"}) {
                EXPECT_EQ(problems.find(p), std::string::npos) << problems;
            }

            const readout::LensReadout wizard = main.readout();
            int fitting = 0;
            for (const catalogue::Entry& lens : main.selectedModelLensList()) {
                const int id = lens.id();
                const readout::DistanceRowTexts texts = wizard.distanceRow(id);
                const readout::DistanceFigure figure = wizard.projectionDistance(id);
                const double low = std::min(figure.min, figure.max);
                const double high = std::max(figure.min, figure.max);
                // Both ends shown as numbers, and the range between them meeting the room's.
                const bool meets = texts.distance != readout::LensReadout::notApplicable &&
                                   !std::isnan(low) && !std::isnan(high) && low <= room.throwDistanceMax &&
                                   high >= room.throwDistanceMin;
                const finder::LensRow* row = rowOf(answer, model.id, id);
                ASSERT_EQ(row != nullptr, meets) << "lens " << id << ": " << texts.distance;
                if (row == nullptr) {
                    continue;
                }
                ++fitting;
                ++comparedRows;
                EXPECT_EQ(row->distanceText, texts.distance) << "lens " << id;
                EXPECT_EQ(row->verticalShift, texts.verticalShift) << "lens " << id;
                EXPECT_EQ(row->horizontalShift, texts.horizontalShift) << "lens " << id;
                EXPECT_EQ(row->distanceMin, figure.min) << "lens " << id;
                EXPECT_EQ(row->distanceMax, figure.max) << "lens " << id;
                EXPECT_EQ(row->lens, main.projector().getLensModel(id));
                // The result list's throw ratio, where the wizard gives one (not for the short-throw
                // models, whose distance runs to the cabinet's rear).
                if (const std::string ratio = readout::SetupNotes(wizard).throwRatio(id); !ratio.empty()) {
                    EXPECT_EQ(row->throwRatioText, ratio) << "lens " << id;
                }
                EXPECT_EQ(row->fixed.offered, room.fixed.has_value() && main.enableShiftSim());
                // The wizard has been on the panel when it is on it or has gone on to the result.
                const bool panelVisited = isFixedPositionProcess(main.currentProcess()) ||
                                          main.currentProcess() == processName::SimulatinoResult;
                if (row->fixed.offered && panelVisited) {
                    const auto axis =
                        room.fixed->vertical ? readout::FixedAxis::Vertical : readout::FixedAxis::Horizontal;
                    const readout::PositionRowTexts panel =
                        main.positionReadout().positionRow(id, axis, room.fixed->position);
                    EXPECT_EQ(row->fixed.fixedValue, panel.fixedValue) << "lens " << id;
                    EXPECT_EQ(row->fixed.availableValue, panel.availableValue) << "lens " << id;
                    ++comparedReach;
                }
            }
            EXPECT_EQ(verdict->fitting, fitting);
        }
    }
    // The rooms are chosen so that the comparison is not empty.
    EXPECT_GT(comparedRows, 100);
    EXPECT_GT(comparedReach, 20);
}

// The forward search of a room at other sizes and distances, each asked once.
class Forward {
  public:
    Forward(const finder::Finder& finder, finder::Room room) : m_finder(finder), m_room(std::move(room)) {
        m_room.fixed.reset();
    }

    // Whether the search lists the lens at this screen size and throw distance.
    bool lists(double size, double nearest, double farthest, const finder::LensRow& row) {
        const auto key = std::make_tuple(size, nearest, farthest);
        auto known = m_answers.find(key);
        if (known == m_answers.end()) {
            finder::Room room = m_room;
            room.screenSize = size;
            room.throwDistanceMin = nearest;
            room.throwDistanceMax = farthest;
            known = m_answers.emplace(key, m_finder.search(room)).first;
        }
        return rowOf(known->second, row.modelId, row.lensId) != nullptr;
    }

  private:
    const finder::Finder& m_finder;
    finder::Room m_room;
    std::map<std::tuple<double, double, double>, finder::Answer> m_answers;
};

TEST(FinderWalk, TheSolvedImageSizesAreTheForwardSearchsOwnEnds) {
    const finder::Finder finder(shippedCatalogue());
    int checked = 0;
    for (const WalkRoom& walk : walkRooms()) {
        const finder::Room& room = walk.room;
        const finder::Answer answer = finder.search(room);
        Forward forward(finder, room);
        for (const finder::LensRow& row : answer.rows) {
            SCOPED_TRACE(std::string(walk.name) + ", model " + std::to_string(row.modelId) + " lens " +
                         std::to_string(row.lensId));
            // The room's own size is listed, so it lies between the two ends.
            ASSERT_TRUE(row.image.found);
            EXPECT_LE(row.image.screenMin, std::trunc(room.screenSize));
            EXPECT_GE(row.image.screenMax, std::trunc(room.screenSize));
            const std::pair<const finder::ImageSizes*, std::pair<double, double>> ends[] = {
                {&row.image, {room.throwDistanceMin, room.throwDistanceMax}},
                {&row.imageNearest, {room.throwDistanceMin, room.throwDistanceMin}},
                {&row.imageFarthest, {room.throwDistanceMax, room.throwDistanceMax}}};
            for (const auto& [sizes, distance] : ends) {
                if (!sizes->found) {
                    continue;
                }
                const auto [nearest, farthest] = distance;
                EXPECT_TRUE(forward.lists(sizes->screenMin, nearest, farthest, row)) << sizes->screenMin;
                EXPECT_TRUE(forward.lists(sizes->screenMax, nearest, farthest, row)) << sizes->screenMax;
                EXPECT_FALSE(forward.lists(sizes->screenMin - 1, nearest, farthest, row))
                    << sizes->screenMin - 1;
                EXPECT_FALSE(forward.lists(sizes->screenMax + 1, nearest, farthest, row))
                    << sizes->screenMax + 1;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace projector::testing
