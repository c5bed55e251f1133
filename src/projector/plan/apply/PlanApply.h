#pragma once

#include <QStringList>

#include "projector/plan/file/PlanFile.h"

namespace projector {
class Main;
}

namespace projector::plan {

// What applying a plan came to: what the plan names that the catalogue does not have (empty when
// the whole plan was reached), and whether Main shows the result screen.
struct ApplyResult {
    QStringList problems;
    bool reachedResult = false;
};

// Applies the plan's choices through Main's operations as a person's walk would, and returns once
// Main shows the furthest process the plan reaches (catalogue read and drawing loads completed).
// The walk starts on "Select How To Use"; each screen on the way is entered through Main, so a
// shell following Main shows the screens as they are reached. No widget is involved.
ApplyResult applyPlan(Main& main, const Plan& plan);

}  // namespace projector::plan
