#pragma once

#include <QStringList>

class QWidget;

namespace projector::drive {

// The accessible tree under root as assistive technology reads it, one line per shown element,
// indented two blanks per level: its role, its name in double quotes, its states in brackets and
// its value after "=" (`radiobutton "feet" [checkable]`, `listitem "16:9" [selectable, selected]`,
// `slider "Screen diagonal in inches" = 120`). Elements without a name that only group others (plain
// containers) are left out and their children stand in their place.
QStringList accessibleTree(QWidget* root);

}  // namespace projector::drive
