/*
 * Tests reading a catalogue from text with Document::parse and from a path with Document::load.
 * Both give a LoadResult, which holds a document on success and a message, with a line where one
 * is known, on failure. From a document the tests take lists of models and screens, whose entries
 * are read by slash-separated paths for text, attributes, children, ids and lines. The second half
 * covers failures: malformed text, doubled attributes, entries beyond the bounds on names and
 * attributes, and files that cannot be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projector/catalogue/Document.h"

namespace projector::catalogue {
namespace {

// The failure is only recorded here, since a fatal assertion cannot be used in a function that
// returns a value. Callers must therefore check the pointer before they use it.
std::shared_ptr<const Document> parsed(std::string_view xml) {
    LoadResult result = Document::parse(xml);
    EXPECT_TRUE(result.ok()) << result.message << " at line " << result.line;
    return result.document;
}

constexpr std::string_view kModel = R"(<?xml version="1.0"?>
<root>
  <projector_info>
    <projector id="7" type=" 2" tabbed="a&#9;b" literal="a	b" spaced="  two  blanks  " empty="">
      <model>
         ZRN-100
      </model>
      <model_info>Half<!-- a comment -->way<?pi ignored?> there</model_info>
      <model_category><![CDATA[ <raw> & ]]></model_category>
      <image><top>top.png</top><projector>)"
                                    "\t pic.png\t\t"
                                    R"(</projector></image>
      <lens_info>
        <lens id="3"><model>first</model>
          <projector_information><pi01 pos_x="12" pos_y="40">120.50</pi01></projector_information>
        </lens>
        <lens id="1"><model>second</model></lens>
        <other/>
        <lens id="2"><model>third</model></lens>
      </lens_info>
    </projector>
  </projector_info>
</root>
)";

TEST(DocumentTest, TextIsTrimmedCharacterDataAttributesAreExact) {
    const auto document = parsed(kModel);
    ASSERT_TRUE(document);
    const EntryList models = document->projectors();
    ASSERT_EQ(models.size(), 1U);
    const Entry& m = models[0];

    struct Case {
        const char* name;
        std::string actual;
        std::string expected;
    };
    // Text is joined first and trimmed last: "Half", "way" and " there" around a comment and an
    // instruction give "Halfway there", and the blanks just inside the CDATA section go as well.
    // Attributes are not touched, so even a literal tab stays, which XML's own normalisation would
    // turn into a blank. A path that leads nowhere, or has an empty segment, reads as an empty
    // string.
    const std::vector<Case> cases = {
        {"element-text-trimmed", m.text("model"), "ZRN-100"},
        {"comments-and-pis-dropped-inner-blanks-kept", m.text("model_info"), "Halfway there"},
        {"cdata-kept-then-trimmed", m.text("model_category"), "<raw> &"},
        {"nested-path", m.text("image/top"), "top.png"},
        {"tabs-trimmed-too", m.text("image/projector"), "pic.png"},
        {"absent-element", m.text("image/front"), ""},
        {"absent-parent", m.text("panel_aspect/aspect"), ""},
        {"attribute-leading-blank-kept", m.attribute("type"), " 2"},
        {"attribute-char-reference-tab-kept", m.attribute("tabbed"), "a\tb"},
        {"attribute-literal-tab-kept", m.attribute("literal"), "a\tb"},
        {"attribute-blanks-kept", m.attribute("spaced"), "  two  blanks  "},
        {"absent-attribute", m.attribute("extension"), ""},
        {"attribute-of-a-child", m.attribute("lens_info/lens/projector_information/pi01", "pos_y"), "40"},
        {"path-with-empty-segment", m.text("image//top"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
    // An empty attribute and an absent one both read as "", so hasAttribute() is the way to tell
    // them apart.
    EXPECT_TRUE(m.hasAttribute("empty"));
    EXPECT_FALSE(m.hasAttribute("extension"));
    EXPECT_TRUE(m.hasChild("image/top"));
    EXPECT_FALSE(m.hasChild("image/front"));
    EXPECT_EQ(m.id(), 7);
}

TEST(DocumentTest, ListsKeepDocumentOrderAndSkipOtherElements) {
    const auto document = parsed(kModel);
    ASSERT_TRUE(document);
    // The path names the wanted element in its last segment, so <other/> between the lenses is
    // left out. The ids 3, 1, 2 are out of numerical order on purpose: a list sorted by id would
    // fail.
    const EntryList lenses = document->projectors().at(0).children("lens_info/lens");
    std::vector<std::string> names;
    std::vector<int> ids;
    for (const Entry& lens : lenses) {
        names.push_back(lens.text("model"));
        ids.push_back(lens.id());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(lenses[0].text("projector_information/pi01"), "120.50");
    EXPECT_TRUE(document->projectors().at(0).children("lens_info/missing").empty());
}

TEST(DocumentTest, ModelsOfEveryInfoBlockCountScreensToo) {
    // Blocks directly under the root are gathered in document order, even with another kind of
    // block between them. The lens inside a model block and the block one level deeper must not be
    // counted, so ids 99 and 4 are missing from the result. The root's own name plays no part.
    const auto document = parsed(R"(<any>
      <projector_info><projector id="1"/><projector id="2"/></projector_info>
      <screen_info><screen id="9"/></screen_info>
      <projector_info><lens id="99"/><projector id="3"/></projector_info>
      <nested><projector_info><projector id="4"/></projector_info></nested>
      <screen_info><screen id="8"/></screen_info>
    </any>)");
    ASSERT_TRUE(document);
    std::vector<int> models;
    for (const Entry& e : document->projectors()) {
        models.push_back(e.id());
    }
    std::vector<int> screens;
    for (const Entry& e : document->screens()) {
        screens.push_back(e.id());
    }
    EXPECT_EQ(models, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(screens, (std::vector<int>{9, 8}));
    EXPECT_EQ(document->root().name(), "any");
}

// A catalogue without blocks is a valid, empty one: parsing succeeds and both lists are empty.
TEST(DocumentTest, EmptyCatalogueHasNoEntries) {
    const auto document = parsed("<catalogue/>");
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->projectors().empty());
    EXPECT_TRUE(document->screens().empty());
}

TEST(DocumentTest, NullEntryReadsEmptyEverywhere) {
    const Entry none;
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(none.text("model"), "");
    EXPECT_EQ(none.attribute("id"), "");
    EXPECT_EQ(none.id(), 0);
    EXPECT_TRUE(none.children("lens_info/lens").empty());
    EXPECT_TRUE(none.child("model").isNull());
    EXPECT_EQ(none.line(), 0);
}

TEST(DocumentTest, EntriesOutliveTheirDocument) {
    // Declared outside the block so that the entries are still there when the LoadResult, and with
    // it the test's only pointer to the document, is gone. Reading the name afterwards requires
    // that the entries keep the data they read alive.
    EntryList models;
    {
        const LoadResult loaded = Document::parse(R"(<c><projector_info><projector id="5"><model>kept</model>
            </projector></projector_info></c>)");
        ASSERT_TRUE(loaded.ok());
        models = loaded.document->projectors();
    }
    ASSERT_EQ(models.size(), 1U);
    EXPECT_EQ(models[0].text("model"), "kept");
}

TEST(DocumentTest, EntriesKnowTheirLines) {
    const auto document = parsed(kModel);
    ASSERT_TRUE(document);
    const Entry model = document->projectors().at(0);
    EXPECT_EQ(model.line(), 4);
    EXPECT_EQ(model.children("lens_info/lens").at(2).line(), 17);
    EXPECT_EQ(document->lineOf(0), 1);

    // Elements that start a line, the first one at the very start of the text.
    const auto flush =
        parsed("<c>\n<projector_info>\n<projector id='1'/>\n<projector id='2'/></projector_info></c>");
    ASSERT_TRUE(flush);
    EXPECT_EQ(flush->root().line(), 1);
    EXPECT_EQ(flush->projectors().at(0).line(), 3);
    EXPECT_EQ(flush->projectors().at(1).line(), 4);

    const LoadResult crlf = Document::load(PLANNER_TEST_DATA_DIR "/catalogue/crlf.xml");
    ASSERT_TRUE(crlf.ok()) << crlf.message;
    const Entry first = crlf.document->projectors().at(0);
    EXPECT_EQ(first.line(), 4);
    EXPECT_EQ(first.child("model").line(), 5);
    EXPECT_EQ(first.text("model"), "A");
}

TEST(DocumentTest, OtherEncodingsAreReadAsUtf8WithoutLines) {
    // "<c><projector_info><projector id="5"><model>Zé</model></projector></projector_info></c>"
    // as UTF-16 with a byte order mark, and as declared Latin-1.
    const std::string utf8 =
        "<c><projector_info><projector id=\"5\"><model>Z\xc3\xa9</model>"
        "</projector></projector_info></c>";
    // These two bytes are the byte order mark of little-endian UTF-16, so each unit below is
    // written low byte first: 'c' becomes 63 00.
    std::string utf16 = "\xff\xfe";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // In UTF-8 the accented letter takes two bytes, c3 a9, but in UTF-16 it is the single unit
        // 00e9, written e9 00. The extra step of i passes over the a9, which would otherwise
        // become a character of its own.
        if (utf8[i] == '\xc3') {
            utf16 += "\xe9";
            // Appended as a character: the string literal "\0" would count as empty and add
            // nothing, which would shift the bytes after it.
            utf16 += '\0';
            ++i;
            continue;
        }
        utf16 += utf8[i];
        utf16 += '\0';
    }
    const std::string latin1 =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
        "<c><projector_info><projector id=\"5\"><model>Z\xe9</model>"
        "</projector></projector_info></c>";
    for (const std::string& bytes : {utf16, latin1}) {
        const auto document = parsed(bytes);
        ASSERT_TRUE(document);
        const Entry model = document->projectors().at(0);
        EXPECT_EQ(model.id(), 5);
        EXPECT_EQ(model.text("model"), "Z\xc3\xa9");
        EXPECT_EQ(model.line(), 0);
    }
}

TEST(DocumentTest, FailuresCarryTheReason) {
    struct Case {
        const char* name;
        std::string_view xml;
        int line;
    };
    const std::vector<Case> cases = {
        {"mismatched-end-tag", "<c>\n<projector_info>\n</projector>\n</c>", 3},
        {"unclosed-root", "<c>\n<a/>\n", 2},
        {"empty-text", "", 1},
        {"text-only", "just words", 1},
        {"two-roots", "<a/>\n<b/>", 2},
        {"cut-off-after-a-lone-carriage-return", "<a:\ra8", 2},
        {"duplicate-attribute-on-a-lens-dimension",
         "<c><projector_info><projector><lens_info>\n<lens>\n<projector_information>\n"
         "<pi01 pos_x='1' pos_y='2' pos_x='3'/></projector_information></lens></lens_info></projector>"
         "</projector_info></c>",
         4},
        {"duplicate-attribute-on-a-model",
         "<c><projector_info>\n<projector id='1' type='1' type='2'/></projector_info></c>", 2},
        {"duplicate-attribute-on-a-lens",
         "<c><projector_info><projector id='1'><lens_info>\n\n<lens id='1' extension='' id='2'/>"
         "</lens_info></projector></projector_info></c>",
         3},
        {"duplicate-attribute-on-a-screen", "<c><screen_info>\n<screen id='1' id='2'/></screen_info></c>", 2},
    };
    for (const Case& c : cases) {
        const LoadResult result = Document::parse(c.xml);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_FALSE(result.message.empty()) << c.name;
        EXPECT_GE(result.offset, 0) << c.name;
        // The offset may equal the length of the text, since input that is cut off can fail at its
        // very end. For the empty text 0 is the only value allowed.
        EXPECT_LE(result.offset, static_cast<std::ptrdiff_t>(c.xml.size())) << c.name;
        EXPECT_EQ(result.line, c.line) << c.name;
    }
}

TEST(DocumentTest, DoubledAttributesAreFoundAmongMany) {
    // Names that share their first characters, and entries with more attributes than are gathered
    // at once.
    const auto attributes = [](int count, const char* extra) {
        // A count of 2 gives " a0='x' a1='x'", and the extra text goes behind it. The names are
        // distinct, so a doubled one can only come from what a case adds.
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += " a" + std::to_string(i) + "='x'";
        }
        return text + extra;
    };
    struct Case {
        const char* name;
        std::string attributes;
        bool loads;
    };
    // The doubled name is placed at different distances: two attributes apart, seventy apart, and
    // a5 in front of a run that brings its own a5 as the sixth. A search that looked only at
    // neighbours or at the first group would miss some of them.
    const std::vector<Case> cases = {
        {"similar-names-differ", " ab='1' abc='2' a='3' ba='4' b='5'", true},
        {"doubled-after-similar", " ab='1' abc='2' a='3' abc='4'", false},
        {"seventy-distinct", attributes(70, ""), true},
        {"seventy-then-the-first-again", attributes(70, " a0='y'"), false},
        {"doubled-among-the-first-few-of-seventy", " a5='y'" + attributes(70, ""), false},
    };
    for (const Case& c : cases) {
        const std::string xml = "<c><projector_info><projector" + c.attributes + "/></projector_info></c>";
        EXPECT_EQ(Document::parse(xml).ok(), c.loads) << c.name;
    }
}

TEST(DocumentTest, AnEntryBeyondWhatThePickersCanLayOutIsRefused) {
    const auto attributes = [](int count, const char* extra) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += " a" + std::to_string(i) + "='x'";
        }
        return text + extra;
    };
    const auto model = [](const std::string& attributes, const std::string& name) {
        return "<c><projector_info>\n<projector" + attributes + "><model>" + name +
               "</model></projector></projector_info></c>";
    };
    const auto lens = [](const std::string& name) {
        return "<c><projector_info><projector><lens_info>\n<lens id='1'>\n<model>" + name +
               "</model></lens></lens_info></projector></projector_info></c>";
    };
    const auto screen = [](const std::string& display) {
        return "<c><screen_info>\n<screen id='1'>\n<display>" + display +
               "</display></screen></screen_info></c>";
    };
    // 512 bytes in all, yet still within the bound of 256, which counts characters and not bytes.
    // One more such letter goes over it.
    std::string e256;  // 256 characters of two bytes each
    for (int i = 0; i < 256; ++i) {
        e256 += "\xc3\xa9";
    }
    struct Case {
        const char* name;
        std::string xml;
        const char* message;  // empty: the catalogue is read
        int line;
    };
    const std::vector<Case> cases = {
        {"model-name-of-256-characters", model("", std::string(256, 'm')), "", 0},
        {"model-name-of-256-two-byte-characters", model("", e256), "", 0},
        {"model-name-of-257-characters", model("", std::string(257, 'm')), "Model name too long", 2},
        {"model-name-of-257-two-byte-characters", model("", e256 + "\xc3\xa9"), "Model name too long", 2},
        {"model-name-of-five-megabytes", model("", std::string(5 << 20, 'm')), "Model name too long", 2},
        {"model-name-of-257-characters-before-another-element",
         model("", std::string(257, 'm') + "</model><model_info>i</model_info><model>"),
         "Model name too long", 2},
        {"model-name-of-100-references-to-one-character",
         model("",
               [] {
                   // 500 bytes of markup that stand for only 100 characters. The bound applies to
                   // the name as read, so this one must load even though its source text is longer
                   // than 256.
                   std::string text;
                   for (int i = 0; i < 100; ++i) {
                       text += "&amp;";
                   }
                   return text + "</model><model_info>i</model_info><model>";
               }()),
         "", 0},
        {"lens-name-of-257-characters", lens(std::string(257, 'l')), "Lens name too long", 3},
        {"screen-display-of-257-characters", screen(std::string(257, 'd')), "Screen display text too long",
         3},
        {"model-of-256-attributes", model(attributes(256, ""), "m"), "", 0},
        {"model-of-257-attributes", model(attributes(257, ""), "m"), "Too many attributes", 2},
        {"doubled-attribute-among-200", model(attributes(199, " a150='y'"), "m"), "Duplicate attribute", 2},
        {"model-of-60000-attributes", model(attributes(60000, ""), "m"), "Too many attributes", 2},
    };
    // An empty message in the table means that the catalogue loads, and then the line must be 0.
    // The case of 199 attributes and one doubled has 200, below the bound of 256, so the duplicate
    // is named and not the number.
    for (const Case& c : cases) {
        const LoadResult result = Document::parse(c.xml);
        EXPECT_EQ(result.ok(), *c.message == '\0') << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
        EXPECT_EQ(result.line, c.line) << c.name;
        // The flag is set only when well-formed text exceeds a bound, that is for the "too long"
        // messages and "Too many attributes". A duplicate attribute is malformed text and leaves
        // it false, as does a successful read.
        EXPECT_EQ(result.beyondBounds, std::string_view(c.message).ends_with("long") ||
                                           std::string_view(c.message) == "Too many attributes")
            << c.name;
    }
}

TEST(DocumentTest, UnreadableFilesFail) {
    for (const std::string& path : {std::string(PLANNER_TEST_DATA_DIR "/catalogue/no-such-file.xml"),
                                    std::string(PLANNER_TEST_DATA_DIR "/catalogue")}) {
        const LoadResult result = Document::load(path);
        EXPECT_FALSE(result.ok()) << path;
        EXPECT_FALSE(result.message.empty()) << path;
        EXPECT_EQ(result.line, 0) << path;
    }
}

}  // namespace
}  // namespace projector::catalogue
