#pragma once

#include <map>
#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

namespace projector::testing {

// A model of the shipped catalogue as the wizard offers it.
struct ShippedModel {
    int id = 0;
    bool ceiling = false;
    std::string series;
    int index = 0;  // its row in the model picker of its series and installation
};

// Test names and messages name a model by its id.
inline void PrintTo(const ShippedModel& model, std::ostream* os) {
    *os << model.id;
}

// Every model of the shipped catalogue, in catalogue order; the pickers list a series' models per
// installation in that order (type 2 ceiling, type 1 floor).
inline std::vector<ShippedModel> shippedModels() {
    pugi::xml_document doc;
    std::vector<ShippedModel> out;
    if (!doc.load_file(PLANNER_SOURCE_DIR "/data/xml/projector.xml")) {
        return out;
    }
    std::map<std::pair<std::string, bool>, int> rows;
    for (auto m : doc.child("catalogue").child("projector_info").children("projector")) {
        ShippedModel s;
        s.id = m.attribute("id").as_int();
        s.ceiling = std::string(m.attribute("type").value()) == "2";
        s.series = m.attribute("model_type").value();
        s.index = rows[{s.series, s.ceiling}]++;
        out.push_back(s);
    }
    return out;
}

}  // namespace projector::testing
