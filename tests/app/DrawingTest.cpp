#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QSignalSpy>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>
#include <vector>

#include "DrawingLoader.h"

#include "AppTestSupport.h"
#include "Main.h"

namespace projector {
namespace {

// Fixture drawings are told apart by size: the stock drawings are 2x2 (top) and 2x3 (front).
const QSize kStockTop(2, 2);
const QSize kStockFront(2, 3);

void pick(Main& main, int floorIndex) {
    main.setHowToUse("Floor");
    main.setSelectedModelIndex(floorIndex);
    main.initProjector();
}

TEST(Drawings, ArriveAfterTheModelSetUpTopFirst) {
    Main main(test::fixtureRoot("basic"));
    ASSERT_TRUE(test::readCatalogue(main));
    std::vector<QSize> topSeen;
    std::vector<QSize> frontSeen;
    QObject::connect(&main, &Main::drawingsChanged, &main, [&] {
        topSeen.push_back(main.topImageData().size());
        frontSeen.push_back(main.frontImageData().size());
    });
    // Entering "Input Basic Data 1" has shown the first model's drawings (4x4 and 4x5); the second
    // model has the stock drawings.
    pick(main, 1);
    EXPECT_TRUE(main.isBusy());
    EXPECT_TRUE(topSeen.empty()) << "loads complete later, not inside the set-up";
    ASSERT_TRUE(test::waitIdle(main));
    ASSERT_EQ(topSeen.size(), 2u);
    EXPECT_EQ(topSeen[0], kStockTop);
    EXPECT_EQ(frontSeen[0], QSize(4, 5)) << "the top drawing completes first";
    EXPECT_EQ(frontSeen[1], kStockFront);
}

// Main keeps a drawing as its file's bytes and its picture's size; the screen showing it decodes
// it and holds a picture of its own, held by no one else, so its pixels go when that screen goes.
TEST(Drawings, ADrawingDecodesToThePictureOfTheFileReadAndNothingElseHoldsIt) {
    Main main(test::fixtureRoot("basic"));
    ASSERT_TRUE(test::readCatalogue(main));
    pick(main, 0);
    ASSERT_TRUE(test::waitIdle(main));
    const QDir images(test::fixtureRoot("basic") + QStringLiteral("/images"));
    const QImage top = main.topImageData().image();
    EXPECT_EQ(top, QImage(images.filePath(QStringLiteral("top/one_top.png"))));
    EXPECT_EQ(main.topImageData().size(), QSize(4, 4));
    EXPECT_EQ(main.frontImageData().image(), QImage(images.filePath(QStringLiteral("front/one_front.png"))));
    EXPECT_TRUE(top.isDetached());
    // Read again through the kept bytes, the drawing is still the same picture.
    EXPECT_EQ(readDrawingFile(test::fixtureRoot("basic"), DrawingKind::Top, "one_top.png").image(), top);
}

TEST(Drawings, AFailedLoadFallsBackToTheStockDrawing) {
    struct Case {
        const char* name;
        std::string howToUse;
        int index;
    };
    const Case cases[] = {
        // Model 8: no image/top at all, and a front file that is text, not a picture.
        {"no-top-name-and-not-a-picture", "Ceiling", 0},
        // Model 12: a top name reaching outside images/top/ (a real picture lies there), and a front
        // picture whose header claims more than the planner decodes.
        {"outside-the-folder-and-oversized", "Floor", 1},
        // Model 13: a well-formed top picture that decodes beyond the limit, and no front name.
        {"decodes-beyond-the-limit", "Floor", 2},
    };
    for (const auto& c : cases) {
        Main main(test::fixtureRoot("basic"));
        ASSERT_TRUE(test::readCatalogue(main)) << c.name;
        QSignalSpy changed(&main, &Main::drawingsChanged);
        main.setHowToUse(c.howToUse);
        main.setSelectedModelIndex(c.index);
        main.initProjector();
        ASSERT_TRUE(test::waitIdle(main)) << c.name;
        EXPECT_EQ(main.topImageData().size(), kStockTop) << c.name;
        EXPECT_EQ(main.frontImageData().size(), kStockFront) << c.name;
        EXPECT_EQ(changed.count(), 2) << c.name;
    }
}

TEST(Drawings, ALateDrawingOfAnEarlierModelIsDropped) {
    Main main(test::fixtureRoot("basic"));
    ASSERT_TRUE(test::readCatalogue(main));
    pick(main, 1);  // the stock drawings in place of those the first model showed on entering
    ASSERT_TRUE(test::waitIdle(main));
    std::vector<QSize> seen;
    QObject::connect(&main, &Main::drawingsChanged, &main, [&] {
        seen.push_back(main.topImageData().size());
        seen.push_back(main.frontImageData().size());
    });
    pick(main, 0);  // its drawings are still queued when the next model is picked
    pick(main, 1);
    ASSERT_TRUE(test::waitIdle(main));
    for (const auto& size : seen) {
        EXPECT_NE(size, QSize(4, 4));
        EXPECT_NE(size, QSize(4, 5));
    }
    EXPECT_EQ(seen.size(), 4u) << "two arrivals, both of the later model";
    EXPECT_EQ(main.topImageData().size(), kStockTop);
    EXPECT_EQ(main.frontImageData().size(), kStockFront);
}

TEST(Drawings, WithoutAStockDrawingTheEarlierDrawingStays) {
    Main main(test::fixtureRoot("nostock"));
    ASSERT_TRUE(test::readCatalogue(main));
    pick(main, 0);
    ASSERT_TRUE(test::waitIdle(main));
    ASSERT_EQ(main.topImageData().size(), QSize(3, 3));

    QSignalSpy changed(&main, &Main::drawingsChanged);
    pick(main, 1);
    ASSERT_TRUE(test::waitIdle(main));
    EXPECT_EQ(main.topImageData().size(), QSize(3, 3));
    EXPECT_EQ(main.frontImageData().size(), QSize(3, 4));
    EXPECT_EQ(changed.count(), 0);
}

// A data root made at test time, holding the fixture's catalogue and drawings, where files can be
// replaced by things that are not regular files.
class ScratchRoot {
  public:
    ScratchRoot() {
        const QDir fixture(test::fixtureRoot("basic"));
        for (const char* path :
             {"xml/projector.xml", "images/top/one_top.png", "images/top/available_top.png",
              "images/front/one_front.png", "images/front/available_front.png"}) {
            const QString name = QString::fromLatin1(path);
            QDir().mkpath(QFileInfo(m_dir.filePath(name)).path());
            QFile::copy(fixture.filePath(name), m_dir.filePath(name));
        }
    }
    QString path() const { return m_dir.path(); }
    QString file(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Puts a named pipe in the place of a file; nothing ever writes to it.
    bool replaceByPipe(const char* name) const {
        QFile::remove(file(name));
        return ::mkfifo(QFile::encodeName(file(name)).constData(), 0600) == 0;
    }

  private:
    QTemporaryDir m_dir;
};

TEST(Drawings, OnlyARegularFileWithinTheSizeLimitIsRead) {
    const ScratchRoot root;
    ASSERT_TRUE(root.replaceByPipe("images/top/pipe.png"));
    ASSERT_TRUE(QDir().mkpath(root.file("images/top/folder.png")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), root.file("images/top/device.png")));
    ASSERT_TRUE(QFile::link(root.file("images/top/one_top.png"), root.file("images/top/linked.png")));
    QFile big(root.file("images/top/big.png"));
    ASSERT_TRUE(QFile::copy(root.file("images/top/one_top.png"), big.fileName()));
    ASSERT_TRUE(big.resize(kDrawingFileLimitBytes + 1));  // a real picture, followed by padding
    // A picture of another format under a drawing's name is still read by its content.
    QImage other(3, 5, QImage::Format_RGB32);
    other.fill(Qt::white);
    ASSERT_TRUE(other.save(root.file("images/top/other.png"), "BMP"));

