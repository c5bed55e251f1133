/*
 * Writes a made-up projector catalogue as XML text, for benchmarks. `synthesizeCatalogue` appends
 * the projectors, each with its lenses, and then the screens to one string. A single generator is
 * passed along by reference, and each draw moves its state on, so adding, removing or reordering a
 * draw changes the values drawn after it. Projector and screen ids are counted or fixed, not
 * drawn, which lets one part of the text refer to another.
 */
#include "CatalogueSynth.h"

#include <array>
#include <string_view>

namespace projector::synth {

namespace {

// The length matters as well as the names: it also sets how many models in a row share a type.
constexpr std::array<std::string_view, 10> kSeries = {
    "ZRN-10 Series", "ZRN-20 Series", "ZRN-30 Series", "ZRN-40 Series",   "ZRN-50 Series",
    "ZRN-60 Series", "ZRN-70 Series", "ZRN-80 Series", "Video Projector", "ZRN-90 Series",
};

struct Aspect {
    std::string_view text;
    int id;
};
// The projectors' screen lists name these ids as literal text, and the screen loop picks its
// special cases by id, so renumbering an entry changes more than its label.
constexpr std::array<Aspect, 12> kAspects = {{
    {"16:9", 1},
    {"16:10", 2},
    {"4:3", 3},
    {"1.85:1", 4},
    {"2.35:1", 5},
    {"1:1", 6},
    {"5:4", 7},
    {"17:9", 8},
    {"2:1", 9},
    {"21:9", 10},
    {"3:2", 11},
    {"2.39:1", 12},
}};

// A small deterministic generator: the synthetic catalogue must not change between runs.
class Random {
  public:
    // A state of 0 would stay 0 through every shift and xor; the added 1 makes seed 0 start at 1.
    // The multiplier is odd, so different seeds give different starting states.
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761U + 1U) {}
    // An xorshift step. From state 1 the three lines give 8193, 8193 and 270369, and the last is
    // both the result and the next state.
    std::uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Both ends can be drawn, and `high` must not be below `low`: a `high` of `low - 1` would make
    // the divisor 0.
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1));
    }
    // A decimal with three places, as the catalogue writes them.
    std::string decimal(int low, int high) {
        // Draws whole thousandths, so no floating-point rounding reaches the text. For example -45
        // becomes "-", "0" and "045", giving "-0.045".
        const int thousandths = between(low * 1000, high * 1000);
        // The sign is kept apart because -45 / 1000 is 0, which would lose it.
        std::string text = thousandths < 0 ? "-" : "";
        const int magnitude = thousandths < 0 ? -thousandths : thousandths;
        std::string fraction = std::to_string(magnitude % 1000);
        fraction.insert(0, 3 - fraction.size(), '0');
        return text + std::to_string(magnitude / 1000) + "." + fraction;
    }

  private:
    std::uint32_t m_state;
};

// Nothing is escaped, as the values put in hold no markup characters or quotes; a new value must
// keep to that.
void appendLens(std::string& out, Random& random, int id) {
    out += "        <lens id=\"" + std::to_string(id) + "\" short_focus_fix=\"" +
           (random.between(0, 9) == 0 ? "true" : "false") +
           "\" enable_lens_shift=\"true\" is_image_tetragon=\"" + (random.between(0, 1) ? "true" : "false") +
           "\" input_unit=\"" + (random.between(0, 3) == 0 ? "mm" : "") +
           "\" extension=\"16:9_WIDE_SLOPE_M=" + random.decimal(0, 3) +
           "/16:9_WIDE_INTERCEPT_M=" + random.decimal(-1, 1) + "\" min_screen_inch=\"" +
           std::to_string(random.between(40, 80)) + "\" max_screen_inch=\"" +
           std::to_string(random.between(200, 600)) + "\">\n";
    // Lens ids start again at 1 in each projector, so the same lens names recur across models.
    out += "          <model>ZRNL-" + std::to_string(1000 + id) + "</model>\n";
    // Metre and inch figures are drawn separately from the same ranges; neither is converted from
    // the other.
    for (const std::string_view unit : {"throw_distance_m", "throw_distance_inch"}) {
        out += "          <" + std::string(unit) + "><wide_slope>" + random.decimal(0, 4) +
               "</wide_slope><wide_intercept>" + random.decimal(-1, 1) + "</wide_intercept><tale_slope>" +
               random.decimal(1, 8) + "</tale_slope><tale_intercept>" + random.decimal(-1, 1) +
               "</tale_intercept></" + std::string(unit) + ">\n";
    }
    // Each maximum is 0 or more and each minimum 0 or less, so a pair is never reversed.
    out += "          <image_circle><vertical_max>" + std::to_string(random.between(0, 70)) +
           "</vertical_max><vertical_min>" + std::to_string(-random.between(0, 30)) +
           "</vertical_min><horizontal_max>" + std::to_string(random.between(0, 30)) +
           "</horizontal_max><horizontal_min>" + std::to_string(-random.between(0, 30)) +
           "</horizontal_min></image_circle>\n";
    out += "          <adaptor>" + std::string(random.between(0, 2) == 0 ? "ZRA-01" : "") + "</adaptor>\n";
    out += "          <projector_information>\n";
    for (const std::string_view pi : {"pi01", "pi02", "pi03"}) {
        const std::string mm = random.decimal(50, 400);
        out += "            <" + std::string(pi) + " pos_x=\"" + std::to_string(random.between(0, 400)) +
               "\" pos_y=\"" + std::to_string(random.between(0, 300)) + "\">" + mm + "</" + std::string(pi) +
               "><" + std::string(pi) + "_inch>" + random.decimal(2, 16) + "</" + std::string(pi) +
               "_inch>\n";
    }
    out += "            <pi04>" + std::to_string(random.between(10, 90)) + "</pi04><pi05>" +
           std::to_string(random.between(1, 4)) + "</pi05><pi06 pos_x=\"999\" pos_y=\"0\">" +
           random.decimal(50, 300) + "</pi06>\n";
    out += "            <whd>" + std::to_string(random.between(400, 700)) + " x " +
           std::to_string(random.between(150, 300)) + " x " + std::to_string(random.between(400, 800)) +
           "</whd>\n";
    out += "          </projector_information>\n        </lens>\n";
}

}  // namespace

