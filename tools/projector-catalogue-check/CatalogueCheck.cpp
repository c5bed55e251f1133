/*
 * Checks a projector catalogue document and lists what is wrong in it, one message per finding
 * with the line it belongs to. Control runs from runCatalogueCheck, which prints the findings and
 * picks the return code, to checkCatalogue, which looks at the file, loads it and hands the parsed
 * document to checkDocument. There a Checker reads the screen entries first, since the later model
 * and lens checks look them up, then walks the raw tree, the screens and each model with its
 * lenses. A finding does not stop the run: the methods append to one shared list, which is sorted
 * by line at the end. The tables at the top say which names, keys and limits are accepted.
 */
#include "CatalogueCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string_view>

#include "projector/catalogue/Conversions.h"
#include "projector/catalogue/Selection.h"
#include "projector/sim/ExtensionList.h"
#include "projector/sim/NumberText.h"

namespace projector::catalogue {

namespace {

using std::string_view_literals::operator""sv;

// model_type is compared with these texts as a whole and with case, so "zrn-10 series" or a
// trailing space matches none of them.
constexpr std::array kSeries = {
    "ZRN-10 Series"sv, "ZRN-20 Series"sv, "ZRN-30 Series"sv, "ZRN-40 Series"sv,   "ZRN-50 Series"sv,
    "ZRN-60 Series"sv, "ZRN-70 Series"sv, "ZRN-80 Series"sv, "Video Projector"sv, "ZRN-90 Series"sv,
};

// These must be written on the model itself, in any letter case of true or false. The flags in
// kExactLensFlags follow a different rule: they may be absent, but a "True" there is reported.
constexpr std::array kRequiredModelFlags = {
    "enable_lens_shift"sv,
    "enable_lens_replace"sv,
    "with_keystone"sv,
    "enable_shift_range_sim"sv,
};

constexpr std::array kExactLensFlags = {"short_focus_fix"sv, "enable_lens_shift"sv, "is_image_tetragon"sv};

constexpr std::array kModelNumberAttributes = {"screen_from"sv, "screen_to"sv, "coefficient_a"sv,
                                               "coefficient_b"sv};
constexpr std::array kModelIntegerAttributes = {"id"sv, "default_screen_id"sv, "default_image_screen_id"sv};
constexpr std::array kLensNumberAttributes = {"min_screen_inch"sv, "max_screen_inch"sv};

// Paths relative to a lens. checkLens picks the plausible limit from the start of the path, so a
// new path under projector_information/pi0 or image_circle/ gets that group's limit, and one
// elsewhere gets kMaxPlausibleNumber.
constexpr std::array kLensNumberElements = {
    "throw_distance_m/wide_slope"sv,    "throw_distance_m/wide_intercept"sv,
    "throw_distance_m/tale_slope"sv,    "throw_distance_m/tale_intercept"sv,
    "throw_distance_inch/wide_slope"sv, "throw_distance_inch/wide_intercept"sv,
    "throw_distance_inch/tale_slope"sv, "throw_distance_inch/tale_intercept"sv,
    "image_circle/vertical_max"sv,      "image_circle/vertical_min"sv,
    "image_circle/horizontal_max"sv,    "image_circle/horizontal_min"sv,
    "projector_information/pi01"sv,     "projector_information/pi01_inch_number"sv,
    "projector_information/pi02"sv,     "projector_information/pi03"sv,
    "projector_information/pi05"sv,     "projector_information/pi06"sv,
};

// The dimensions of the projector drawing that the result screen and the result list show for every
// lens; without one a figure reads 0 or stays empty.
constexpr std::array kShownDimensions = {
    "projector_information/pi01"sv, "projector_information/pi01_inch"sv,
    "projector_information/pi02"sv, "projector_information/pi02_inch"sv,
    "projector_information/pi03"sv, "projector_information/pi03_inch"sv,
    "projector_information/pi04"sv, "projector_information/pi05"sv,
    "projector_information/pi06"sv, "projector_information/pi06_inch"sv,
};

// Plausible figures. A value beyond these reads without error but cannot describe a real projector
// or room, and turns into texts of hundreds of digits or "Infinity" on the screens.
constexpr double kMaxDimensionMm = 10000;    // a cabinet dimension: 10 m
// 2000 inches times 0.0254 m is 50.8 m.
constexpr double kMaxScreenInch = 2000;      // a screen diagonal: about 50 m
constexpr double kMaxShiftPercent = 200;     // a lens shift limit, in percent of the image
constexpr double kMaxPlausibleNumber = 1e6;  // any other number of the catalogue

// The dimensions whose labels are placed by pos_x and pos_y.
constexpr std::array kPlacedDimensions = {
    "projector_information/pi01"sv,
    "projector_information/pi02"sv,
    "projector_information/pi03"sv,
    "projector_information/pi06"sv,
};

// Extension keys. Plain keys stand alone; the others follow an aspect text ("16:9_HW_A").
constexpr std::array kModelPlainKeys = {"HMIN"sv, "DMIN"sv, "HMAX"sv, "DMAX"sv, "BODY_H"sv};
// A suffix keeps its leading underscore because checkExtension cuts the key in front of its first
// underscore: "16:9_SCREEN_MIN" gives "16:9" and "_SCREEN_MIN".
constexpr std::array kModelScreenAspectSuffixes = {"_SCREEN_MIN"sv, "_SCREEN_MAX"sv};
constexpr std::array kModelImageAspectSuffixes = {
    "_H_FMIN_A_M"sv, "_H_FMIN_B_M"sv, "_H_FMIN_C_M"sv,    "_H_FMAX_A_M"sv,
    "_H_FMAX_B_M"sv, "_H_BMIN_A_M"sv, "_H_BMIN_B_M"sv,    "_H_BMAX_A_M"sv,
    "_H_BMAX_B_M"sv, "_H_BMAX_C_M"sv, "_H_LIMIT_MIN_D"sv, "_H_LIMIT_MAX_D"sv,
    "_HW_A"sv,       "_HW_B"sv,       "_H_A_M"sv,         "_H_B_M"sv,
};
constexpr std::array kLensPlainKeys = {"H_M_SLOPE"sv, "H_M_INTERCEPT"sv, "H_I_SLOPE"sv, "H_I_INTERCEPT"sv};
// Suffixes are compared whole, not by their ending, so "_MIN_A_M" and "_A_M" are separate entries
// and neither stands in for the other.
constexpr std::array kLensImageAspectSuffixes = {
    "_WIDE_SLOPE_M"sv,
    "_WIDE_INTERCEPT_M"sv,
    "_TALE_SLOPE_M"sv,
    "_TALE_INTERCEPT_M"sv,
    "_WIDE_SLOPE_INCH"sv,
    "_WIDE_INTERCEPT_INCH"sv,
    "_TALE_SLOPE_INCH"sv,
    "_TALE_INTERCEPT_INCH"sv,
    "_MIN_A_M"sv,
    "_MIN_B_M"sv,
    "_MAX_A_M"sv,
    "_MAX_B_M"sv,
    "_LIMIT_A_M"sv,
    "_LIMIT_B_M"sv,
    "_HW_A"sv,
    "_HW_B"sv,
    "_A_M"sv,
    "_B_M"sv,
};

// The array size is a template parameter so that tables of different lengths can share this
// search. The comparison is exact and respects case.
template <std::size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N>& set) {
    return std::find(set.begin(), set.end(), text) != set.end();
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// How a message names an entry: its model name or display, and its id when it has one.
std::string named(std::string_view kind, const Entry& entry) {
    // The kind doubles as a switch: exactly "screen entry" takes the name from display, any other
    // text takes it from model. Rewording that kind in checkScreens without changing it here would
    // make the messages look up the wrong element.
    std::string text =
        std::string(kind) + " " + inQuotes(entry.text(kind == "screen entry" ? "display" : "model"));
    if (entry.hasAttribute("id")) {
        text += " (id " + entry.attribute("id") + ")";
    }
    return text;
}

// Changes only the ASCII letters and does not depend on the locale. Bytes of multi-byte UTF-8
// characters lie outside A to Z and stay as they are.
std::string lowerCased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool isValidUtf8(std::string_view text) {
    // The index moves on by a whole sequence at a time, so at the top of the loop it stands on a
    // byte that must begin a character. A continuation byte found there fits none of the lead
    // ranges and fails the text.
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = 0;
        std::uint32_t code = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        }
        // Two-byte leads start at 0xC2 because 0xC0 and 0xC1 could only encode values below 0x80,
        // which have a one-byte form. Leads above 0xF4 would pass U+10FFFF.
        if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
            code = byte & 0x1Fu;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            code = byte & 0x0Fu;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            code = byte & 0x07u;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop below reads
        // its continuation bytes.
        if (i + static_cast<std::size_t>(length) > text.size()) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0u) != 0x80u) {
                return false;
            }
            // Each continuation byte adds six bits. For E2 82 AC the lead leaves 2, then 2 * 64 +
            // 2 = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
            code = (code << 6) | (next & 0x3Fu);
        }
        // Indexed by sequence length: the smallest code that needs that many bytes. E0 80 80
        // yields 0, below 0x800, and is refused as overlong; F4 90 80 80 yields 0x110000 and fails
        // the upper bound. The first two slots only pad the index.
        constexpr std::array<std::uint32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[static_cast<std::size_t>(length)] || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

