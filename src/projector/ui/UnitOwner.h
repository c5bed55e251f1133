#pragma once

#include <string>

namespace projector::ui {

// A screen that carries a unit selector. The selector tells it the new unit code ("I", "M", "F")
// after writing the code to Main; the screen then recomputes and redisplays its values.
class UnitOwner {
  public:
    virtual ~UnitOwner() = default;
    virtual void setSelectedUnit(const std::string& code) = 0;
};

}  // namespace projector::ui
