#pragma once

namespace projector::shell {

// Makes the planner's painted widgets readable by assistive technology: drawn buttons as buttons,
// or as checkable choices with their checked state; pickers as lists whose rows are list items with
// their selected state; the size slider as a slider with its value and limits; lens table rows with
// their usable or "NA" state as value. Qt's own widgets (labels, inputs, the agreement text) keep
// Qt's interfaces. Safe to call more than once.
void installAccessibility();

}  // namespace projector::shell