struct AspectTerms {
    double width = 0;
    double height = 0;
};

// Two positive numbers around one ":", as the screen geometry needs them.
std::optional<AspectTerms> aspectTerms(std::string_view text) {
    // A second colon is refused as well as a missing one, so "16:9:1" and "16" both give no value.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view left = text.substr(0, colon);
    const std::string_view right = text.substr(colon + 1);
    // A side of only whitespace is refused before conversion, so the answer does not rest on what
    // toNumber makes of blank text. With the colon at the very end, the right side is an empty
    // view and counts as blank too.
    const auto blank = [](std::string_view piece) {
        return piece.find_first_not_of(" \t\r\n") == std::string_view::npos;
    };
    if (blank(left) || blank(right)) {
        return std::nullopt;
    }
    const AspectTerms terms{toNumber(left), toNumber(right)};
    // The finite test must stay beside the sign test: a NaN compares false with <= 0 and would
    // otherwise pass as a positive term.
    if (!std::isfinite(terms.width) || !std::isfinite(terms.height) || terms.width <= 0 ||
        terms.height <= 0) {
        return std::nullopt;
    }
    return terms;
}

// Collects the problems of one document.
class Checker {
  public:
    // Keeps a reference to the document, not a copy, so the document must outlive the checker. The
    // folder is the one the catalogue lies in and serves to find the drawings.
    Checker(const Document& document, std::filesystem::path catalogueFolder)
        : m_document(document), m_folder(std::move(catalogueFolder)) {}

