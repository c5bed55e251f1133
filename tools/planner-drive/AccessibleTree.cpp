#include "AccessibleTree.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QWidget>

namespace projector::drive {

namespace {

constexpr qsizetype valueChars = 60;  // the most characters of a value printed

// valueToKey gives null for a role the enum does not name, which is then printed as its number.
QString roleName(QAccessible::Role role) {
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key != nullptr ? QString::fromLatin1(key).toLower() : QString::number(role);
}

// The blank before the bracket belongs to the result, so an element without any of these states
// adds nothing to its line.
QString statesOf(const QAccessible::State& s) {
    QStringList words;
    const std::pair<bool, const char*> flags[] = {
        {static_cast<bool>(s.disabled), "disabled"},     {static_cast<bool>(s.focused), "focused"},
        {static_cast<bool>(s.checkable), "checkable"},   {static_cast<bool>(s.checked), "checked"},
        {static_cast<bool>(s.selectable), "selectable"}, {static_cast<bool>(s.selected), "selected"},
        {static_cast<bool>(s.readOnly), "read-only"},
    };
    for (const auto& [set, word] : flags) {
        if (set) {
            words.append(QString::fromLatin1(word));
        }
    }
    return words.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(words.join(QStringLiteral(", ")));
}

// A container with a name is not skipped, since the name is something a user would hear.
bool onlyGroups(QAccessibleInterface* node) {
    const QAccessible::Role role = node->role();
    return node->text(QAccessible::Name).isEmpty() &&
           (role == QAccessible::Client || role == QAccessible::Grouping || role == QAccessible::Pane ||
            role == QAccessible::Window || role == QAccessible::NoRole);
}

void walk(QAccessibleInterface* node, int depth, QStringList& lines) {
    if (node == nullptr || !node->isValid() || node->state().invisible) {
        return;
    }
    int childDepth = depth;
    if (!onlyGroups(node)) {
        QString line = QString(depth * 2, QLatin1Char(' ')) + roleName(node->role());
        line += QStringLiteral(" \"%1\"").arg(node->text(QAccessible::Name).simplified());
        line += statesOf(node->state());
        // A long text (the agreement) is read in full by a screen reader; one line of it is enough here.
        QString value = node->text(QAccessible::Value).simplified();
        if (value.size() > valueChars) {
            value = value.left(valueChars) + QStringLiteral("...");
        }
        if (!value.isEmpty()) {
            line += QStringLiteral(" = ") + value;
        }
        lines.append(line);
        childDepth = depth + 1;
        // What a screen reader says after the name (why a choice is not offered, what a look means,
        // a cell's column) stands on a line of its own, so the element's line reads the same with
        // or without it.
        const QString description = node->text(QAccessible::Description).simplified();
        if (!description.isEmpty()) {
            lines.append(QString(childDepth * 2, QLatin1Char(' ')) +
                         QStringLiteral("description \"%1\"").arg(description));
        }
    }
    for (int i = 0; i < node->childCount(); ++i) {
        walk(node->child(i), childDepth, lines);
    }
}

}  // namespace

QStringList accessibleTree(QWidget* root) {
    QStringList lines;
    walk(QAccessible::queryAccessibleInterface(root), 0, lines);
    return lines;
}

}  // namespace projector::drive
