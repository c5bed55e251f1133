#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "CatalogueCheck.h"

namespace projector::catalogue::test {

// The checker's fixtures below tests/data/catalogue/check/xml/.
inline const std::string kCheckFixtures = PLANNER_TEST_DATA_DIR "/catalogue/check/xml/";

struct Expected {
    int line;
    std::string text;
};

// The problems a fixture expects, written on the line they belong to as <!-- expect: TEXT -->.
inline std::vector<Expected> expectationsOf(const std::string& path) {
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

inline std::string describe(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& p : problems) {
        text += "  " + std::to_string(p.line) + ": " + p.message + "\n";
    }
    return text;
}

// Every problem the fixture expects is among the problems, on its line, and nothing else is.
inline void expectExactlyTheListedProblems(const std::string& name, std::vector<Problem> unmatched) {
    for (const Expected& e : expectationsOf(kCheckFixtures + name)) {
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

}  // namespace projector::catalogue::test
