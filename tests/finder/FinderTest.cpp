// The finder on a small catalogue whose lens lines are exact in binary, so every figure below is
// worked by hand. The screen is 16:9 with a 16:9 image and a 16:9 panel unless a case says
// otherwise, so the panel diagonal is the screen's: 100 inch gives a 100 inch panel diagonal, a
// width of 100 x 16 / sqrt(337) = 87.1576 inch (2.21380 m) and a height of 100 x 9 / sqrt(337) =
// 49.0261 inch (1.24526 m).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "projector/catalogue/Document.h"
#include "projector/finder/AnswerTable.h"
#include "projector/finder/Finder.h"

namespace projector::finder {
namespace {

std::shared_ptr<const catalogue::Document> fixture() {
    static const catalogue::LoadResult loaded =
        catalogue::Document::load(PLANNER_TEST_DATA_DIR "/finder/xml/projector.xml");
    return loaded.document;
}

Room floorRoom(double nearest, double farthest) {
    Room room;
    room.ceiling = false;
    room.screenSize = 100;
    room.unit = "M";
    room.distance = 0.5;
    room.throwDistanceMin = nearest;
    room.throwDistanceMax = farthest;
    return room;
}

std::vector<std::string> lensesOf(const Answer& answer) {
    std::vector<std::string> out;
    for (const LensRow& row : answer.rows) {
        out.push_back(row.model + "/" + row.lens);
    }
    return out;
}

const ModelVerdict& verdictOf(const Answer& answer, const std::string& model) {
    for (const ModelVerdict& v : answer.models) {
        if (v.model == model) {
            return v;
        }
    }
    static const ModelVerdict none;
    return none;
}

TEST(Finder, AZoomLensAtOneDistanceWithTheWizardsTexts) {
    ASSERT_TRUE(fixture());
    const Answer answer = Finder(fixture()).search(floorRoom(3.5, 3.5));
    ASSERT_EQ(lensesOf(answer), std::vector<std::string>{"F-Fits/Zoom"});
    const LensRow& row = answer.rows.front();
    EXPECT_EQ(row.series, "S-One");
    EXPECT_EQ(row.modelId, 1);
    EXPECT_EQ(row.lensId, 1);
    // wide 100 x 1/32 = 3.125, rounded up to 3.13; tele 100 x 3/64 = 4.6875, rounded down to 4.68.
    EXPECT_EQ(row.distanceText, "3.13 to 4.68");
    EXPECT_EQ(row.distanceMin, 3.13);
    EXPECT_EQ(row.distanceMax, 4.68);
    // 3.13 / 2.21380 = 1.4139 and 4.68 / 2.21380 = 2.1140.
    EXPECT_EQ(row.throwRatioText, "1.41 to 2.11");
    // Floor centre c = 1.24526 / 2 + 0.5; up 50 % and down 10 % of the height: 0.5 to 1.24716,
    // and 20 % of the width either side: 0.44276; all cut toward zero.
    EXPECT_EQ(row.verticalShift, "0.5 to 1.24");
    EXPECT_EQ(row.horizontalShift, "-0.44 to 0.44");
    EXPECT_FALSE(row.fixed.offered);

    // At 3.5 m: the largest screen whose wide end, rounded up, is no farther is 112 inch
    // (112 / 32 = 3.5; 113 gives 3.54); the smallest whose tele end, rounded down, is no nearer is
    // 75 inch (75 x 3/64 = 3.5156 gives 3.51; 74 gives 3.46). The image at 75 inch: 1.905 m
    // diagonal, 1.66035 wide, 0.93394 high; at 112 inch: 2.8448, 2.47945, 1.39469.
    const ImageSizes& image = row.image;
    ASSERT_TRUE(image.found);
    EXPECT_EQ(image.screenMin, 75);
    EXPECT_EQ(image.screenMax, 112);
    EXPECT_EQ(image.diagonalMin, 1.91);
    EXPECT_EQ(image.diagonalMax, 2.84);
    EXPECT_EQ(image.widthMin, 1.66);
    EXPECT_EQ(image.widthMax, 2.48);
    EXPECT_EQ(image.heightMin, 0.93);
    EXPECT_EQ(image.heightMax, 1.39);
}

TEST(Finder, SaysWhyEveryOtherModelIsMissing) {
    const Answer answer = Finder(fixture()).search(floorRoom(3.5, 3.5));
    ASSERT_EQ(answer.models.size(), 7U);  // the floor models of both series; the ceiling one is not offered
    EXPECT_EQ(answer.lensCount, 7);
    EXPECT_EQ(verdictOf(answer, "F-Fits").missing, Missing::None);
    EXPECT_EQ(verdictOf(answer, "F-Fits").fitting, 1);
    EXPECT_EQ(verdictOf(answer, "F-FourThree").missing, Missing::ScreenAspect);
    EXPECT_EQ(verdictOf(answer, "F-FourThree").reason, "The model does not offer the screen aspect 16:9.");
    EXPECT_EQ(verdictOf(answer, "F-Large").missing, Missing::ScreenSize);
    EXPECT_EQ(verdictOf(answer, "F-Large").reason,
              "The model takes screens of 150 to 300 inch, not 100 inch.");
    EXPECT_EQ(verdictOf(answer, "F-LensLarge").missing, Missing::LensSize);
    EXPECT_EQ(verdictOf(answer, "F-LensLarge").reason, "No lens of the model serves a 100 inch screen.");
    // Its lens starts at 100 x 1/16 = 6.25 m.
    EXPECT_EQ(verdictOf(answer, "F-Long").missing, Missing::Distance);
    EXPECT_EQ(verdictOf(answer, "F-Long").reason, "No lens of the model projects from 3.5 m.");
    EXPECT_EQ(verdictOf(answer, "F-Empty").missing, Missing::NoLens);
}

TEST(Finder, ARangeTakesEveryLensThatMeetsItAtEitherEnd) {
    const Answer answer = Finder(fixture()).search(floorRoom(3, 6.25));
    // The fixed lens at 100 x 1/16 = 6.25 m and the long zoom starting there both touch the far end.
    ASSERT_EQ(lensesOf(answer), (std::vector<std::string>{"F-Fits/Zoom", "F-Fits/Far", "F-Long/Long"}));
    EXPECT_EQ(answer.rows[1].distanceText, "6.25");
    EXPECT_EQ(answer.rows[2].distanceText, "6.25 to 9.37");

    // The zoom over 3 to 6.25 m: from 64 inch (64 x 3/64 = 3) to 200 inch (200 / 32 = 6.25).
    EXPECT_EQ(answer.rows[0].image.screenMin, 64);
    EXPECT_EQ(answer.rows[0].image.screenMax, 200);
    // At the near end alone: 64 to 96 inch (96 / 32 = 3); at the far end: 134 (6.2812 gives 6.28)
    // to 200 inch.
    EXPECT_EQ(answer.rows[0].imageNearest.screenMin, 64);
    EXPECT_EQ(answer.rows[0].imageNearest.screenMax, 96);
    EXPECT_EQ(answer.rows[0].imageFarthest.screenMin, 134);
    EXPECT_EQ(answer.rows[0].imageFarthest.screenMax, 200);
    // The fixed lens reads s / 16 to two decimals: 3 m at 48 inch, below the model's 50, and
    // 6.25 m at 100 inch (101 gives 6.31).
    EXPECT_EQ(answer.rows[1].image.screenMin, 50);
    EXPECT_EQ(answer.rows[1].image.screenMax, 100);
    // Nothing the fixed lens gives at 3 m is a size the model takes.
    EXPECT_FALSE(answer.rows[1].imageNearest.found);
}

TEST(Finder, LinesThatFallWithTheSizeAreTriedAtEverySize) {
    const Answer answer = Finder(fixture()).search(floorRoom(7, 7));
    // In model order: F-Falling before F-Long.
    ASSERT_EQ(lensesOf(answer), (std::vector<std::string>{"F-Falling/Falling", "F-Long/Long"}));
    // At 100 inch: 10 - 3.125 = 6.875 rounded up to 6.88, 12 - 4.6875 = 7.3125 rounded down to 7.31.
    EXPECT_EQ(answer.rows[0].distanceText, "6.88 to 7.31");
    // 7 m is within from 96 inch (10 - 3 = 7; 95 gives 7.04) to 106 inch (12 - 4.96875 = 7.03;
    // 107 gives 6.98).
    EXPECT_EQ(answer.rows[0].image.screenMin, 96);
    EXPECT_EQ(answer.rows[0].image.screenMax, 106);
}

TEST(Finder, AFixedPositionTellsReachAndTheRoomLeftToTheNearestLimit) {
    Room room = floorRoom(3.5, 3.5);
    room.ceiling = true;
    room.fixed = Room::Fixed{true, 0.9, "M"};
    Answer answer = Finder(fixture()).search(room);
    ASSERT_EQ(lensesOf(answer), (std::vector<std::string>{"C-Shift/Zoom", "C-Shift/Zoom Rect"}));
    // Ceiling centre c as on the floor: the vertical range 0.5 to 1.24. At 0.9 the offset from c
    // is 0.22263 of an upward reach of 0.62263, so the rhombus keeps 0.4 / 0.62263 of 0.44276:
    // 0.28444; the rectangle keeps all of it.
    EXPECT_TRUE(answer.rows[0].fixed.offered);
    EXPECT_TRUE(answer.rows[0].fixed.reaches);
    EXPECT_EQ(answer.rows[0].fixed.fixedValue, "0.5 to 1.24");
    EXPECT_EQ(answer.rows[0].fixed.availableValue, "-0.28 to 0.28");
    EXPECT_EQ(answer.rows[1].fixed.availableValue, "-0.44 to 0.44");
    // 0.9 - 0.5 = 0.4 below, 1.24 - 0.9 = 0.34 above.
    EXPECT_EQ(answer.rows[0].fixed.headroomText, "0.34");

    room.fixed->position = 1.3;
    answer = Finder(fixture()).search(room);
    ASSERT_EQ(answer.rows.size(), 2U);
    EXPECT_FALSE(answer.rows[0].fixed.reaches);
    EXPECT_EQ(answer.rows[0].fixed.availableValue, "NA");
    EXPECT_EQ(answer.rows[0].fixed.headroomText, "NA");
}

TEST(Finder, AnotherImageAspectIsFittedAsTheWizardFitsIt) {
    // A 4:3 image as wide as the 100 inch 16:9 screen: 87.1576 wide and 65.3682 high; the 16:9
    // panel is as high as it, 133.333 inch diagonal. In inches the zoom reads 1.25 x 133.333 =
    // 166.67, rounded up to 167, and 1.875 x 133.333 = 250 (rounded down as computed).
    Room room = floorRoom(200, 200);
    room.unit = "I";
    room.imageAspect = "4:3";
    room.fit = "2";
    const Answer answer = Finder(fixture()).search(room);
    ASSERT_EQ(lensesOf(answer), std::vector<std::string>{"F-Fits/Zoom"});
    EXPECT_EQ(answer.rows[0].distanceMin, 167);
    // A 16:9 image fills the screen whatever fit the room names; a 4:3 one cannot fill it.
    room.fit = "1";
    EXPECT_EQ(verdictOf(Finder(fixture()).search(room), "F-Fits").missing, Missing::Fit);
}

TEST(FinderTable, SortsFiltersAndWritesTheHeadingLine) {
    const Room room = floorRoom(3, 6.25);
    std::vector<LensRow> rows = Finder(fixture()).search(room).rows;
    sortRows(rows, Column::DistanceMax, false);
    std::vector<std::string> order;
    for (const LensRow& row : rows) {
        order.push_back(row.lens);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Long", "Far", "Zoom"}));
    sortRows(rows, Column::Lens);
    EXPECT_EQ(rows.front().lens, "Far");
    EXPECT_EQ(rowsOfSeries(rows, "S-Two").size(), 1U);
    EXPECT_EQ(Finder(fixture()).series(), (std::vector<std::string>{"S-One", "S-Two"}));

    const std::string tsv = answerTsv(rowsOfSeries(rows, "S-Two"), room);
    EXPECT_EQ(
        tsv,
        "Series\tModel\tModel id\tLens\tLens id\tProjection distance\tDistance min\tDistance max\t"
        "Throw ratio\tVertical shift\tHorizontal shift\tImage diagonal min\tImage diagonal max\t"
        "Image width min\tImage width max\tImage height min\tImage height max\tScreen size min (inch)\t"
        "Screen size max (inch)\tUnit\n"
        // 6.25 / 2.2138 = 2.823 and 9.37 / 2.2138 = 4.2325; the image at 50 and 100 inch.
        "S-Two\tF-Long\t5\tLong\t1\t6.25 to 9.37\t6.25\t9.37\t2.82 to 4.23\t0.5 to 1.24\t-0.44 to 0.44\t"
        "1.27\t2.54\t1.11\t2.21\t0.62\t1.25\t50\t100\tm\n");
}

TEST(Finder, TellsItsProgressAndStopsWhenAsked) {
    std::vector<std::pair<int, int>> told;
    const Answer whole = Finder(fixture()).search(floorRoom(3, 6.25), [&told](int walked, int total) {
        told.emplace_back(walked, total);
        return true;
    });
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(told,
              (std::vector<std::pair<int, int>>{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}));
    // Stopped after the first model: its rows and its verdict, nothing of the others.
    const Answer stopped = Finder(fixture()).search(floorRoom(3, 6.25), [](int, int) { return false; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(lensesOf(stopped), (std::vector<std::string>{"F-Fits/Zoom", "F-Fits/Far"}));
    EXPECT_EQ(stopped.models.size(), 1U);
}

TEST(Finder, SearchesFromTwoThreadsAtOnceAsFromOne) {
    const Finder finder(fixture());
    const Room near = floorRoom(3.5, 3.5);
    const Room far = floorRoom(3, 6.25);
    Answer a;
    Answer b;
    std::thread first([&] {
        for (int i = 0; i < 20; ++i) {
            a = finder.search(near);
        }
    });
    std::thread second([&] {
        for (int i = 0; i < 20; ++i) {
            b = finder.search(far);
        }
    });
    first.join();
    second.join();
    EXPECT_EQ(lensesOf(a), std::vector<std::string>{"F-Fits/Zoom"});
    EXPECT_EQ(lensesOf(b), (std::vector<std::string>{"F-Fits/Zoom", "F-Fits/Far", "F-Long/Long"}));
    EXPECT_EQ(b.rows[0].image.screenMax, 200);
}

TEST(Finder, AnEmptyAnswerWithoutACatalogue) {
    const Answer answer = Finder(nullptr).search(floorRoom(3, 4));
    EXPECT_TRUE(answer.rows.empty());
    EXPECT_TRUE(answer.models.empty());
}

}  // namespace
}  // namespace projector::finder
