#pragma once

// Helpers shared by the basic data screen and input widget tests.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "Main.h"
#include "projector/catalogue/Entry.h"

namespace basic_test {

// Aspect entries "E0", "E1", ... with ids 10, 11, ...; the labels sit in `display` and `model`.
inline projector::catalogue::EntryList entries(int count) {
    auto doc = std::make_shared<pugi::xml_document>();
    auto root = doc->append_child("screen_info");
    for (int i = 0; i < count; ++i) {
        auto e = root.append_child("screen");
        e.append_attribute("id") = 10 + i;
        const std::string label = "E" + std::to_string(i);
        e.append_child("display").text() = label.c_str();
        e.append_child("model").text() = label.c_str();
    }
    projector::catalogue::EntryList list;
    for (auto node : root.children("screen")) {
        list.emplace_back(doc, node);
    }
    return list;
}

// A left-button mouse event at a global position, delivered straight to w (as the implicit grab
// delivers it to the pressed widget).
inline void mouse(QWidget* w, QEvent::Type type, QPointF global) {
    const QPointF local = w->mapFromGlobal(global);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A Main that has read the fixture catalogue for floor models of series "S".
inline std::unique_ptr<projector::Main> loadedMain() {
    auto main = std::make_unique<projector::Main>(QStringLiteral(PLANNER_TEST_DATA_DIR "/gui/basic"));
    main->setHowToUse("Floor");
    main->setSelectedModelSeries("S");
    main->goToInputBasicData();
    [[maybe_unused]] const bool read = QTest::qWaitFor([&] { return !main->isBusy(); }, 5000);
    main->setCurrentProcess("Input Basic Data 1");
    return main;
}

}  // namespace basic_test