    // Meant for a single call per checker: the collected list is moved out at the end.
    std::vector<Problem> run() {
        // Has to come before the checks below. checkScreens walks this list, and checkAspectChoice
        // and checkExtension search it; left empty, it would make valid screen ids and aspects
        // look unknown.
        m_screens = m_document.screens();
        const EntryList models = m_document.projectors();
        const Entry root = m_document.root();
        // An empty catalogue is reported at the root element, and the remaining checks still run
        // on whatever the document does hold.
        if (models.empty()) {
            report(root, "the catalogue holds no model entry (projector_info/projector)");
        }
        if (m_screens.empty()) {
            report(root, "the catalogue holds no screen entry (screen_info/screen)");
        }
        checkDoubledAttributes(root);
        checkScreens();
        for (const Entry& model : models) {
            checkModel(model);
        }
        // The checks find problems in their own order, not in document order. The stable sort
        // brings them into line order and keeps findings on the same line in the order they were
        // made.
        std::stable_sort(m_problems.begin(), m_problems.end(),
                         [](const Problem& a, const Problem& b) { return a.line < b.line; });
        return std::move(m_problems);
    }

  private:
    void report(const Entry& where, std::string message) {
        m_problems.push_back({where.line(), std::move(message)});
    }

    // A value the planner reads with the number conversion: present values must be finite numbers
    // no larger than the plausible limit of what they describe.
    void checkNumber(const Entry& where, const std::string& what, std::string_view text,
                     double limit = kMaxPlausibleNumber) {
        // NaN and infinity are sorted out first so that each gets its own message; an infinity
        // would also exceed the limit, and a NaN would slip past it. The magnitude is compared, so
        // with a limit of 200 both "250" and "-250" are reported while "200" passes.
        const double value = toNumber(text);
        if (std::isnan(value)) {
            report(where, what + " " + inQuotes(text) + " is not a number");
        } else if (std::isinf(value)) {
            report(where, what + " " + inQuotes(text) + " is out of range");
        } else if (std::abs(value) > limit) {
            report(where, what + " " + inQuotes(text) + " is beyond any plausible figure (at most " +
                              projector::sim::numberText(limit) + ")");
        }
    }

    // Two values that bound a range from below and above, when both are written.
    void checkOrder(const Entry& where, const std::string& who, std::string_view lowName,
                    std::string_view low, std::string_view highName, std::string_view high) {
        // Reports only what checkNumber cannot see. A bound that is empty or not finite is
        // skipped, equal bounds pass, and "300" to "100" is reported as inverted.
        const double a = toNumber(low);
        const double b = toNumber(high);
        if (!low.empty() && !high.empty() && std::isfinite(a) && std::isfinite(b) && a > b) {
            report(where, who + ": " + std::string(lowName) + " " + inQuotes(low) + " is above " +
                              std::string(highName) + " " + inQuotes(high) + ": the range is inverted");
        }
    }

