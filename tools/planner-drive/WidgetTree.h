#pragma once

#include <QString>
#include <QWidget>
#include <map>

namespace projector::drive {

// The texts and states of the named parts shown, keyed by their path of object names.
struct PartValues {
    std::map<QString, QString> fields;  // Qt property "text"
    std::map<QString, QString> states;  // Qt property "state"
};

// Finds a part by a path of object names joined by "/" below root (root itself does not count).
// Each segment matches a descendant of the part found so far, not only a direct child: the first
// in breadth-first order with that name, visible parts before hidden ones. nullptr when a segment
// has no match.
QWidget* findPart(QWidget* root, const QString& path);

// Adds every visible named part below root that has a "text" or "state" property, keyed by the
// names of its named ancestors below root and its own. The subtree of skip is left out, and a key
// already present is kept (so the view's parts win over the shell's).
void collectParts(QWidget* root, const QWidget* skip, PartValues& into);

}  // namespace projector::drive