    struct Case {
        const char* file;
        QSize expected;
    };
    const Case cases[] = {
        {"one_top.png", QSize(4, 4)}, {"linked.png", QSize(4, 4)},  // a link to a regular file is that file
        {"pipe.png", kStockTop},      {"folder.png", kStockTop},   {"device.png", kStockTop},
        {"big.png", kStockTop},       {"other.png", QSize(3, 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readDrawing(root.path(), DrawingKind::Top, c.file).size(), c.expected) << c.file;
    }
}

// A picture read again is decoded again only when its bytes changed: a drawing replaced on disk
// under the same name shows as its new self, however often the old one was read before.
TEST(Drawings, ADrawingReplacedUnderTheSameNameIsReadAfresh) {
    const ScratchRoot root;
    const QString drawing = root.file("images/top/one_top.png");
    EXPECT_EQ(readDrawing(root.path(), DrawingKind::Top, "one_top.png").size(), QSize(4, 4));
    EXPECT_EQ(readDrawing(root.path(), DrawingKind::Top, "one_top.png").size(), QSize(4, 4));
    ASSERT_TRUE(QFile::remove(drawing));
    ASSERT_TRUE(QFile::copy(root.file("images/top/available_top.png"), drawing));
    EXPECT_EQ(readDrawing(root.path(), DrawingKind::Top, "one_top.png").size(), kStockTop);
    // The other kind keeps its own picture.
    EXPECT_EQ(readDrawing(root.path(), DrawingKind::Front, "one_front.png").size(), QSize(4, 5));
    ASSERT_TRUE(QFile::remove(drawing));
    EXPECT_EQ(readDrawing(root.path(), DrawingKind::Top, "one_top.png").size(), kStockTop);
}

TEST(Drawings, APipeInPlaceOfADrawingDoesNotHoldThePlannerUp) {
    const ScratchRoot root;
    ASSERT_TRUE(root.replaceByPipe("images/top/one_top.png"));
    ASSERT_TRUE(root.replaceByPipe("images/front/one_front.png"));
    Main main(root.path());
    ASSERT_TRUE(test::readCatalogue(main));
    pick(main, 0);
    ASSERT_TRUE(test::waitIdle(main));
    EXPECT_EQ(main.topImageData().size(), kStockTop);
    EXPECT_EQ(main.frontImageData().size(), kStockFront);
}

}  // namespace
}  // namespace projector
