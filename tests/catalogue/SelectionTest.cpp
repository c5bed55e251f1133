/*
 * Checks how model and screen entries are picked from a catalogue: by installation and series, by
 * kind and projector id, by a list of ids, and by a single id. The catalogue is loaded once for
 * the suite and its entry lists are handed to the selection functions, whose results are compared
 * through one child text per entry. Those comparisons cover order and repeats as well as
 * membership. The expected names must match the entries in selection.xml.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projector/catalogue/Document.h"
#include "projector/catalogue/Selection.h"

namespace projector::catalogue {
namespace {

class SelectionTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const LoadResult loaded = Document::load(PLANNER_TEST_DATA_DIR "/catalogue/selection.xml");
        ASSERT_TRUE(loaded.ok()) << loaded.message;
        s_document = loaded.document;
    }
    // Releases the catalogue when the suite ends instead of leaving it to the destruction of
    // statics at exit.
    static void TearDownTestSuite() { s_document.reset(); }

    // Reduces a list to one text per entry, keeping order and duplicates, so that a plain vector
    // comparison also catches a wrong sequence or an entry offered twice.
    static std::vector<std::string> texts(const EntryList& list, const char* path) {
        std::vector<std::string> out;
        for (const Entry& e : list) {
            out.push_back(e.text(path));
        }
        return out;
    }

    // Static because SetUpTestSuite runs without a test object; the tests share it and only read
    // from it.
    static std::shared_ptr<const Document> s_document;
};

std::shared_ptr<const Document> SelectionTest::s_document;

using Names = std::vector<std::string>;

TEST_F(SelectionTest, ModelListsByTypeSeriesAndSimulationFlag) {
    struct Case {
        const char* name;
        bool ceiling;
        std::string series;
        Names models;
    };
    // The series is matched to the last blank: "ZRN-10 Series " finds only the entry that is
    // written with the trailing blank. A series with no model for the installation and an unknown
    // series both give an empty list, not an error.
    const std::vector<Case> cases = {
        {"floor-ignores-the-simulation-flag-and-spans-every-info-block",
         false,
         "ZRN-10 Series",
         {"floor-sim-capitals", "floor-type-exponent", "floor-second-info"}},
        {"ceiling-needs-exactly-true-and-reads-type-as-a-number",
         true,
         "ZRN-10 Series",
         {"ceiling", "ceiling-type-blank"}},
        {"series-compared-exactly", false, "ZRN-10 Series ", {"floor-series-trailing-blank"}},
        {"other-series", false, "Video Projector", {"video-floor"}},
        {"no-model-for-the-installation", true, "Video Projector", {}},
        {"unknown-series", false, "ZRN-99 Series", {}},
    };
    const EntryList all = s_document->projectors();
    for (const Case& c : cases) {
        const EntryList list = c.ceiling ? ceilingModels(all, c.series) : floorModels(all, c.series);
        EXPECT_EQ(texts(list, "model"), c.models) << c.name;
    }
}

TEST_F(SelectionTest, AspectsByKindAndProjectorId) {
    struct Case {
        const char* name;
        std::string kind;
        int projectorId;
        Names displays;
    };
    // An entry is added once for each matching id in its restriction, so "for-8-and-twice-7"
    // appears twice for projector 7 but once for projector 8. An empty restriction admits every
    // projector tried here. The kind is case-sensitive: "Screen" selects nothing.
    const std::vector<Case> cases = {
        {"restricted-entries-only-for-their-ids-and-once-per-matching-id",
         "screen",
         7,
         {"open", "for-7", "for-8-and-twice-7", "for-8-and-twice-7", "empty-restriction", "leading-zero-id",
          "no-id"}},
        {"other-id-gets-the-unrestricted-ones",
         "screen",
         9,
         {"open", "empty-restriction", "leading-zero-id", "no-id"}},
        {"image-kind-reads-enable-image",
         "image",
         8,
         {"open", "for-8-and-twice-7", "empty-restriction", "leading-zero-id"}},
        {"unknown-kind-gives-nothing", "Screen", 7, {}},
    };
    const EntryList screens = s_document->screens();
    for (const Case& c : cases) {
        EXPECT_EQ(texts(getAspectXML(screens, c.kind, c.projectorId), "display"), c.displays) << c.name;
    }
}

TEST_F(SelectionTest, AspectsByIdList) {
    struct Case {
        const char* name;
        std::string kind;
        std::string idList;
        Names displays;
    };
    // Here the catalogue is walked and each entry tested against the pieces of the list, so "3,1"
    // still yields entry 1 first and "2,2" yields entry 2 once. Pieces are compared as text: " 3"
    // is not "3", and "5" does not find "05". An empty list is one empty piece, which equals the
    // id of an entry that has none.
    const std::vector<Case> cases = {
        {"catalogue-order-and-restrictions-ignored", "screen", "3,1", {"open", "for-8-and-twice-7"}},
        {"a-blank-after-the-comma-names-nothing", "screen", "1, 3", {"open"}},
        {"ids-compared-as-text", "screen", "5", {"empty-restriction"}},
        {"listed-twice-offered-once", "screen", "2,2", {"for-7"}},
        {"not-enabled-for-the-kind", "image", "2,4", {}},
        {"the-empty-piece-matches-an-entry-without-id", "screen", "", {"no-id"}},
    };
    const EntryList screens = s_document->screens();
    for (const Case& c : cases) {
        EXPECT_EQ(texts(getAspectXML4List(screens, c.kind, c.idList), "display"), c.displays) << c.name;
    }
}

TEST_F(SelectionTest, AspectRatioIsTheDisplayOfTheFirstEntryWithTheIntegerId) {
    const EntryList screens = s_document->screens();
    // Ids are compared as integers here, unlike in the id list, so "5" and "05" both match 5 and
    // the earlier entry wins.
    EXPECT_EQ(getAspectRatio(screens, 1), "open");
    EXPECT_EQ(getAspectRatio(screens, 5), "empty-restriction");  // before "05"
    EXPECT_EQ(getAspectRatio(screens, 0), "no-id");              // an absent id reads 0
    EXPECT_EQ(getAspectRatio(screens, 42), "");
    // Entry 2 is in the full catalogue as "for-7" but is not enabled for images, so the filtered
    // list has no display to give.
    EXPECT_EQ(getAspectRatio(getAspectXML(screens, "image", 1), 2), "");  // only the list given counts
}

}  // namespace
}  // namespace projector::catalogue
