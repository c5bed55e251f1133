/*
 * Checks that `LensMap::lens` and the map's own `find` name the same lens. A helper probes a map
 * against a plain set of the ids that should be in it. The first test calls it after each
 * insertion and again after a copy, an assignment, a move and a clear. The second makes the same
 * demand of a copied `CProjector`, whose lenses must not follow later changes to the original.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SimFixtures.h"
#include "projector/sim/CProjector.h"

namespace projector::sim {
namespace {

test::TestLens lensOf(int id, const std::string& model = "L1") {
    test::TestLens lens;
    lens.id = id;
    lens.model = model;
    return lens;
}

// The lens a look-up gives must be the map's own lens of that id, or none, for every id near or
// between the ones held and at the ends of the integers: ids close together (read from the table)
// and far apart (searched), before and after a copy, a move and a clear.
void expectLookUpsAgree(const LensMap& lenses, const std::set<int>& held, const std::string& what) {
    // These are probed whatever is held, so a cleared map is still asked for seven ids and must
    // give none.
    std::vector<int> probes = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    for (const int id : held) {
        for (const int step : {-2, -1, 0, 1, 2}) {
            // Widened before the step is added, as INT_MIN - 2 does not fit an int; the range
            // check then drops such neighbours.
            const long long near = static_cast<long long>(id) + step;
            if (near >= INT_MIN && near <= INT_MAX) {
                probes.push_back(static_cast<int>(near));
            }
        }
    }
    ASSERT_EQ(lenses.size(), held.size()) << what;
    for (const int id : probes) {
        const auto it = lenses.find(id);
        const CLens* expected = it == lenses.end() ? nullptr : &it->second;
        // Compares addresses, not contents: a look-up still pointing into the map it was copied
        // from would find an equal lens and yet fail here.
        ASSERT_EQ(lenses.lens(id), expected) << what << ", id " << id;
        // Checks `find` against the set too, so the two look-ups cannot pass by sharing a wrong
        // answer.
        ASSERT_EQ(expected != nullptr, held.count(id) == 1) << what << ", id " << id;
        if (expected != nullptr) {
            ASSERT_EQ(expected->lens_id, id) << what;
        }
    }
}

TEST(LensMapTest, LookUpsAgreeWithTheMapForCloseAndScatteredIds) {
    std::mt19937 random(20261225);
    const std::vector<std::pair<const char*, std::uniform_int_distribution<int>>> spreads = {
        {"numbered-from-one", std::uniform_int_distribution<int>(1, 12)},
        {"around-zero", std::uniform_int_distribution<int>(-6, 6)},
        {"scattered", std::uniform_int_distribution<int>(-100000, 100000)},
        {"at-the-ends", std::uniform_int_distribution<int>(INT_MIN, INT_MIN + 3)},
        {"anywhere", std::uniform_int_distribution<int>(INT_MIN, INT_MAX)},
    };
    // Taken by value because drawing changes a distribution and the list is const.
    for (auto [name, spread] : spreads) {
        for (int round = 0; round < 40; ++round) {
            LensMap lenses;
            std::set<int> held;
            // Forty rounds give the sizes 1 to 16 twice, then 1 to 8 once more.
            const int count = 1 + round % 16;
            for (int i = 0; i < count; ++i) {
                const int id = spread(random);
                CLens lens;
                lens.InitLens(test::recordOf(lensOf(id)), "0", 0, 0);
                // Narrow spreads often repeat an id. The map then replaces its lens and the set
                // ignores the repeat, so both sizes stay equal.
                lenses.insert_or_assign(id, std::move(lens));
                held.insert(id);
                expectLookUpsAgree(lenses, held, name);
            }
            const LensMap copy = lenses;
            expectLookUpsAgree(copy, held, std::string(name) + " copied");
            LensMap assigned;
            assigned = copy;
            expectLookUpsAgree(assigned, held, std::string(name) + " assigned");
            const LensMap moved = std::move(assigned);
            expectLookUpsAgree(moved, held, std::string(name) + " moved");
            lenses.clear();
            expectLookUpsAgree(lenses, {}, std::string(name) + " cleared");
            // The copy's lenses are its own.
            expectLookUpsAgree(copy, held, std::string(name) + " copy after clear");
        }
    }
}

TEST(LensMapTest, ACopiedModelReadsItsOwnLenses) {
    CProjector original;
    test::initProjector(original, test::TestModel{});
    test::addLens(original, lensOf(3, "Three"));
    test::addLens(original, lensOf(90000, "Far"));
    CProjector copy = original;
    // Changes a lens the copy also has, then adds one it lacks, so shared storage would show
    // either way.
    original.objLens.at(3).model = "Changed";
    test::addLens(original, lensOf(4, "Four"));
    EXPECT_EQ(copy.getLensModel(3), "Three");
    EXPECT_EQ(copy.getLensModel(90000), "Far");
    EXPECT_FALSE(copy.hasLens(4));
    EXPECT_EQ(original.getLensModel(3), "Changed");
    EXPECT_EQ(original.getLensModel(4), "Four");
}

}  // namespace
}  // namespace projector::sim
