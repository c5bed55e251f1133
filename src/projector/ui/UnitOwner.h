#pragma once

#include <string>

namespace projector::ui {

// A screen that carries a unit selector. The selector tells it the new unit code ("I", "M", "F")
// after Main has stored the code and rebuilt the model with it; the screen then shows its values
// anew.
class UnitOwner {
  public:
    virtual ~UnitOwner() = default;
    virtual void setSelectedUnit(const std::string& code) = 0;
};

}  // namespace projector::ui
