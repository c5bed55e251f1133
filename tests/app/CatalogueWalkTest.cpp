// The catalogue checker's walk of every model through the screens' read-out, over a fixture whose
// file is clean but whose models show broken figures.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../catalogue/FixtureExpectations.h"
#include "CatalogueCheck.h"
#include "CatalogueWalk.h"

namespace projector::catalogue {
namespace {

TEST(CatalogueWalk, ReportsEveryBrokenFigureOnItsLensOrModel) {
    test::expectExactlyTheListedProblems("walk.xml",
                                         checkCatalogue(test::kCheckFixtures + "walk.xml", walkDocument));
}

// The edges: a ceiling model without projection simulation is offered for no installation and not
// walked; equal shift limits are no inverted range; a throw of half a kilometre is plausible in every
// unit (1,600 feet are 488 m), and a lens centre 126 m above the floor is not.
TEST(CatalogueWalk, ReportsNothingWithinTheLimitsOfARoom) {
    test::expectExactlyTheListedProblems(
        "walk-boundaries.xml", checkCatalogue(test::kCheckFixtures + "walk-boundaries.xml", walkDocument));
}

TEST(CatalogueWalk, ACleanCatalogueWalksCleanlyAndABrokenFigureExitsWithOne) {
    std::ostringstream clean;
    EXPECT_EQ(runCatalogueCheck(test::kCheckFixtures + "clean.xml", clean, walkDocument), 0) << clean.str();
    std::ostringstream broken;
    EXPECT_EQ(runCatalogueCheck(test::kCheckFixtures + "walk.xml", broken, walkDocument), 1);
    EXPECT_NE(broken.str().find("walk.xml:15: model \"rhombus\", lens \"no upward shift\": "),
              std::string::npos)
        << broken.str();
}

}  // namespace
}  // namespace projector::catalogue
