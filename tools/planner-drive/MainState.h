#pragma once

#include "JsonValue.h"

namespace projector {
class Main;
}

namespace projector::drive {

// The application state as the driver's state report shows it: every field of Main under its own
// name, texts as strings, numbers as numbers (not-a-number as "NaN"), an entry as its id (null when
// none), an entry list as the list of ids, a picture as its size (null when none), the catalogue
// document as whether one is held.
JsonValue mainState(const Main& main);

}  // namespace projector::drive