std::string synthesizeCatalogue(int models, std::uint32_t seed) {
    Random random(seed);
    std::string out;
    // Only an estimate to save regrowth, not a limit. `models` must not be negative, as the cast
    // would turn it into a huge size.
    out.reserve(static_cast<std::size_t>(models) * 6000 + 4096);
    out +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- A synthetic catalogue for benchmarks. "
        "-->\n<catalogue>\n";
    out += "  <projector_info>\n";
    for (int m = 0; m < models; ++m) {
        const int id = 1000 + m;
        const std::string_view series = kSeries[static_cast<std::size_t>(m) % kSeries.size()];
        // The type changes every ten models: 0 to 9 are "1", 10 to 19 are "2", 20 to 29 are "1"
        // again. Model 13 is thus a "2" in the fourth series, with id 1013.
        const bool ceiling = (m / static_cast<int>(kSeries.size())) % 2 == 1;
        // Drawn once and used twice, so both screen lists are filled or both are empty.
        const bool ownList = random.between(0, 1) == 1;
        out += "    <projector id=\"" + std::to_string(id) + "\" type=\"" + (ceiling ? "2" : "1") +
               "\" model_type=\"" + std::string(series) +
               "\" enable_projection_sim=\"true\" enable_lens_shift=\"true\" " + "enable_lens_replace=\"" +
               (random.between(0, 1) ? "true" : "false") + "\" with_keystone=\"false\" " +
               "enable_shift_range_sim=\"" + (random.between(0, 1) ? "true" : "false") + "\" screen_id=\"" +
               (ownList ? "1,2,3" : "") + "\" image_screen_id=\"" + (ownList ? "1,2,4,5" : "") +
               "\" default_screen_id=\"1\" default_image_screen_id=\"1\" screen_from=\"" +
               std::to_string(random.between(30, 60)) + "\" screen_to=\"" +
               std::to_string(random.between(250, 600)) + "\" valiation_flag=\"0\" coefficient_a=\"" +
               random.decimal(0, 1) + "\" coefficient_b=\"" + random.decimal(0, 1) +
               "\" extension=\"BODY_H=" + std::to_string(random.between(100, 300)) + "\">\n";
        out +=
            "      <model>ZRN-" + std::to_string(id) + "</model>\n      <model_info>synthetic</model_info>\n";
        out += "      <model_category>" + std::string(series) + "</model_category>\n";
        out += "      <image><projector>p" + std::to_string(id) + ".png</projector><top>t" +
               std::to_string(id) + ".png</top><front>f" + std::to_string(id) + ".png</front></image>\n";
        out += "      <panel_aspect><aspect>" + std::string(random.between(0, 1) ? "16:10" : "16:9") +
               "</aspect></panel_aspect>\n";
        out += "      <lens_info>\n";
        // Drawn before the loop, since a draw in its condition would change the limit on each
        // pass.
        const int lenses = random.between(2, 6);
        for (int l = 1; l <= lenses; ++l) {
            appendLens(out, random, l);
        }
        out += "      </lens_info>\n    </projector>\n";
    }
    out += "  </projector_info>\n  <screen_info>\n";
    for (const Aspect& aspect : kAspects) {
        // Ids 3, 6, 9 and 12 are disabled for images, and the image lists written above name none
        // of them.
        out += "    <screen id=\"" + std::to_string(aspect.id) + "\" enable_screen=\"1\" enable_image=\"" +
               (aspect.id % 3 == 0 ? "0" : "1") + "\"><display>" + std::string(aspect.text) +
               "</display><aspect>" + std::string(aspect.text) + "</aspect>";
        if (aspect.id > 8) {
            // Restricted to a few models, the way special aspects are.
            out += "<enable_projector>";
            for (int k = 0; k < 3; ++k) {
                // Picks among the ids written above, and may pick one twice. With no models the
                // upper end is held at 0, because -1 would make `between` divide by zero.
                out += "<project_id>" +
                       std::to_string(1000 + random.between(0, models > 0 ? models - 1 : 0)) +
                       "</project_id>";
            }
            out += "</enable_projector>";
        }
        out += "</screen>\n";
    }
    out += "  </screen_info>\n</catalogue>\n";
    return out;
}

}  // namespace projector::synth
