#pragma once

class QAccessibleInterface;
class QObject;

namespace projector::shell {

// The accessible side of the planner's tables, for the accessibility factory (Accessible.cpp):
// the two lens tables (projection distance, fixed position) and the result list, read as tables
// with rows, columns and column headings that name their unit, each row headed by its lens or
// caption, the cells in the order they are seen. Null for any other object.
QAccessibleInterface* tableAccessible(QObject* object);

}  // namespace projector::shell
