#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest/QTest>
#include <memory>
#include <string>

#include "Main.h"
#include "wizard_setup.h"

namespace projector::testing {

// Main over the small catalogue of the distance and shift range screens (tests/data/gui/distance),
// prepared as the basic data screens leave it: the catalogue read, one model set up, a 16:9 screen of
// the given size with a 16:9 image handed to the projector.
struct DistanceFixture {
    DistanceFixture() : main(QStringLiteral(PLANNER_TEST_DATA_DIR "/gui/distance")) {}
    ~DistanceFixture() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Ceiling index: 0 C-Three, 1 C-Seven, 2 C-Eight, 3 C-Nine, 4 C-Equal, 5 C-Spyder (variant 1),
    // 6 C-Empty, 7 C-NoShift, 8 C-Two (variant 2), 9 C-Six, 10 C-Five. Floor index: 0 F-Three,
    // 1 F-Spyder.
    bool setUpModel(const std::string& howToUse, int index, double screenSize = 120) {
        return setUpWizardModel(main, howToUse, "ZRN-10 Series", index, screenSize);
    }

    template <class Screen>
    std::unique_ptr<Screen> open(const std::string& process) {
        return openScreen<Screen>(main, process);
    }

    Main main;
};

// The part at a "/" path of object names below root ("table/3/distance"), or null.
template <class T = QWidget>
T* part(const QWidget* root, const QString& path) {
    const QObject* at = root;
    for (const QString& name : path.split(QLatin1Char('/'))) {
        at = at ? at->findChild<QObject*>(name) : nullptr;
    }
    return qobject_cast<T*>(const_cast<QObject*>(at));
}

inline QString textOf(const QWidget* root, const QString& path) {
    const QWidget* w = part(root, path);
    return w ? w->property("text").toString() : QStringLiteral("<missing %1>").arg(path);
}

inline QString stateOf(const QWidget* root, const QString& path) {
    const QWidget* w = part(root, path);
    return w ? w->property("state").toString() : QStringLiteral("<missing %1>").arg(path);
}

// Replaces the input's text by typing, one character at a time.
inline void retype(QWidget* root, const QString& text) {
    auto* input = part<QLineEdit>(root, QStringLiteral("input"));
    input->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(input, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(input, text);
    }
}

}  // namespace projector::testing
