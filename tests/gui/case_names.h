#pragma once

#include <algorithm>
#include <string>

namespace projector::testing {

// A table case's name as GoogleTest takes it into a test name: dashes become underscores.
inline std::string caseName(std::string name) {
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// The name generator for a parameterised test whose cases carry a `name`.
struct CaseNameOf {
    template <class Info>
    std::string operator()(const Info& info) const {
        return caseName(info.param.name);
    }
};

}  // namespace projector::testing
