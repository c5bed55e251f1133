/*
 * Follows the catalogue from the file on disk to the lists and the screen of Main. A test points
 * Main at a folder holding xml/projector.xml, sets a series, starts the read and waits, either for
 * the catalogueRead signal or until Main is idle. The read completes after the call that starts it
 * has returned, so checks before the wait see the resets and checks after it see the result. The
 * signal's first argument tells success. Tests that change the file write it into a temporary
 * folder, so the shared fixtures stay untouched.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "Main.h"
#include "projector/catalogue/Document.h"

namespace projector {
namespace {

using test::ids;

// Checks three groups of state in turn: what the pick resets at once, what changes when the read
// completes, and what the pick leaves alone. The two looks at Main, before and after the wait,
// keep the first two groups apart.
TEST(CatalogueLoad, ResetsTheSeriesChoicesAndShowsBasicData1OnlyWhenTheReadCompletes) {
    Main main(test::fixtureRoot("basic"));
    main.setHowToUse("Floor");
    // The choices to be reset get values other than their reset ones, such as size 120 against 200
    // and direction "W" against "D", so a reset that did not happen shows.
    main.setSelectedModelIndex(3);
    main.setImageAspect("4:3");
    main.setScreenAspect("4:3");
    main.setPanelAspect("16:10");
    main.setSelectedScreenAspectIndex(2);
    main.setSelectedImageAspectIndex(4);
    main.setScreenSize(120);
    main.setSelectedDirection("W");
    main.setSelectedScreenSizeUnit("M");
    main.setScreenID(5);
    main.setProjectorID(7);
    main.setSelectedUnit("F");
    main.setDistance(2.5);
    main.setFixedDirection("Fixed Horizontal");
    main.setCurrentProcess("Select Projector Series");
    // The spies must be connected before the read starts, since they record only what is emitted
    // while they exist.
    QSignalSpy shown(&main, &Main::processShown);
    QSignalSpy read(&main, &Main::catalogueRead);

    main.setSelectedModelSeries("ZRN-10 Series");
    main.goToInputBasicData();

    // The resets are immediate; the series screen stays until the read completes.
    EXPECT_EQ(main.selectedModelIndex(), 0);
    EXPECT_EQ(main.screenAspect(), "");
    // The screen aspect becomes empty while the image aspect is still "4:3"; the two then differ,
    // and unequal aspects give fit "2".
    EXPECT_EQ(main.selectedType(), "2") << "the screen aspect is reset against the old image aspect";
    EXPECT_EQ(main.imageAspect(), "");
    EXPECT_EQ(main.panelAspect(), "");
    EXPECT_EQ(main.selectedScreenAspectIndex(), 0);
    EXPECT_EQ(main.selectedImageAspectIndex(), 0);
    EXPECT_EQ(main.screenSize(), 200);
    EXPECT_EQ(main.selectedDirection(), "D");
    EXPECT_EQ(main.selectedScreenSizeUnit(), "I");
    // Nothing has run the event loop since the pick, so the read is still open here.
    EXPECT_TRUE(main.isBusy());
    EXPECT_EQ(main.currentProcess(), "Select Projector Series");
    EXPECT_EQ(shown.count(), 0);
    // What lasts the whole run is untouched.
    EXPECT_EQ(main.screenID(), 5);
    EXPECT_EQ(main.projectorID(), 7);

    // Runs the event loop until the signal comes, and gives false after five seconds without it.
    // The signal cannot have been missed, because no events were handled before this line.
    ASSERT_TRUE(read.wait(5000));
    EXPECT_TRUE(read.at(0).at(0).toBool());
    EXPECT_EQ(main.currentProcess(), "Input Basic Data 1");
    // Exactly one showing: the screen is neither shown early nor shown twice.
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Input Basic Data 1"));
    // Entering the screen picked the first floor model, id 7; it does not offer the aspect chosen
    // earlier in the run (id 5), so its first aspect is picked.
    EXPECT_EQ(main.projectorID(), 7);
    EXPECT_EQ(main.screenID(), 1);
    EXPECT_EQ(main.screenAspect(), "16:9");
    EXPECT_EQ(main.howToUse(), "Floor");
    EXPECT_EQ(main.selectedModelSeries(), "ZRN-10 Series");
    EXPECT_EQ(main.selectedUnit(), "F");
    EXPECT_EQ(main.fixedUnit(), "F");
    EXPECT_EQ(main.distance(), 2.5);
    EXPECT_EQ(main.fixedDirection(), "Fixed Horizontal");
}

// The series name is compared exactly, so the two spellings of ZRN-10 lead to separate lists. A
// name without models gives empty lists and still counts as a completed read.
TEST(CatalogueLoad, BuildsTheModelListsOfTheSeries) {
    struct Case {
        const char* name;
        std::string series;
        std::vector<int> floor;
        std::vector<int> ceiling;
    };
    const Case cases[] = {
        // 8 is a ceiling model written " 2"; 9 lacks an exact "true" for ceiling use, while floor model 7
        // with the same attribute value is offered; 10 spells the series otherwise.
        {"series-exact", "ZRN-10 Series", {7, 12, 13}, {8}},
        {"other-spelling", "ZRN-10 series", {10}, {}},
        {"series-without-models", "Video Projector", {}, {}},
    };
    for (const auto& c : cases) {
        // A new Main for each case, so no list can be left over from the case before.
        Main main(test::fixtureRoot("basic"));
        ASSERT_TRUE(test::readCatalogue(main, c.series)) << c.name;
        EXPECT_EQ(ids(main.floorProjectorXML()), c.floor) << c.name;
        EXPECT_EQ(ids(main.ceilingProjectorXML()), c.ceiling) << c.name;
        // The aspects are not narrowed to the series: the same five come even for the series
        // without models.
        EXPECT_EQ(ids(main.aspectXML()), (std::vector<int>{1, 2, 3, 4, 5})) << c.name;
        EXPECT_NE(main.projectorXML(), nullptr) << c.name;
        EXPECT_EQ(main.currentProcess(), "Input Basic Data 1") << c.name << ": shown even with no model";
    }
}

TEST(CatalogueLoad, EveryPickReadsTheCatalogueAgain) {
    Main main(test::fixtureRoot("basic"));
    QSignalSpy shown(&main, &Main::processShown);
    main.setSelectedModelSeries("ZRN-10 Series");
    main.goToInputBasicData();
    // Called again without waiting, so the second read is asked for while the first is open. Both
    // must complete: they are not merged into one.
    main.goToInputBasicData();
    ASSERT_TRUE(test::waitIdle(main));
    EXPECT_EQ(shown.count(), 2) << "each completed read shows the first basic data screen";

    ASSERT_TRUE(test::readCatalogue(main, "ZRN-10 series"));
    // The new list replaces the one before it: 7, 12 and 13 are gone and 10 alone remains.
    EXPECT_EQ(ids(main.floorProjectorXML()), (std::vector<int>{10}));
}

// Runs one Main through five picks: the original text, the same text again, a renamed model, a
// broken half, and the original once more. The lists are compared after each, so a stale result
// shows at the step that caused it.
TEST(CatalogueLoad, AChangeToTheFileShowsAtTheNextPick) {
    // A copy of the fixture that changes between picks: the same length and the same modification
    // time, so only its text tells the change.
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid() && QDir(root.path()).mkpath(QStringLiteral("xml")));
    const QString path = root.filePath(QStringLiteral("xml/projector.xml"));
    QFile fixture(test::fixtureRoot("basic") + QStringLiteral("/xml/projector.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray original = fixture.readAll();
    const auto write = [&path](const QByteArray& text) {
        QFile file(path);
        // Taken before the file is opened for writing, which would change the time. On the first
        // write there is no file yet, so the stamp is invalid and the time is left as it comes.
        const QDateTime stamp = QFileInfo::exists(path) ? QFileInfo(path).lastModified() : QDateTime();
        const bool written =
            file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
        // Closing writes out what is buffered. Were the time set before that, the late write would
        // change it again.
        file.close();
        if (stamp.isValid()) {
            // Setting the time needs an open file; this mode opens it without cutting its text.
            file.open(QIODevice::ReadWrite);
            file.setFileTime(stamp, QFileDevice::FileModificationTime);
        }
        return written;
    };
    const auto floorModels = [](const Main& main) {
        std::vector<std::string> names;
        for (const auto& entry : main.floorProjectorXML()) {
            names.push_back(entry.text("model"));
        }
        return names;
    };
    Main main(root.path());
    QSignalSpy read(&main, &Main::catalogueRead);
    // Written after Main was made, so the lists checked below come from the picks.
    ASSERT_TRUE(write(original));
    ASSERT_TRUE(test::readCatalogue(main));
    const std::vector<std::string> before = floorModels(main);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), "F-Seven");
    ASSERT_TRUE(test::readCatalogue(main));
    EXPECT_EQ(floorModels(main), before) << "the same text gives the same lists";

    QByteArray renamed = original;
    // Both names have seven characters, which keeps the file's length the same.
    renamed.replace("<model>F-Seven</model>", "<model>F-Eight</model>");
    ASSERT_TRUE(write(renamed));
    ASSERT_TRUE(test::readCatalogue(main));
    EXPECT_EQ(floorModels(main).front(), "F-Eight");

    // A broken text in between, the first half of the one read last: the pick fails, and the good
    // text after it is read again.
    testing::internal::CaptureStderr();
    // Half of the text leaves the root element open, so it cannot be read as a catalogue.
    ASSERT_TRUE(write(renamed.left(renamed.size() / 2)));
    // True here means that the read has ended, not that it succeeded; success is told by the
    // signal's argument, checked below.
    ASSERT_TRUE(test::readCatalogue(main));
    // The expected error text is taken off standard error and dropped, to keep it out of the
    // test's own output.
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(read.isEmpty());
    EXPECT_FALSE(read.last().at(0).toBool());
    EXPECT_EQ(floorModels(main).front(), "F-Eight") << "a failed read leaves the lists";
    ASSERT_TRUE(write(original));
    ASSERT_TRUE(test::readCatalogue(main));
    EXPECT_TRUE(read.last().at(0).toBool());
    // The first text gives its first lists again, "F-Seven" included, so neither the rename nor
    // the failure has left a trace.
    EXPECT_EQ(floorModels(main), before);
}

// A file that is now the beginning of the text read last, and a whole catalogue by itself: it is read
// as it is, not taken for the text it begins.
TEST(CatalogueLoad, AFileThatBeginsTheLastTextIsReadAsItIs) {
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid() && QDir(root.path()).mkpath(QStringLiteral("xml")));
    const QString path = root.filePath(QStringLiteral("xml/projector.xml"));
    // Not well formed by itself: two elements are still open. Either the closing tags or `rest`
    // completes it, so the texts made from it agree up to the end of the first projector.
    const QByteArray prefix =
        "<catalogue><projector_info><projector id='5' type='1' model_type='ZRN-10 Series'>"
        "<model>F-Five</model></projector>";
    const QByteArray rest =
        "<projector id='6' type='1' model_type='ZRN-10 Series'><model>F-Six</model></projector>"
        "</projector_info></catalogue>";
    const QByteArray shorter = prefix + "</projector_info></catalogue>";
    const auto write = [&path](const QByteArray& text) {
        QFile file(path);
        // The file is closed when the lambda returns, so the text is on disk before the next pick
        // reads it.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    };
    Main main(root.path());
    ASSERT_TRUE(write(shorter + "<!-- and a note after the catalogue -->"));
    ASSERT_TRUE(test::readCatalogue(main));
    EXPECT_EQ(ids(main.floorProjectorXML()), (std::vector<int>{5}));
    ASSERT_TRUE(write(shorter));
    ASSERT_TRUE(test::readCatalogue(main));
    EXPECT_EQ(main.catalogueProblem(), QString());
    EXPECT_EQ(ids(main.floorProjectorXML()), (std::vector<int>{5}));
    ASSERT_TRUE(write(prefix + rest));
    ASSERT_TRUE(test::readCatalogue(main));
    EXPECT_EQ(ids(main.floorProjectorXML()), (std::vector<int>{5, 6}));
    ASSERT_TRUE(write(shorter));
    ASSERT_TRUE(test::readCatalogue(main));
    // The projector with id 6 must be gone again, which shows that the lists follow the shorter
    // text.
    EXPECT_EQ(ids(main.floorProjectorXML()), (std::vector<int>{5}));
}

// What the series screen and standard error say, word for word.
TEST(CatalogueLoad, TheMessageOfAnUnreadableCatalogue) {
    struct Case {
        const char* name;
        QString root;
        QString message;
    };
    const Case cases[] = {
        {"missing-file", test::fixtureRoot("no-such-folder"),
         QStringLiteral("The catalogue ") + test::fixtureRoot("no-such-folder") +
             QStringLiteral("/xml/projector.xml cannot be read: No such file or directory")},
        {"not-well-formed", test::fixtureRoot("malformed"),
         QStringLiteral("The catalogue ") + test::fixtureRoot("malformed") +
             QStringLiteral("/xml/projector.xml cannot be read: Start-end tags mismatch (line 5)")},
    };
    for (const Case& c : cases) {
        Main main(c.root);
        // Capturing starts before the read, so nothing the read writes is missed.
        testing::internal::CaptureStderr();
        const bool read = test::readCatalogue(main);
        // Fetched before the assertion, which may leave the test: the capture has to be ended in
        // either case.
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(main.catalogueProblem(), c.message) << c.name;
        // Compared as a whole, so the message must come once, on one line, with nothing else
        // beside it.
        EXPECT_EQ(said, "projector-planner: " + c.message.toStdString() + "\n") << c.name;
    }
}

TEST(CatalogueLoad, AnUnreadableCatalogueLeavesListsAndScreenAsTheyWere) {
    // A document with ids that mark it, 41 for the projector and 42 for the screen. Finding them
    // afterwards proves that the lists were neither emptied nor replaced.
    const auto sentinel = catalogue::Document::parse(
        "<r><projector_info><projector id='41'/></projector_info>"
        "<screen_info><screen id='42'/></screen_info></r>");
    ASSERT_TRUE(sentinel.ok());
    struct Case {
        const char* name;
        QString root;
        const char* says;  // what the message gives beyond the file: the reader's words and line
    };
    // A named pipe in the catalogue's place, which nothing ever writes to: reading it would wait
    // for good with the window frozen.
    const QTemporaryDir pipeRoot;
    ASSERT_TRUE(pipeRoot.isValid() && QDir(pipeRoot.path()).mkpath(QStringLiteral("xml")));
    // Returns 0 when the pipe was made. The mode 0600 lets its owner read and write, so the
    // refusal expected below is about the kind of file and not about permission.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(pipeRoot.filePath(QStringLiteral("xml/projector.xml"))).constData(), 0600),
        0);
    const Case cases[] = {
        {"missing-file", test::fixtureRoot("no-such-folder"), "No such file or directory"},
        {"not-well-formed", test::fixtureRoot("malformed"), "(line "},
        {"named-pipe", pipeRoot.path(), "is not a regular file"},
    };
    for (const auto& c : cases) {
        Main main(c.root);
        // Main is filled by hand with the marked document, as though an earlier read had
        // succeeded. The size of 90 differs from the reset value of 200, so the reset can be told
        // from a size left alone.
        main.setProjectorXML(sentinel.document);
        main.setFloorProjectorXML(sentinel.document->projectors());
        main.setCeilingProjectorXML(sentinel.document->projectors());
        main.setAspectXML(sentinel.document->screens());
        main.setCurrentProcess("Select Projector Series");
        main.setScreenSize(90);
        QSignalSpy shown(&main, &Main::processShown);
        QSignalSpy read(&main, &Main::catalogueRead);

        main.setSelectedModelSeries("ZRN-10 Series");
        main.goToInputBasicData();
        // Starting the capture after the call is early enough, because the failure is reported
        // while the wait below runs the event loop.
        testing::internal::CaptureStderr();
        const bool completed = read.wait(5000);
        const std::string stderrText = testing::internal::GetCapturedStderr();
        // Asserted after the capture has ended, so a read that never completes does not leave
        // standard error redirected.
        ASSERT_TRUE(completed) << c.name;
        EXPECT_FALSE(read.at(0).at(0).toBool()) << c.name;
        // Said, not swallowed: which file and why, on screen (the series screen shows this text)
        // and on standard error.
        const std::string problem = main.catalogueProblem().toStdString();
        EXPECT_NE(problem.find("xml/projector.xml"), std::string::npos) << problem;
        // A part of the message is enough here: for the malformed file "(line " shows that a line
        // is named, whichever it is.
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_NE(stderrText.find(problem), std::string::npos) << stderrText;
        EXPECT_FALSE(main.isBusy()) << c.name;
        // Compares the document held with the one set above: a failed read puts neither null nor a
        // partly read document in its place.
        EXPECT_EQ(main.projectorXML(), sentinel.document) << c.name;
        EXPECT_EQ(ids(main.floorProjectorXML()), (std::vector<int>{41})) << c.name;
        EXPECT_EQ(ids(main.ceilingProjectorXML()), (std::vector<int>{41})) << c.name;
        EXPECT_EQ(ids(main.aspectXML()), (std::vector<int>{42})) << c.name;
        EXPECT_EQ(main.currentProcess(), "Select Projector Series") << c.name;
        EXPECT_EQ(shown.count(), 0) << c.name;
        // The resets belong to the pick and come before the outcome is known, so a failed read
        // does not bring the 90 back.
        EXPECT_EQ(main.screenSize(), 200) << c.name << ": the resets still took place";
    }
}

}  // namespace
}  // namespace projector
