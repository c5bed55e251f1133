/*
 * Runs the catalogue checker on fixtures and on files made at test time, and compares problems,
 * exit codes and printed text with what is expected. checkCatalogue takes a path and checkDocument
 * a document already parsed, and both give a list of problems. runCatalogueCheck prints to a
 * stream and returns 0 when there is nothing to report, 1 for problems in the catalogue and 2 for
 * a path that cannot be read as one. Files made here carry the process id in their path, so two
 * runs at the same time do not meet.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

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
// File names are appended to this directly, so it has to end in a separator. The drawing test
// relies on that too: the first parent_path() on "a/xml/" only drops the separator, the second
// gives "a".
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
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("catalogue-check-files-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string pipe = (folder / "pipe.xml").string();
    // mkfifo fails if the name is already taken, and without the pipe its case below would test a
    // missing file instead, so the test stops here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // One byte over the bound, as a sparse file: nothing of it is read.
    const std::string large = (folder / "large.xml").string();
    // The temporary stream is closed at the end of this statement, so the byte is in the file
    // before its size is changed.
    std::ofstream(large).put('<');
    fs::resize_file(large, kMaxCatalogueBytes + 1);
    // The destructor clears the folder however the test ends from here on. Being declared before
    // the loop, it runs only after the checks that use the pipe and the large file are over.
    const struct Removal {
        fs::path folder;
        ~Removal() { fs::remove_all(folder); }
    } removal{folder};
    struct Case {
        const char* name;
        std::string path;
        int exitCode;
        // An empty text is also what getline leaves when nothing was printed, as for the clean
        // catalogue.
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
        {"endless-device", "/dev/zero", 2, "/dev/zero: cannot be read: is not a regular file"},
        {"random-device", "/dev/urandom", 2, "/dev/urandom: cannot be read: is not a regular file"},
        {"named-pipe", pipe, 2, pipe + ": cannot be read: is not a regular file"},
        {"larger-than-a-catalogue", large, 2,
         large + ": cannot be read: larger than 64 MiB, far more than a catalogue holds"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        // A read that waits on the pipe is let go by opening it for writing, and the case fails.
        auto checked = std::async(std::launch::async, [&] { return runCatalogueCheck(c.path, out); });
        // Opening a pipe for reading blocks until a writer comes, so a checker that opened it
        // would never return. The limit of ten seconds turns that into a failure of one case.
        if (checked.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << c.name << " waits";
            // With O_NONBLOCK this open succeeds only if a reader is there and otherwise fails at
            // once, so the test itself cannot hang. Closing the writer again gives the reader an
            // end of file.
            const int writer = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                ::close(writer);
            }
        }
        // get() waits for the other thread to finish, so it must come before out is read: the
        // checker writes to that stream until it returns.
        EXPECT_EQ(checked.get(), c.exitCode) << c.name;
        std::string first;
        std::getline(std::istringstream(out.str()), first);
        EXPECT_EQ(first, c.firstLine) << c.name;
    }
}

// A drawing the planner would refuse for its size, made at test time as a sparse file.
TEST(CatalogueCheckTest, ADrawingBeyondTheSizeLimitIsReported) {
    namespace fs = std::filesystem;
    // The catalogue lies in xml/ beside images/, the layout in which a drawing named
    // "images/top/t.png" is found from the folder above the catalogue.
    const fs::path root = fs::temp_directory_path() / ("catalogue-check-" + std::to_string(::getpid()));
    fs::create_directories(root / "xml");
    fs::create_directories(root / "images" / "top");
    fs::create_directories(root / "images" / "front");
    const fs::path fixtures = fs::path(kFixtures).parent_path().parent_path();
    fs::copy_file(kFixtures + "clean.xml", root / "xml" / "clean.xml");
    // The front drawing is copied whole, so that the oversized top drawing is the one thing left
    // to report.
    fs::copy_file(fixtures / "images" / "front" / "f.png", root / "images" / "front" / "f.png");
    std::ofstream(root / "images" / "top" / "t.png").put('x');
    fs::resize_file(root / "images" / "top" / "t.png", kDrawingFileLimitBytes + 1);

    const std::vector<Problem> problems = checkCatalogue((root / "xml" / "clean.xml").string());
    // Removed before the first assertion, which would leave the test on failure and the folder
    // behind. The problems are already collected and need no file.
    fs::remove_all(root);
    ASSERT_EQ(problems.size(), 2u) << describe(problems);  // both models name the drawing
    for (const Problem& p : problems) {
        EXPECT_NE(
            p.message.find("top drawing \"images/top/t.png\" is larger than the 16 MB the planner reads"),
            std::string::npos)
            << p.message;
    }
}

TEST(CatalogueCheckTest, ANamelessModelOrLensIsReportedWithTheNameThePlannerShows) {
    const LoadResult loaded = Document::parse(
        "<c><projector_info>\n<projector id='4' type='1' model_type='ZRN-10 Series' enable_lens_shift='true'"
        " enable_lens_replace='true' with_keystone='true' enable_shift_range_sim='false'>\n<lens_info>\n"
        "<lens id='9'><model> </model></lens></lens_info></projector></projector_info></c>");
    ASSERT_TRUE(loaded.ok());
    std::vector<std::string> named;
    // Other problems of this small catalogue are passed over, and the two kept ones show that a
    // missing name element and one holding a single blank are treated alike. The names shown are
    // built from the ids 4 and 9.
    for (const Problem& p : checkDocument(*loaded.document, ".")) {
        if (p.message.find("has no name") != std::string::npos) {
            named.push_back(std::to_string(p.line) + ": " + p.message);
        }
    }
    EXPECT_EQ(named,
              (std::vector<std::string>{
                  "2: model \"\" (id 4) has no name (model): the planner shows it as \"Model 4\"",
                  "4: model \"\" (id 4), lens \"\" (id 9) has no name (model): the planner shows it as "
                  "\"Lens 9\"",
              }));
}

TEST(CatalogueCheckTest, WhatThePlannerRefusesToLayOutIsReported) {
    namespace fs = std::filesystem;
    const fs::path file =
        fs::temp_directory_path() / ("catalogue-check-name-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(file) << "<c><projector_info>\n<projector id='4'><model>" << std::string(300, 'm')
                        << "</model></projector></projector_info></c>";
    std::ostringstream out;
    // 300 characters are over the bound of 256. A refusal by the planner counts as a problem in
    // the catalogue, so the code is 1 and not the 2 of an unreadable file.
    EXPECT_EQ(runCatalogueCheck(file.string(), out), 1);
    EXPECT_EQ(out.str(),
              file.string() +
                  ":2: refused by the planner: Model name too long (at most 256 characters in a name, "
                  "256 attributes on an entry)\n");
    fs::remove(file);
}

}  // namespace
}  // namespace projector::catalogue
