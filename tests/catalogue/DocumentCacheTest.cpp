// The catalogue cache: a text the same, byte for byte, as that of the last read that succeeded gives
// that read's document again; any other text is parsed afresh, and a failed read forgets the text.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "projector/catalogue/DocumentCache.h"

namespace projector::catalogue {
namespace {

// Gives a test its own folder, one path to rewrite and a cache. GoogleTest builds a new fixture
// object for each test, so the cache starts empty every time.
class DocumentCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("document-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
        // The path is only named here. Tests write the file themselves, and the pipe test needs
        // the name to be still free.
        m_path = (m_folder / "projector.xml").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Replaces the whole file under the same path. The stream is closed before this returns, so
    // the next read sees the complete text.
    void write(const std::string& text) const {
        std::ofstream(m_path, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path m_folder;
    std::string m_path;
    DocumentCache m_cache;
};

// The two texts differ in the id digit alone, so a cache that compared lengths would take one for
// the other.
const std::string kOne = "<catalogue><projector_info><projector id=\"1\"/></projector_info></catalogue>";
const std::string kTwo = "<catalogue><projector_info><projector id=\"2\"/></projector_info></catalogue>";

TEST_F(DocumentCacheTest, TheSameTextGivesTheSameDocumentAndAnyOtherAFreshOne) {
    write(kOne);
    // The results are kept in variables through the test: a document still held cannot have its
    // address reused, so the pointer comparisons below really tell documents apart.
    const LoadResult first = m_cache.read(m_path);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(m_cache.read(m_path).document, first.document);

    write(kTwo);  // the same length, one byte differs
    const LoadResult changed = m_cache.read(m_path);
    ASSERT_TRUE(changed.ok());
    EXPECT_NE(changed.document, first.document);
    EXPECT_EQ(changed.document->projectors().front().id(), 2);

    write(kTwo + "\n");  // longer, the kept text its beginning
    const LoadResult longer = m_cache.read(m_path);
    ASSERT_TRUE(longer.ok());
    EXPECT_NE(longer.document, changed.document);

    write(kTwo);  // shorter again
    const LoadResult shorter = m_cache.read(m_path);
    ASSERT_TRUE(shorter.ok());
    EXPECT_NE(shorter.document, longer.document);
    EXPECT_EQ(m_cache.read(m_path).document, shorter.document);
}

TEST_F(DocumentCacheTest, AFailedReadForgetsTheKeptText) {
    write(kOne);
    const LoadResult first = m_cache.read(m_path);
    ASSERT_TRUE(first.ok());
    write(kOne.substr(0, 20));
    const LoadResult broken = m_cache.read(m_path);
    EXPECT_FALSE(broken.ok());
    EXPECT_EQ(broken.line, 1);
    write(kOne);
    const LoadResult again = m_cache.read(m_path);
    ASSERT_TRUE(again.ok());
    EXPECT_NE(again.document, first.document) << "read and parsed afresh";
}

TEST_F(DocumentCacheTest, OnlyARegularFileIsRead) {
    // Opening a pipe for reading would normally wait for a writer, and none comes here, so the
    // kind of file has to be settled first.
    ASSERT_EQ(::mkfifo(m_path.c_str(), 0600), 0);
    const LoadResult pipe = m_cache.read(m_path);
    EXPECT_FALSE(pipe.ok());
    EXPECT_EQ(pipe.message, "is not a regular file");
    const LoadResult missing = m_cache.read((m_folder / "missing.xml").string());
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.message.find("No such file"), std::string::npos) << missing.message;
}

}  // namespace
}  // namespace projector::catalogue