    // A value the planner reads with the integer conversion, which wraps beyond 32 bits.
    void checkInteger(const Entry& where, const std::string& what, std::string_view text) {
        // The fraction is cut off before the range test, so "2147483647.9" still fits an int and
        // "2147483648" does not. A fraction by itself is not reported. An infinity stays infinite
        // through trunc and lands in the range message.
        const double value = toNumber(text);
        if (std::isnan(value)) {
            report(where, what + " " + inQuotes(text) + " is not a number");
        } else if (std::trunc(value) < std::numeric_limits<int>::min() ||
                   std::trunc(value) > std::numeric_limits<int>::max()) {
            report(where, what + " " + inQuotes(text) + " is out of range for an integer");
        }
    }

    void checkAspect(const Entry& owner, const std::string& who, std::string_view path) {
        // A missing or empty aspect is reported at the owner, as an absent element has no line to
        // point to; a malformed one is reported at the element itself.
        const Entry element = owner.child(path);
        const std::string text = element.text();
        if (!element || text.empty()) {
            report(owner, who + " has no aspect (" + std::string(path) + ")");
        } else if (!aspectTerms(text)) {
            report(element, who + ": aspect " + inQuotes(text) + " is not two positive numbers around \":\"");
        }
    }

    // The reader refuses doubled attributes on the entries it reads; anywhere else they are still a
    // fault of the document. Every text and attribute value must also be valid UTF-8: the screens
    // show names as UTF-8, and a broken sequence shows as replacement marks or cuts a name short.
    void checkDoubledAttributes(const Entry& root) {
        // Works on the raw nodes and not on Entry, so that elements which no other check reads are
        // covered too. The explicit stack keeps deep nesting off the call stack. It visits later
        // siblings first, which the sort in run puts right.
        std::vector<pugi::xml_node> pending{root.node()};
        while (!pending.empty()) {
            const pugi::xml_node node = pending.back();
            pending.pop_back();
            const int line = m_document.lineOf(node.offset_debug());
            // Starts empty for each element, so the same attribute name on two elements is no
            // clash. The views point into the parsed document's own text, which outlives this
            // walk.
            std::set<std::string_view> names;
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
                if (!isValidUtf8(a.value())) {
                    m_problems.push_back({line, "element " + std::string(node.name()) + ": attribute " +
                                                    std::string(a.name()) + " is not valid UTF-8"});
                }
                // insert fails from the second occurrence on, so an attribute written three times
                // gives two messages.
                if (!names.insert(a.name()).second) {
                    m_problems.push_back({m_document.lineOf(node.offset_debug()),
                                          "element " + std::string(node.name()) + " names attribute " +
                                              std::string(a.name()) + " twice"});
                }
            }
            // Only elements go on the stack. Plain text and CDATA are tested on the spot and
            // reported at the line of the element that holds them, once per broken piece; comments
            // are passed over.
            for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
                if (c.type() == pugi::node_element) {
                    pending.push_back(c);
                } else if ((c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) &&
                           !isValidUtf8(c.value())) {
                    m_problems.push_back(
                        {line, "element " + std::string(node.name()) + ": its text is not valid UTF-8"});
                }
            }
        }
    }

    void checkScreens() {
        // Maps an id, as written, to the line where it first appears. The comparison is by text,
        // as in the list lookup of checkAspectChoice, whereas checkLens compares lens ids as
        // integers.
        std::map<std::string, int, std::less<>> firstLine;
        for (const Entry& screen : m_screens) {
            const std::string id = screen.attribute("id");
            const std::string who = named("screen entry", screen);
            if (!screen.hasAttribute("id")) {
                report(screen, who + " has no id");
            } else {
                checkInteger(screen, who + ": id", id);
                // emplace leaves an existing entry alone, so a third screen with the same id also
                // refers back to the first one's line.
                const auto [it, fresh] = firstLine.emplace(id, screen.line());
                if (!fresh) {
                    report(screen, "duplicate screen id " + inQuotes(id) + " (first at line " +
                                       std::to_string(it->second) + ")");
                }
            }
            // An absent flag passes without a message; only a written value other than "1" or "0"
            // is reported. A "true" is such a value, and checkAspectChoice accepts nothing but "1"
            // for a listed screen.
            for (const std::string_view flag : {"enable_screen"sv, "enable_image"sv}) {
                const std::string value = screen.attribute(flag);
                if (screen.hasAttribute(flag) && value != "1" && value != "0") {
                    report(screen, who + ": " + std::string(flag) + " " + inQuotes(value) +
                                       " is neither \"1\" nor \"0\" and reads as not enabled");
                }
            }
            checkAspect(screen, who, "aspect");
            for (const Entry& projectId : screen.children("enable_projector/project_id")) {
                checkInteger(projectId, who + ": project_id", projectId.text());
            }
        }
    }

    // Checks one model from its own attributes down to its lenses. The name built here opens the
    // messages about the model and, passed on to checkLens, those about its lenses.
    void checkModel(const Entry& model) {
        const std::string who = named("model", model);
        if (model.text("model").empty()) {
            report(model,
                   who + " has no name (model): the planner shows it as " + inQuotes(shownName(model)));
        }

        for (const std::string_view flag : kRequiredModelFlags) {
            if (!model.hasAttribute(flag)) {
                report(model, who + " lacks the required attribute " + std::string(flag));
                // A missing flag gets one message; without this step its value would be judged as
                // well.
                continue;
            }
            // Letter case does not matter for these flags: "TRUE" passes, "yes" is reported.
            const std::string lower = lowerCased(model.attribute(flag));
            if (lower != "true" && lower != "false") {
                report(model, who + ": " + std::string(flag) + " " + inQuotes(model.attribute(flag)) +
                                  " is neither true nor false and reads as false");
            }
        }
        checkExactFlag(model, who, "enable_projection_sim");

        const std::string type = model.attribute("type");
        if (!model.hasAttribute("type")) {
            // Compared as numbers, so another spelling of 1 or 2 passes. Text that is no number
            // becomes NaN, which differs from both and is reported here.
            report(model, who + " has no type and is in neither model list");
        } else if (toNumber(type) != 1 && toNumber(type) != 2) {
            report(model, who + ": type " + inQuotes(type) + " is neither 1 (floor) nor 2 (ceiling)");
        }
        const std::string series = model.attribute("model_type");
        if (!isOneOf(series, kSeries)) {
            report(model, who + ": model_type " + inQuotes(series) + " is none of the series");
        }
        const std::string variant = model.attribute("valiation_flag");
        // Optional, but when written it must be a single digit: "6" passes, while "7", "06" and an
        // empty value are reported. The length is tested first, so the character tests only see a
        // one-character text.
        if (model.hasAttribute("valiation_flag") &&
            (variant.size() != 1 || variant[0] < '0' || variant[0] > '6')) {
            report(model, who + ": valiation_flag " + inQuotes(variant) + " is none of \"0\" to \"6\"");
        }
        for (const std::string_view name : kModelIntegerAttributes) {
            checkInteger(model, who + ": " + std::string(name), model.attribute(name));
        }
        for (const std::string_view name : kModelNumberAttributes) {
            // The two screen bounds are diagonals and get the tighter inch limit; the coefficients
            // have only the general one.
            const bool size = name == "screen_from"sv || name == "screen_to"sv;
            checkNumber(model, who + ": " + std::string(name), model.attribute(name),
                        size ? kMaxScreenInch : kMaxPlausibleNumber);
        }
        checkOrder(model, who, "screen_from", model.attribute("screen_from"), "screen_to",
                   model.attribute("screen_to"));

        checkAspectChoice(model, who, "screen");
        checkAspectChoice(model, who, "image");
        checkAspect(model, who, "panel_aspect/aspect");
        checkDrawing(model, who, "top");
        checkDrawing(model, who, "front");
        checkExtension(model, who, kModelPlainKeys, kModelImageAspectSuffixes, /*screenSuffixes=*/true);

        // Created anew for each model, so two models may use the same lens id; only a repeat
        // inside one model counts as a duplicate.
        std::map<std::string, int, std::less<>> lensLines;
        const EntryList lenses = model.children("lens_info/lens");
        for (const Entry& lens : lenses) {
            checkLens(lens, who, lensLines);
        }
        // The empty case has to be tested first, because back() on an empty list is undefined.
        if (lenses.empty()) {
            report(model, who + " has no lens (lens_info/lens): its lens tables stay empty and its way ends");
        } else if (lenses.back().text("projector_information/whd").empty()) {
            // The last lens decides the cabinet size the result screen shows.
            report(lenses.back(), who +
                                      ": its last lens has no projector_information/whd, so the cabinet "
                                      "size shows empty");
        }
    }

    // The aspects a model offers for a kind: its id list must name enabled screen entries, and the
    // preselected one must be among what it offers.
    void checkAspectChoice(const Entry& model, const std::string& who, const std::string& kind) {
        // The kind selects the three attribute names used below, and anything other than "screen"
        // is treated as "image". For a screen these are screen_id, default_screen_id and
        // enable_screen.
        const std::string listName = kind == "screen" ? "screen_id" : "image_screen_id";
        const std::string defaultName = kind == "screen" ? "default_screen_id" : "default_image_screen_id";
        const std::string enableName = kind == "screen" ? "enable_screen" : "enable_image";
        const std::string idList = model.attribute(listName);
        EntryList offered;
        // Without an id list the offer comes from the screens and the model's id. With a list, the
        // pieces are checked one by one first, so that a wrong piece is named in a message, and
        // the offer is then built from the whole list.
        if (idList.empty()) {
            offered = getAspectXML(m_screens, kind, model.id());
        } else {
            std::size_t start = 0;
            while (true) {
                const std::size_t comma = idList.find(',', start);
                // When no comma follows, the count is npos and substr takes the rest. "3,5" gives
                // "3" and "5"; "3," also gives a final empty piece, which is looked up like the
                // others. Pieces are not trimmed, so "3, 5" searches for " 5".
                const std::string piece =
                    idList.substr(start, comma == std::string::npos ? comma : comma - start);
                // Finds the first screen entry whose id has exactly this text.
                const auto named = std::find_if(m_screens.begin(), m_screens.end(),
                                                [&](const Entry& s) { return s.attribute("id") == piece; });
                if (named == m_screens.end()) {
                    report(model,
                           who + ": " + listName + " piece " + inQuotes(piece) + " names no screen entry");
                } else if (named->attribute(enableName) != "1") {
                    report(model, who + ": " + listName + " piece " + inQuotes(piece) +
                                      " names a screen entry whose " + enableName + " is not \"1\"");
                }
                if (comma == std::string::npos) {
                    break;
                }
                start = comma + 1;
            }
            offered = getAspectXML4List(m_screens, kind, idList);
        }
        // Stops here because a preselected id cannot be found in an empty offer, and a second
        // message would only repeat the first fault.
        if (offered.empty()) {
            report(model, who + " is offered no " + kind + " aspect");
            return;
        }
        // The preselected id is matched as an integer, unlike the pieces of the list above, which
        // are matched as text.
        const int wanted = toInteger(model.attribute(defaultName));
        if (findById(offered, wanted) == nullptr) {
            report(model, who + ": " + defaultName + " " + inQuotes(model.attribute(defaultName)) +
                              " is none of its " + kind + " aspects");
        }
    }

    void checkDrawing(const Entry& model, const std::string& who, const std::string& kind) {
        const std::string path = "image/" + kind;
        const std::string name = model.text(path);
        // Points the message at the drawing's element when there is one, and otherwise at the
        // model.
        const Entry where = model.child(path) ? model.child(path) : model;
        if (name.empty()) {
            report(where, who + " has no " + kind + " drawing (" + path + ")");
            return;
        }
        // Has to come before the path is built: a name refused here never reaches the file system.
        if (!isPlainFileName(name)) {
            report(where, who + ": " + kind + " drawing " + inQuotes(name) + " is not a plain file name");
            return;
        }
        std::error_code error;
        // The images folder is a sibling of the catalogue's folder. For a catalogue in data/xml
        // and a front drawing a.png this is data/xml/../images/front/a.png.
        const std::filesystem::path file = m_folder / ".." / "images" / kind / name;
        // The error_code overload reports a failure through its result and does not throw, so one
        // unreachable drawing cannot end the whole check.
        const std::filesystem::file_status status = std::filesystem::status(file, error);
        if (!std::filesystem::exists(status)) {
            report(where, who + ": " + kind + " drawing " + inQuotes("images/" + kind + "/" + name) +
                              " does not exist");
        } else if (!std::filesystem::is_regular_file(status)) {
            // Tested before the size, since file_size gives a meaningful figure only for a regular
            // file. If the size cannot be read, the limit check is left out without a message.
            report(where, who + ": " + kind + " drawing " + inQuotes("images/" + kind + "/" + name) +
                              " is not a regular file");
        } else if (const auto size = std::filesystem::file_size(file, error);
                   !error && size > static_cast<std::uintmax_t>(kDrawingFileLimitBytes)) {
            report(where, who + ": " + kind + " drawing " + inQuotes("images/" + kind + "/" + name) +
                              " is larger than the " +
                              std::to_string(kDrawingFileLimitBytes / (1024 * 1024)) +
                              " MB the planner reads");
        }
    }

    // Reports a value that counts as true when case is ignored but not when it is compared
    // exactly, such as "True". Other values give no message here.
    void checkExactFlag(const Entry& entry, const std::string& who, std::string_view name) {
        const std::string value = entry.attribute(name);
        if (!flagExact(value) && flagAnyCase(value)) {
            report(entry, who + ": " + std::string(name) + " " + inQuotes(value) +
                              " reads as false: only exactly \"true\" counts");
        }
    }

    template <std::size_t P, std::size_t S>
    void checkExtension(const Entry& entry, const std::string& who,
                        const std::array<std::string_view, P>& plainKeys,
                        const std::array<std::string_view, S>& imageSuffixes, bool screenSuffixes) {
        // Serves models and lenses alike; the caller passes the keys that are valid for its kind
        // of entry. An absent or empty extension is fine.
        const std::string text = entry.attribute("extension");
        if (text.empty()) {
            return;
        }
        for (const auto& [key, value] : projector::sim::parseExtensionList(text)) {
            if (key.empty()) {
                report(entry, who + ": extension has an empty item");
                continue;
            }
            // A key without a value is reported, and the key itself is still examined below, so
            // one item can give two messages.
            if (!value) {
                report(entry, who + ": extension key " + inQuotes(key) + " has no value (no \"=\")");
            } else {
                checkNumber(entry, who + ": extension " + inQuotes(key), *value);
            }
            // Plain keys must be settled before the split: "H_M_SLOPE" holds underscores itself
            // and would otherwise be cut into "H" and "_M_SLOPE" and reported as unknown.
            if (isOneOf(std::string_view(key), plainKeys)) {
                continue;
            }
            // Splits in front of the first underscore: "16:9_HW_A" gives the prefix "16:9" and the
            // suffix "_HW_A". Without an underscore the suffix is empty, matches no table, and the
            // key is reported as unknown.
            const std::size_t underscore = key.find('_');
            const std::string_view prefix = std::string_view(key).substr(0, underscore);
            const std::string_view suffix = underscore == std::string::npos
                                                ? std::string_view()
                                                : std::string_view(key).substr(underscore);
            const bool imageKey = isOneOf(suffix, imageSuffixes);
            // The screen suffixes are valid on models only; checkLens passes false, so on a lens
            // such a key is unknown.
            const bool screenKey = screenSuffixes && isOneOf(suffix, kModelScreenAspectSuffixes);
            if (!imageKey && !screenKey) {
                report(entry, who + ": unknown extension key " + inQuotes(key));
                continue;
            }
            const std::optional<AspectTerms> terms = aspectTerms(prefix);
            if (!terms) {
                report(entry, who + ": extension key " + inQuotes(key) + " does not start with an aspect");
            } else if (imageKey) {
                // The planner writes the image aspect from its two numbers, so only that spelling matches.
                const std::string written = projector::sim::numberText(terms->width) + ":" +
                                            projector::sim::numberText(terms->height);
                // A prefix can hold the right numbers and still be reported, because the
                // comparison is between texts: a space or a needless decimal is enough to make it
                // differ.
                if (written != prefix) {
                    report(entry, who + ": extension key " + inQuotes(key) +
                                      " never matches: the image aspect is written " + inQuotes(written));
                }
            } else {
                // Screen keys are held against the aspect text as the screen entries write it,
                // with no conversion to numbers. Whether the screen is enabled plays no part.
                const bool named = std::any_of(m_screens.begin(), m_screens.end(),
                                               [&](const Entry& s) { return s.text("aspect") == prefix; });
                if (!named) {
                    report(entry,
                           who + ": extension key " + inQuotes(key) + " names no screen entry's aspect");
                }
            }
        }
    }

    // Takes the finished name of the model as text, and the map that checkModel keeps across all
    // lenses of that model.
    void checkLens(const Entry& lens, const std::string& model,
                   std::map<std::string, int, std::less<>>& lensLines) {
        const std::string who = model + ", " + named("lens", lens);
        if (lens.text("model").empty()) {
            report(lens, who + " has no name (model): the planner shows it as " + inQuotes(shownName(lens)));
        }
        if (!lens.hasAttribute("id")) {
            report(lens, who + " has no id");
        } else {
            checkInteger(lens, who + ": id", lens.attribute("id"));
        }
        // The projector keeps its lenses by integer id, so "1" and "1.0" are the same lens.
        const std::string key = std::to_string(lens.id());
        // The first lens with an id keeps its line in the map, and later repeats refer back to it.
        const auto [it, fresh] = lensLines.emplace(key, lens.line());
        if (!fresh) {
            report(lens, who + ": duplicate lens id " + key + " within the model (first at line " +
                             std::to_string(it->second) + ")");
        }
        for (const std::string_view flag : kExactLensFlags) {
            checkExactFlag(lens, who, flag);
        }
        for (const std::string_view name : kLensNumberAttributes) {
            checkNumber(lens, who + ": " + std::string(name), lens.attribute(name), kMaxScreenInch);
        }
        checkOrder(lens, who, "min_screen_inch", lens.attribute("min_screen_inch"), "max_screen_inch",
                   lens.attribute("max_screen_inch"));
        for (const std::string_view path : kLensNumberElements) {
            if (const Entry element = lens.child(path)) {
                // The start of the path decides what the figure describes. "250" is too much for
                // image_circle/vertical_max, whose limit is 200 percent, but passes as a projector
                // dimension in millimetres or as a throw distance slope.
                const double limit = path.starts_with("projector_information/pi0"sv) ? kMaxDimensionMm
                                     : path.starts_with("image_circle/"sv)           ? kMaxShiftPercent
                                                                                     : kMaxPlausibleNumber;
                checkNumber(element, who + ": " + std::string(path), element.text(), limit);
            }
        }
        // Gathers the missing dimensions into one message per lens and drops the part before the
        // slash, as in "pi01_inch, pi04".
        std::string missing;
        for (const std::string_view path : kShownDimensions) {
            if (lens.text(path).empty()) {
                missing += (missing.empty() ? "" : ", ") + std::string(path.substr(path.find('/') + 1));
            }
        }
        if (!missing.empty()) {
            report(lens, who + " has no projector_information " + missing +
                             ": the result screen and list show 0 or nothing there");
        }
        for (const std::string_view path : kPlacedDimensions) {
            // An absent element is skipped, since the four placed dimensions also stand in
            // kShownDimensions and the loop above has already reported it.
            if (const Entry element = lens.child(path)) {
                checkInteger(element, who + ": " + std::string(path) + " pos_x", element.attribute("pos_x"));
                checkInteger(element, who + ": " + std::string(path) + " pos_y", element.attribute("pos_y"));
            }
        }
        checkExtension(lens, who, kLensPlainKeys, kLensImageAspectSuffixes, /*screenSuffixes=*/false);
    }

    const Document& m_document;
    std::filesystem::path m_folder;
    // Filled at the start of run and only read after that.
    EntryList m_screens;
    std::vector<Problem> m_problems;
};

}  // namespace

