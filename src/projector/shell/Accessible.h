#pragma once

namespace projector::shell {

// Makes the planner's painted widgets readable by assistive technology: drawn buttons as buttons,
// or as checkable choices with their checked state; pickers as lists whose rows are list items with
// their selected state; the size slider as a slider with its value and limits; the lens tables and
// the result list as tables with their headings (AccessibleTables.h); the painted captions, the
// shift envelope's texts and the size read-out as texts; the window and its screens with their
// parts in reading order. Qt's own widgets (labels, inputs, the agreement text) keep Qt's
// interfaces. Safe to call more than once; widgets made before the first call keep Qt's.
void installAccessibility();

}  // namespace projector::shell
