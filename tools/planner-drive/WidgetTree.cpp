/*
 * Walks Qt widget trees breadth-first, either to resolve a slash-joined path of object names to
 * one widget or to gather the texts and states of the visible parts under such paths. Both walks
 * share the child listing and the same order, and nothing is kept between calls.
 */
#include "WidgetTree.h"

#include <QQueue>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace projector::drive {

namespace {

QList<QWidget*> childWidgets(const QWidget* parent) {
    QList<QWidget*> out;
    for (QObject* child : parent->children()) {
        if (child->isWidgetType()) {
            out.append(static_cast<QWidget*>(child));
        }
    }
    return out;
}

// The first visible match ends the walk, while a hidden match is only remembered, so a hidden
// result comes back after the whole subtree has been searched.
QWidget* findDescendant(QWidget* from, const QString& name) {
    QWidget* firstHidden = nullptr;
    QQueue<QWidget*> queue;
    queue.append(childWidgets(from));
    while (!queue.isEmpty()) {
        QWidget* w = queue.dequeue();
        if (w->objectName() == name) {
            if (w->isVisible()) {
                return w;
            }
            if (firstHidden == nullptr) {
                firstHidden = w;
            }
        }
        queue.append(childWidgets(w));
    }
    return firstHidden;
}

// A property read as text only when the widget really has one of that name.
bool textProperty(const QWidget* w, const char* name, QString* value) {
    // An unknown property name yields an invalid QVariant, which leaves value untouched.
    const QVariant v = w->property(name);
    if (!v.isValid() || !v.canConvert<QString>()) {
        return false;
    }
    *value = v.toString();
    return true;
}

}  // namespace

QWidget* findPart(QWidget* root, const QString& path) {
    if (root == nullptr || path.isEmpty()) {
        return nullptr;
    }
    QWidget* current = root;
    for (const QString& segment : path.split(QLatin1Char('/'))) {
        // A leading, trailing or doubled slash gives an empty segment, which would otherwise match
        // the first unnamed widget.
        if (segment.isEmpty()) {
            return nullptr;
        }
        current = findDescendant(current, segment);
        if (current == nullptr) {
            return nullptr;
        }
    }
    return current;
}

void collectParts(QWidget* root, const QWidget* skip, PartValues& into) {
    if (root == nullptr) {
        return;
    }
    // Breadth-first, like the look-up, so that of two parts with one path the one found is the
    // one reported.
    QQueue<std::pair<QWidget*, QString>> queue;
    for (QWidget* child : childWidgets(root)) {
        queue.enqueue({child, QString()});
    }
    while (!queue.isEmpty()) {
        auto [w, prefix] = queue.dequeue();
        if (w == skip || !w->isVisible()) {
            continue;  // a hidden part hides everything below it
        }
        QString path = prefix;
        // An unnamed widget adds nothing to the path but hands its prefix on: "b" inside an
        // unnamed box inside "a" gets the key "a/b".
        if (!w->objectName().isEmpty()) {
            path = prefix.isEmpty() ? w->objectName() : prefix + QLatin1Char('/') + w->objectName();
            QString value;
            if (textProperty(w, "text", &value)) {
                // try_emplace keeps an existing key, so the first part met wins.
                into.fields.try_emplace(path, value);
            }
            if (textProperty(w, "state", &value)) {
                into.states.try_emplace(path, value);
            }
        }
        for (QWidget* child : childWidgets(w)) {
            queue.enqueue({child, path});
        }
    }
}

}  // namespace projector::drive
