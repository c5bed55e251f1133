#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CatalogueCheck.h"
#include "projector/catalogue/Conversions.h"

namespace projector::catalogue {
namespace {

const std::string kFixtures = PLANNER_TEST_DATA_DIR "/catalogue/check/xml/";

struct Expected {
    int line;
    std::string text;
};

// The problems a fixture expects, written on the line they belong to as <!-- expect: TEXT -->.
std::vector<Expected> expectationsOf(const std::string& path) {
    std::vector<Expected> expected;
    std::ifstream file(path);
    std::string line;
    constexpr std::string_view kOpen = "<!-- expect: ";
    for (int number = 1; std::getline(file, line); ++number) {
        for (std::size_t at = line.find(kOpen); at != std::string::npos; at = line.find(kOpen, at + 1)) {
            const std::size_t start = at + kOpen.size();
            expected.push_back({number, line.substr(start, line.find(" -->", start) - start)});
        }
    }
    return expected;
}

std::string describe(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& p : problems) {
        text += "  " + std::to_string(p.line) + ": " + p.message + "\n";
    }
    return text;
}

// Every expected problem is reported on its line, and nothing else is reported. The fixtures of the
// file's own form are checked without the walk (their models are not meant to compute); the walk's
// fixture is a file of clean form whose models break screens.
TEST(CatalogueCheckTest, FixturesReportExactlyTheirListedProblems) {
    struct Fixture {
        const char* name;
        bool walk;
    };
    for (const auto [name, walk] :
         {Fixture{"clean.xml", false}, Fixture{"problems.xml", false}, Fixture{"damaged.xml", false},
          Fixture{"not-well-formed.xml", false}, Fixture{"walk.xml", true}}) {
        const std::string path = kFixtures + name;
        const std::vector<Expected> expected = expectationsOf(path);
        std::vector<Problem> unmatched = checkCatalogue(path, walk);
        for (const Expected& e : expected) {
            const auto hit = std::find_if(unmatched.begin(), unmatched.end(), [&](const Problem& p) {
                return p.line == e.line && p.message.find(e.text) != std::string::npos;
            });
            if (hit == unmatched.end()) {
                ADD_FAILURE() << name << ":" << e.line << ": not reported: " << e.text;
            } else {
                unmatched.erase(hit);
            }
        }
        EXPECT_TRUE(unmatched.empty()) << name << ": unexpected problems:\n" << describe(unmatched);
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
        {"walk-finds-a-broken-figure", kFixtures + "walk.xml", 1,
         kFixtures +
             "walk.xml:15: model \"rhombus\", lens \"no upward shift\": available horizontal shift reads NaN "
             "at the position 49 (Floor, screen 16:9, image 16:9, fit 1, 40 inch, unit I)"},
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

    const std::vector<Problem> problems = checkCatalogue((root / "xml" / "clean.xml").string(), false);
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