// Uses a new checker for each call, so no findings or screens carry over from one document to the
// next.
std::vector<Problem> checkDocument(const Document& document, const std::filesystem::path& catalogueFolder) {
    return Checker(document, catalogueFolder).run();
}

std::vector<Problem> checkCatalogue(const std::string& path, const DocumentCheck& further) {
    // Only a regular file is read, and only up to kMaxCatalogueBytes: a pipe would hold the check
    // until a writer comes, and a device such as /dev/zero never ends.
    std::error_code error;
    // For a path that does not exist neither return below is taken and the size test is skipped on
    // error, so Document::load is left to fail and supply the message.
    const auto status = std::filesystem::status(path, error);
    if (!error && std::filesystem::is_directory(status)) {
        return {{0, "cannot be read: is a directory", true}};
    }
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return {{0, "cannot be read: is not a regular file", true}};
    }
    if (const auto size = std::filesystem::file_size(path, error);
        !error && size > static_cast<std::uintmax_t>(kMaxCatalogueBytes)) {
        // The shift by 20 turns bytes into whole MiB for the message.
        return {{0,
                 "cannot be read: larger than " + std::to_string(kMaxCatalogueBytes >> 20) +
                     " MiB, far more than a catalogue holds",
                 true}};
    }
    const LoadResult loaded = Document::load(path);
    if (!loaded.ok()) {
        // A parse error always has an offset; its line is 0 only for a document converted from
        // another encoding, which is still a document that was read.
        if (loaded.offset < 0) {
            // A negative offset means that no text was parsed. The finding is marked unreadable,
            // which runCatalogueCheck turns into return code 2; the two cases below concern a
            // document that was read and give 1.
            return {{0, "cannot be read: " + loaded.message, true}};
        }
        if (loaded.beyondBounds) {
            return {{loaded.line, "refused by the planner: " + loaded.message + " (at most " +
                                      std::to_string(kMaxNameCharacters) + " characters in a name, " +
                                      std::to_string(kMaxEntryAttributes) + " attributes on an entry)"}};
        }
        return {{loaded.line, "not well-formed: " + loaded.message}};
    }
    // A bare file name has an empty parent path, so "." stands for the working directory as the
    // catalogue's folder.
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::vector<Problem> problems = checkDocument(*loaded.document, folder);
    // The further check is optional. Without it the list can be returned at once, as checkDocument
    // has already sorted it.
    if (!further) {
        return problems;
    }
    std::vector<Problem> walked = further(*loaded.document);
    problems.insert(problems.end(), std::make_move_iterator(walked.begin()),
                    std::make_move_iterator(walked.end()));
    // Both lists are merged into one line order. Since the sort is stable, the findings of
    // checkDocument come before those of the further check on the same line.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return problems;
}

// Returns 0 when nothing was found, 1 when there are problems and 2 when the catalogue could not
// be read, so a calling script can tell a faulty catalogue from an unreadable one.
int runCatalogueCheck(const std::string& path, std::ostream& out, const DocumentCheck& further) {
    const std::vector<Problem> problems = checkCatalogue(path, further);
    for (const Problem& problem : problems) {
        if (problem.unreadable) {
            // An unreadable file has no line to name, so the message follows the path directly;
            // other findings print as path:line: message.
            out << path << ": " << problem.message << '\n';
            return 2;
        }
        out << path << ':' << problem.line << ": " << problem.message << '\n';
    }
    return problems.empty() ? 0 : 1;
}

}  // namespace projector::catalogue
