// Names that begin alike: an attribute or element whose name starts with the one asked for
// ("type_note" before "type", "model_info" before "model") is never read in its place, and two such
// attributes are not taken for a doubled one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projector/catalogue/Document.h"
#include "projector/catalogue/Selection.h"

namespace projector::catalogue {
namespace {

// One case of the table below: how to read a value from the model and the text it must give. The
// reader is a plain function pointer, so the lambdas in the table may not capture anything and get
// the model as their argument.
struct Read {
    const char* name;
    std::string (*read)(const Entry& model);
    std::string expected;
};

TEST(NamePrefixTest, AnEntryReadsOnlyTheNameAskedFor) {
    // The directory macro has to expand to a string literal, as it is joined to the path by
    // standing next to it.
    const LoadResult loaded = Document::load(PLANNER_TEST_DATA_DIR "/catalogue/prefixes.xml");
    ASSERT_TRUE(loaded.ok()) << loaded.message << " at line " << loaded.line;
    const EntryList models = loaded.document->projectors();
    ASSERT_EQ(models.size(), 1u) << "only <projector> below <projector_info> is a model";
    // A reference into the list, so models must stay alive and unchanged while it is used; the
    // size check above keeps front() off an empty list.
    const Entry& model = models.front();

    // Ids are turned into text and presence into a word, so that all reads share one comparison.
    // An absent attribute reads as empty text, which alone would not tell it from an empty one;
    // presence is therefore asked for separately through hasAttribute.
    const std::vector<Read> reads = {
        {"attribute-after-a-longer-one", [](const Entry& m) { return m.attribute("type"); }, "1"},
        {"id-after-a-longer-one", [](const Entry& m) { return std::to_string(m.id()); }, "3"},
        {"series-after-a-longer-one", [](const Entry& m) { return m.attribute("model_type"); },
         "ZRN-10 Series"},
        {"attribute-only-in-a-longer-form", [](const Entry& m) { return m.attribute("screen_id"); }, ""},
        {"absent-attribute-has-no-presence",
         [](const Entry& m) { return std::string(m.hasAttribute("valiation_flag") ? "present" : "absent"); },
         "absent"},
        {"element-after-a-longer-one", [](const Entry& m) { return m.text("model"); }, "ZRN-PREFIX"},
        {"path-after-a-longer-one", [](const Entry& m) { return m.text("image/top"); }, "top.png"},
        {"list-skips-longer-names",
         [](const Entry& m) {
             // Joining the names checks number and order at once: a longer-named element taken for
             // a lens would add a further entry to "first;second;".
             std::string names;
             for (const Entry& lens : m.children("lens_info/lens")) {
                 names += lens.text("model") + ";";
             }
             return names;
         },
         "first;second;"},
        {"lens-id-after-a-longer-one",
         [](const Entry& m) { return std::to_string(m.children("lens_info/lens").front().id()); }, "1"},
        {"lens-name-after-a-longer-one",
         [](const Entry& m) { return m.children("lens_info/lens").front().text("model"); }, "first"},
        {"dimension-after-a-longer-one",
         [](const Entry& m) {
             return m.children("lens_info/lens").front().text("projector_information/pi01");
         },
         "52"},
        {"dimension-attribute-after-a-longer-one",
         [](const Entry& m) {
             // The path leads to the element and the second argument names the attribute on it.
             return m.children("lens_info/lens").front().attribute("projector_information/pi01", "pos_x");
         },
         "180"},
        // Names of 64 characters and more are looked up by another way than short ones.
        {"long-name-after-a-longer-one",
         [](const Entry& m) {
             // The two literals join into one path. Its last name has exactly 64 characters, the
             // shortest length that takes the other way of lookup, so shortening it by one would
             // move this case to the way the others already cover.
             return m.children("lens_info/lens")
                 .front()
                 .text(
                     "projector_information/"
                     "projector_information_dimension_of_the_cabinet_front_to_the_back");
         },
         "240"},
        {"child-only-in-a-longer-form",
         [](const Entry& m) { return std::string(m.hasChild("image/top_") ? "present" : "absent"); },
         "absent"},
    };
    for (const Read& r : reads) {
        // The case name is printed with a mismatch, and the remaining cases still run.
        EXPECT_EQ(r.read(model), r.expected) << r.name;
    }

    // The model lists read the type and the series by their exact names.
    EXPECT_EQ(floorModels(models, "ZRN-10 Series").size(), 1u);
    // Same list and same series as the line before, so only the type can keep the model out here;
    // the next line changes only the series.
    EXPECT_EQ(ceilingModels(models, "ZRN-10 Series").size(), 0u);
    EXPECT_EQ(floorModels(models, "ZRN-20 Series").size(), 0u);

    const EntryList screens = loaded.document->screens();
    // Screens are a separate list of the same document, and its size is asserted because front()
    // is used on it from here on.
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens.front().id(), 1);
    EXPECT_EQ(screens.front().attribute("enable_screen"), "1");
    EXPECT_EQ(screens.front().text("display"), "4:3");
    EXPECT_EQ(screens.front().text("aspect"), "4:3");
}

}  // namespace
}  // namespace projector::catalogue
