/*
 * Checks startTagsNameAttributesOnce, a scan of raw XML text, against the tree pugixml builds, and
 * checks that large catalogues are still refused for the right entries. The scan may err in one
 * direction only: true promises that no start tag repeats an attribute, while false can also mean
 * that the text holds something it does not follow. Fixed texts pin down both answers, random ones
 * look for a promise that the tree contradicts, and the last test goes through Document::parse to
 * compare outcome and line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "projector/catalogue/AttributeScan.h"
#include "projector/catalogue/Document.h"

namespace projector::catalogue {
namespace {

// Whether any element of the parsed tree names an attribute twice: what the scan must never miss.
bool treeHasDoubledAttribute(const pugi::xml_node& node) {
    // Works because pugixml keeps repeated attributes in the tree instead of rejecting them. Each
    // attribute is compared with those after it, which is quick enough for the few a tag has here.
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute()) {
            if (std::strcmp(a.name(), b.name()) == 0) {
                return true;
            }
        }
    }
    // The document node has no attributes of its own, so a call on it simply goes on to its
    // children. Text and comment nodes have neither attributes nor children and end the recursion.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (treeHasDoubledAttribute(child)) {
            return true;
        }
    }
    return false;
}

TEST(AttributeScanTest, TellsTagsThatNameAttributesOnceAndTurnsBackWhatItDoesNotFollow) {
    struct Case {
        const char* name;
        std::string xml;
        // False covers two kinds of row: a truly repeated attribute, and text the scan gives up
        // on, such as a '>' inside a value, where nothing is repeated at all.
        bool once;
    };
    // In the row with ab, cb, ab, the middle name has the same length and last letter as the
    // others, so the search must go past it to find the real repeat. In the row with the CDATA
    // section, the apostrophe opened inside it would hide the doubled b of the element that
    // follows if it were taken for the start of a value.
    const std::vector<Case> cases = {
        {"distinct", "<c a='1' b=\"2\"><d pos_x='1' pos_y='2'/></c>", true},
        {"prolog-declaration-and-comment",
         "<?xml version=\"1.0\"?>\n<!-- a=b <x y='1' y='2'> -->\n<c a='1'/>", true},
        {"blanks-around-the-sign", "<c\ta\n=\r'1'  b = \"2\" />", true},
        {"sign-in-character-data", "<c a='1'>x=1 <d/> y=2</c>", true},
        {"sign-after-an-end-tag", "<c><d a='1'></d>x=1</c>", true},
        {"value-with-the-other-quote-and-a-lt", "<c a=\"it's <\" b='say \"=\"'/>", true},
        {"doubled", "<c><d a='1' b='2' a='3'/></c>", false},
        {"doubled-on-the-root", "<c a='1' a='2'/>", false},
        {"doubled-after-a-value-with-a-lt", "<c a=\"<\" a='2'/>", false},
        {"same-length-and-last-character", "<c ab='1' cb='2' ab='3'/>", false},
        {"value-with-a-gt", "<c a='>'/>", false},
        {"comment-with-a-sign-after-the-root", "<c><!-- a=1 --></c>", false},
        {"section-hiding-a-tag", "<c><![CDATA[<d a='1]]><e b='1' b='2'>'>]]></c>", false},
        {"instruction-with-a-sign", "<c><?pi a='1'?></c>", false},
        {"document-type", "<!DOCTYPE c><c a='1'/>", false},
        {"no-element", "just words", false},
        {"unclosed-value", "<c a='1/>", false},
        {"sign-without-a-value", "<c a=1/>", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startTagsNameAttributesOnce(c.xml), c.once) << c.name;
    }
}

// Random texts of tags whose attribute names are drawn from a few, so that some are doubled,
// with values, character data, comments, sections and instructions that hold tag-like text: for
// every text the parser reads, a doubled attribute anywhere in the tree means the scan said no.
TEST(AttributeScanTest, NeverMissesADoubledAttributeTheParserSees) {
    // A fixed seed gives the same engine output on each run. The distributions are left to the
    // standard library, so another library may build other texts from it.
    std::mt19937 random(16);
    // The list must not be empty, as size() - 1 would wrap round to a huge upper bound.
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    // Several names are near twins: pos_x and pos_y differ only in the last letter, while
    // enable_lens and enable_less share length, beginning and end. A scan that compared names only
    // in part would mistake them for each other.
    const std::vector<std::string> names = {"a",     "b",  "ab", "ba",          "pos_x",
                                            "pos_y", "id", "c",  "enable_lens", "enable_less"};
    const std::vector<std::string> values = {"1",   "",   "<",     "x=y", "it's", "a b", "<e f='1' f='2'",
                                             "2.5", "on", "&amp;", "1",   "0",    ">"};
    const std::vector<std::string> blanks = {" ", "\t", "\n", "\r\n", "  "};
    // Repeated entries make a choice more likely: three of the fifteen are empty, so a fifth of
    // the tags are followed by nothing.
    const std::vector<std::string> inserts = {"text",
                                              "x=1",
                                              "<!-- <d a='1' -->",
                                              "<!-- a=b -->",
                                              "<![CDATA[<d a='1' a='2'>]]>",
                                              "<?pi a='1'?>",
                                              "&lt;",
                                              "",
                                              "",
                                              "",
                                              "5",
                                              "\n  ",
                                              "<!-- <d a=' -->",
                                              "<![CDATA[<d a=\"]]>",
                                              "<?pi <d a='?>"};
    int parsedTexts = 0;
    int readOnce = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string xml = round % 3 == 0 ? "<?xml version=\"1.0\"?>\n" : "";
        // The elements still open, innermost last, so that each end tag matches its start tag.
        std::vector<std::string> open;
        const int tags = std::uniform_int_distribution<int>(1, 8)(random);
        for (int t = 0; t < tags; ++t) {
            // With an element open, one turn in three closes it instead of adding a tag. The
            // closing uses up the turn, so a text may have fewer start tags than the number drawn.
            if (!open.empty() && std::uniform_int_distribution<int>(0, 2)(random) == 0) {
                xml += "</" + open.back() + ">";
                open.pop_back();
                continue;
            }
            const std::string element = "e" + std::to_string(t % 3);
            xml += "<" + element;
            const int attributes = std::uniform_int_distribution<int>(0, 3)(random);
            for (int i = 0; i < attributes; ++i) {
                const char quote = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? '"' : '\'';
                std::string value = pick(values);
                // A value holding the chosen quote would end too early, so it is emptied. For
                // instance, it's survives between double quotes but becomes an empty value between
                // single ones.
                if (value.find(quote) != std::string::npos) {
                    value.clear();
                }
                xml += pick(blanks) + pick(names) + (i % 2 == 0 ? "=" : " = ") + quote + value + quote;
            }
            // Only a tag inside another one may close itself; at the outermost level the element
            // is put on the stack and closed later.
            if (!open.empty() && std::uniform_int_distribution<int>(0, 3)(random) == 0) {
                xml += "/>";
            } else {
                xml += ">";
                open.push_back(element);
            }
            xml += pick(inserts);
        }
        while (!open.empty()) {
            xml += "</" + open.back() + ">";
            open.pop_back();
        }
        pugi::xml_document document;
        // Parses with the options Document itself uses, so the tree compared is the one the
        // catalogue code would see.
        const pugi::xml_parse_result result =
            document.load_buffer(xml.data(), xml.size(), Document::kParseOptions);
        // The promise concerns only text the parser accepts as UTF-8, so other rounds are left out
        // of the counts as well.
        if (!result || result.encoding != pugi::encoding_utf8) {
            continue;
        }
        ++parsedTexts;
        const bool once = startTagsNameAttributesOnce(xml);
        // A false answer is not compared with the tree, since turning back a text without repeats
        // is allowed.
        if (once) {
            ++readOnce;
            ASSERT_FALSE(treeHasDoubledAttribute(document)) << xml;
        }
    }
    // Both answers are given often enough for the comparison to mean something.
    EXPECT_GT(parsedTexts, 3000);
    // With 3600 texts parsed, for example, more than 360 and fewer than 3240 must be answered with
    // true. A scan that always gave the same answer would fail here.
    EXPECT_GT(readOnce, parsedTexts / 10);
    EXPECT_LT(readOnce, parsedTexts * 9 / 10);
}

// A catalogue large enough to be read for doubled attributes before it is parsed: a doubled
// attribute on an entry is still refused at its line, one on another element is not.
TEST(AttributeScanTest, LargeCataloguesAreRefusedForTheSameEntries) {
    std::ifstream file(PLANNER_SOURCE_DIR "/data/xml/projector.xml", std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(shipped.empty());
    EXPECT_TRUE(startTagsNameAttributesOnce(shipped));
    const std::size_t infoStart = shipped.find("<projector_info>");
    const std::size_t infoEnd = shipped.find("</projector_info>");
    ASSERT_NE(infoStart, std::string::npos);
    ASSERT_NE(infoEnd, std::string::npos);
    // 16 is the length of the opening tag searched for above, so this is the text between the two
    // tags.
    const std::string models = shipped.substr(infoStart + 16, infoEnd - infoStart - 16);
    std::string large = shipped.substr(0, infoEnd);
    // Appends the whole list of models again until the text reaches 3 MiB. The closing tag and
    // what follows it are kept back in tail, so the text can still be completed.
    while (large.size() < (std::size_t{3} << 20)) {
        large += models;
    }
    const std::string tail = shipped.substr(infoEnd);
    const auto linesBefore = [](const std::string& text, std::size_t at) {
        return 1 + static_cast<int>(
                       std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    };

    // Shows that the repeated models load by themselves, so a refusal below can only come from the
    // lens put in.
    EXPECT_TRUE(Document::parse(large + tail).ok());
    struct Case {
        const char* name;
        std::string lens;
        // The last row loads although its model element repeats an attribute: a no from the scan
        // must lead to a closer look, not to a refusal.
        bool loads;
    };
    const std::vector<Case> cases = {
        {"lens-dimension",
         "<lens id=\"99\"><projector_information><pi01 pos_x=\"1\" pos_y=\"2\" pos_x=\"3\">1</pi01>"
         "</projector_information></lens>",
         false},
        {"lens", "<lens id=\"99\" is_image_tetragon=\"true\" id=\"98\"/>", false},
        {"element-of-a-lens-that-is-no-entry", "<lens id=\"99\"><model a=\"1\" a=\"2\">x</model></lens>",
         true},
    };
    for (const Case& c : cases) {
        const std::string& lens = c.lens;
        const std::size_t at = large.rfind("</lens_info>");
        ASSERT_NE(at, std::string::npos);
        // The inserted line break sits at the found position, so the lens starts one character
        // later, on a line of its own. That is why the expected line is counted up to at + 1. The
        // lenses hold no line breaks, so the repeated attribute is on that same line.
        const std::string xml = large.substr(0, at) + "\n" + lens + large.substr(at) + tail;
        const LoadResult result = Document::parse(xml);
        EXPECT_EQ(result.ok(), c.loads) << c.name << ": " << result.message;
        if (!c.loads) {
            EXPECT_EQ(result.line, linesBefore(xml, at + 1)) << c.name;
        }
    }
}

}  // namespace
}  // namespace projector::catalogue
