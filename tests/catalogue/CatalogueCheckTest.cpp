#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CatalogueCheck.h"
#include "FixtureExpectations.h"
#include "projector/catalogue/Conversions.h"

namespace projector::catalogue {
namespace {

using test::describe;
const std::string& kFixtures = test::kCheckFixtures;

// Every expected problem is reported on its line, and nothing else is reported. These fixtures are
// about the file's own form and are checked without the walk through the screens (app_tests walks).
TEST(CatalogueCheckTest, FixturesReportExactlyTheirListedProblems) {
    for (const char* name :
         {"clean.xml", "problems.xml", "damaged.xml", "not-well-formed.xml", "boundaries.xml"}) {
        test::expectExactlyTheListedProblems(name, checkCatalogue(kFixtures + name));
    }
}

TEST(CatalogueCheckTest, ExitCodesAndOutputFormat) {
    struct Case {
        const char* name;
        std::string path;
        int exitCode;
        std::string firstLine;
    };
    const std::vector<Case> cases = {
        {"clean", kFixtures + "clean.xml", 0, ""},
        {"problems", kFixtures + "problems.xml", 1,
         kFixtures +
             "problems.xml:5: model \"missing-flag\" (id 1) lacks the required attribute with_keystone"},
        {"not-well-formed-is-a-problem", kFixtures + "not-well-formed.xml", 1,
         kFixtures + "not-well-formed.xml:4: not well-formed: Start-end tags mismatch"},
        {"not-well-formed-in-another-encoding-is-a-problem-without-a-line",
         kFixtures + "not-well-formed-utf16.xml", 1,
         kFixtures + "not-well-formed-utf16.xml:0: not well-formed: Start-end tags mismatch"},
        {"missing-file", kFixtures + "absent.xml", 2,
         kFixtures + "absent.xml: cannot be read: No such file or directory"},
        {"directory", kFixtures, 2, kFixtures + ": cannot be read: is a directory"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(runCatalogueCheck(c.path, out), c.exitCode) << c.name;
        std::string first;
        std::getline(std::istringstream(out.str()), first);
        EXPECT_EQ(first, c.firstLine) << c.name;
    }
}

// A drawing the planner would refuse for its size, made at test time as a sparse file.
TEST(CatalogueCheckTest, ADrawingBeyondTheSizeLimitIsReported) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("catalogue-check-" + std::to_string(::getpid()));
    fs::create_directories(root / "xml");
    fs::create_directories(root / "images" / "top");
    fs::create_directories(root / "images" / "front");
    const fs::path fixtures = fs::path(kFixtures).parent_path().parent_path();
    fs::copy_file(kFixtures + "clean.xml", root / "xml" / "clean.xml");
    fs::copy_file(fixtures / "images" / "front" / "f.png", root / "images" / "front" / "f.png");
    std::ofstream(root / "images" / "top" / "t.png").put('x');
    fs::resize_file(root / "images" / "top" / "t.png", kDrawingFileLimitBytes + 1);

    const std::vector<Problem> problems = checkCatalogue((root / "xml" / "clean.xml").string());
    fs::remove_all(root);
    ASSERT_EQ(problems.size(), 2u) << describe(problems);  // both models name the drawing
    for (const Problem& p : problems) {
        EXPECT_NE(
            p.message.find("top drawing \"images/top/t.png\" is larger than the 16 MB the planner reads"),
            std::string::npos)
            << p.message;
    }
}

}  // namespace
}  // namespace projector::catalogue
