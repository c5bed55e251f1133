#pragma once

// The planner as a person uses it, for the plan tests: Main and the shown window over the shipped
// catalogue, walked by the driver through a model's generated wizard scenario.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextStream>
#include <memory>
#include <pugixml.hpp>

#include "DriveHost.h"
#include "DriveRunner.h"
#include "DriveScript.h"
#include "Main.h"
#include "projector/shell/MainWindow.h"
#include "projector/shell/PlanActions.h"

namespace projector::testing {

struct PlanModel {
    int id;
    bool ceiling;
    std::string series;
    bool shiftSim;
    std::string variant;
};

inline std::vector<PlanModel> planModels() {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(PLANNER_SOURCE_DIR "/data/xml/projector.xml"));
    std::vector<PlanModel> out;
    for (auto m : doc.child("catalogue").child("projector_info").children("projector")) {
        out.push_back({m.attribute("id").as_int(), std::string(m.attribute("type").value()) == "2",
                       m.attribute("model_type").value(),
                       std::string(m.attribute("enable_shift_range_sim").value()) == "true",
                       m.attribute("valiation_flag").value()});
    }
    return out;
}

// One run of the planner: a fresh Main and window, as after a start.
class PlannerRun : public drive::DriveHost {
  public:
    PlannerRun() : main(QStringLiteral(PLANNER_SOURCE_DIR "/data")), shell(main) {
        shell.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&shell));
    }

    QWidget* window() const override { return const_cast<shell::MainWindow*>(&shell); }
    QWidget* currentView() const override { return shell.currentView(); }
    QString viewName() const override { return shell.currentViewName(); }
    QString currentProcess() const override { return QString::fromStdString(main.currentProcess()); }
    QWidget* nextButton() const override { return shell.nextButton(); }
    QWidget* backButton() const override { return shell.backButton(); }
    bool isBusy() const override { return main.isBusy() || shell.planActions()->isBusy(); }
    drive::JsonValue state() const override { return {}; }

    shell::PlanActions& actions() { return *shell.planActions(); }

    // Plays a script (the lines as in a .drive file); false with the driver's message on failure.
    bool play(const QString& script) {
        const drive::ScriptParse parsed = drive::parseScript(script);
        if (!parsed.ok()) {
            ADD_FAILURE() << parsed.error.toStdString();
            return false;
        }
        QString sink;
        QTextStream out(&sink);
        drive::DriveRunner runner(*this, out);
        if (!runner.run(parsed.commands)) {
            ADD_FAILURE() << runner.error().toStdString();
            return false;
        }
        return true;
    }

    // Walks the whole wizard of a shipped model, as its generated scenario does.
    bool walk(int modelId) {
        QFile file(QStringLiteral(PLANNER_SOURCE_DIR "/tests/scenarios/wizard_%1.drive").arg(modelId));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no wizard scenario for model " << modelId;
            return false;
        }
        // The application state's own checks need the driver program; the screens' checks stay.
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("expect-main")); });
        return play(lines.join(QLatin1Char('\n')));
    }

    bool waitIdle() {
        return QTest::qWaitFor([this] { return !isBusy(); }, 10000);
    }

    // What the view shows, the notice of the plan actions (and its close control) left out.
    std::map<QString, QString> shown() const {
        QString sink;
        QTextStream out(&sink);
        drive::DriveHost& self = const_cast<PlannerRun&>(*this);
        drive::DriveRunner runner(self, out);
        const drive::PartValues values = runner.partValues();
        std::map<QString, QString> all = values.fields;
        for (const auto& [key, state] : values.states) {
            all[QStringLiteral("state:") + key] = state;
        }
        all.erase(QStringLiteral("planNotice"));
        all.erase(QStringLiteral("planNotice/closeNotice"));
        return all;
    }

    Main main;
    shell::MainWindow shell;
};

}  // namespace projector::testing
