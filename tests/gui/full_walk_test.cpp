// The full walk: every shipped model is taken through every screen of the wizard with the real
// window, as a person would click it, and what every screen shows (its dump) and what the
// application holds afterwards (the fields of Main that changed) is compared, line by line, with
// the model's record under tests/data/walk/. The record is what the planner showed when it was
// written; a change to any figure, text, state or order of effects on any screen shows here as the
// first line that differs.
//
// Each model is walked
//   - with the choices the screens start with, through every screen to the result list: the
//     projection distance screen in all three units, both fixed-position panels in all three units,
//     a position no lens reaches, the result screen and its option view for every available lens,
//     the result list for every one, and the same again (without the option view, which has no
//     unit) after the distance is typed anew in inches;
//   - for every other screen aspect, every other image aspect (one with each fit), and the smallest
//     and largest screen size, up to the projection distance screen and the first panel.
//
// After a change that is meant to alter what a screen shows, write the records anew and read the
// difference before committing it:
//   PLANNER_WALK_WRITE=1 build/test/bin/gui_tests --gtest_filter='FullWalk*'

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextStream>

#include "AppHost.h"
#include "DriveRunner.h"
#include "DriveScript.h"
#include "Main.h"
#include "MainState.h"
#include "projector/shell/MainWindow.h"
#include "shipped_models.h"

namespace {

using projector::drive::JsonValue;

using WalkModel = projector::testing::ShippedModel;
using projector::testing::shippedModels;

QString recordPath(int id) {
    return QStringLiteral(PLANNER_SOURCE_DIR "/tests/data/walk/%1.txt").arg(id);
}

// One run of the planner, from the agreement on, with what it shows written down as it goes.
class Walk {
  public:
    Walk(const WalkModel& model, QString& record)
        : m_model(model),
          m_main(QStringLiteral(PLANNER_SOURCE_DIR "/data")),
          m_window(m_main),
          m_host(m_main, m_window),
          m_stream(&m_sink),
          m_runner(m_host, m_stream),
          m_record(record) {
        m_window.show();
    }

    // Plays the lines; false (with the failure added to the test) when one of them fails.
    bool play(const QString& lines) {
        const auto script = projector::drive::parseScript(lines);
        if (!script.ok()) {
            ADD_FAILURE() << script.error.toStdString();
            return false;
        }
        if (!m_runner.run(script.commands)) {
            ADD_FAILURE() << "model " << m_model.id << ": " << m_runner.error().toStdString() << " in\n"
                          << lines.toStdString();
            return false;
        }
        return true;
    }

    bool toBasicData1() {
        return play(QStringLiteral("click agreeButton\nclick startButton\nclick %1\nclick next\nclick %2\n"
                                   "pick modelPicker %3\n")
                        .arg(m_model.ceiling ? QStringLiteral("ceilingInstallation")
                                             : QStringLiteral("floorInstallation"),
                             QString::fromStdString(m_model.series))
                        .arg(m_model.index));
    }

    // Writes down the screen shown and the fields of Main that changed since the last note.
    void note(const QString& label) {
        m_record += QStringLiteral("== %1: %2\n").arg(label, m_host.viewName());
        const JsonValue dump = m_runner.dump();
        for (const char* key : {"process", "next", "back"}) {
            m_record +=
                QStringLiteral("%1 %2\n").arg(QLatin1String(key), flat(*dump.member(QLatin1String(key))));
        }
        const auto values = m_runner.partValues();
        for (const auto& [path, text] : values.fields) {
            m_record += QStringLiteral("  %1 = %2\n").arg(path, escaped(text));
        }
        for (const auto& [path, state] : values.states) {
            m_record += QStringLiteral("  %1 : %2\n").arg(path, escaped(state));
        }
        for (const auto& [field, value] : projector::drive::mainState(m_main).members()) {
            const QString now = flat(value);
            auto& before = m_state[field];
            if (before != now) {
                m_record += QStringLiteral("  main.%1 -> %2\n").arg(field, now);
                before = now;
            }
        }
    }

    bool nextShown() const { return m_main.isNextShown(); }
    bool visible(const QString& name) const {
        const QWidget* w = projector::drive::findPart(m_host.currentView(), name);
        return w != nullptr && w->isVisible();
    }
    bool enabled(const QString& name) const {
        const QWidget* w = projector::drive::findPart(m_host.currentView(), name);
        return w != nullptr && w->isVisible() && w->isEnabled() &&
               !w->testAttribute(Qt::WA_TransparentForMouseEvents);
    }
    projector::Main& main() { return m_main; }

    // Every unit of the screen shown, ending on the one it started in.
    void unitsOf(const QString& label) {
        if (!visible(QStringLiteral("unit"))) {
            return;
        }
        const QString start = m_main.currentProcess() == "Projection Distance"
                                  ? unitName(m_main.selectedUnit())
                                  : unitName(m_main.fixedUnit());
        for (const QString& unit :
             {QStringLiteral("inch"), QStringLiteral("feet"), QStringLiteral("meter")}) {
            if (unit != start && play(QStringLiteral("click unit/%1\n").arg(unit))) {
                note(QStringLiteral("%1 in %2").arg(label, unit));
            }
        }
        play(QStringLiteral("click unit/%1\n").arg(start));
    }

    // The result screen for every available lens, its option view and the result list of each.
    void results(const QString& label, bool withOption = true) {
        note(label);
        const auto lenses = static_cast<int>(m_main.availableLensList().size());
        for (int k = 0; k < lenses; ++k) {
            const QString lens = QStringLiteral("%1, lens %2").arg(label).arg(k);
            if (!play(QStringLiteral("pick lensPicker %1\n").arg(k))) {
                return;
            }
            note(lens);
            if (withOption) {
                play(QStringLiteral("click optionButton\n"));
                note(lens + QStringLiteral(", option"));
                play(QStringLiteral("click resultButton\n"));
            }
            play(QStringLiteral("click next\n"));
            note(lens + QStringLiteral(", list"));
            play(QStringLiteral("click back\n"));
        }
    }

  private:
    static QString unitName(const std::string& code) {
        return code == "I"   ? QStringLiteral("inch")
               : code == "F" ? QStringLiteral("feet")
                             : QStringLiteral("meter");
    }
    static QString escaped(QString text) { return text.replace(QLatin1Char('\n'), QLatin1String("\\n")); }
    static QString flat(const JsonValue& v) { return v.isString() ? escaped(v.stringValue()) : v.toJson(); }

    WalkModel m_model;
    projector::Main m_main;
    projector::shell::MainWindow m_window;
    projector::drive::AppHost m_host;
    QString m_sink;
    QTextStream m_stream;
    projector::drive::DriveRunner m_runner;
    QString& m_record;
    std::map<QString, QString> m_state;
};

// The whole wizard with the choices the screens start with.
void walkDefaults(const WalkModel& model, QString& record) {
    Walk w(model, record);
    if (!w.toBasicData1()) {
        return;
    }
    w.note(QStringLiteral("start"));
    w.play(QStringLiteral("click next\n"));
    w.note(QStringLiteral("start"));
    w.play(QStringLiteral("click next\n"));
    w.note(QStringLiteral("start"));
    w.unitsOf(QStringLiteral("start"));
    const bool simulation = w.main().enableShiftSim();
    const auto panel = [&](const QString& chooser, const QString& label) {
        if (!chooser.isEmpty() && w.enabled(chooser)) {
            w.play(QStringLiteral("click %1\n").arg(chooser));
        }
        w.note(label);
        w.play(QStringLiteral("click next\n"));
        w.note(label);
        w.unitsOf(label);
        if (w.nextShown() && w.play(QStringLiteral("click next\n"))) {
            w.results(label);
            w.play(QStringLiteral("click back\n"));
        }
        // No lens reaches this far, then an empty input.
        w.play(QStringLiteral("type input 99\n"));
        w.note(label + QStringLiteral(", 99"));
        w.play(QStringLiteral("type input\n"));
        w.note(label + QStringLiteral(", empty"));
        w.play(QStringLiteral("click back\n"));
    };
    if (simulation) {
        w.play(QStringLiteral("click next\n"));
        panel(QString(), QStringLiteral("vertical"));
        panel(QStringLiteral("chooseHorizontal"), QStringLiteral("horizontal"));
        w.note(QStringLiteral("back from the panels"));
        w.play(QStringLiteral("click back\n"));
    } else if (w.nextShown() && w.play(QStringLiteral("click next\n"))) {
        w.results(QStringLiteral("start"));
        w.play(QStringLiteral("click back\n"));
    }

    // The distance typed anew, in inches, on to the result list again.
    w.note(QStringLiteral("back"));
    w.play(QStringLiteral("click unit/inch\n"));
    if (w.visible(QStringLiteral("input"))) {
        w.play(QStringLiteral("type input 40\n"));
    }
    w.note(QStringLiteral("inch"));
    if (simulation) {
        w.play(QStringLiteral("click next\nclick chooseVertical\nclick next\n"));
        w.note(QStringLiteral("inch"));
    }
    if (w.nextShown() && w.play(QStringLiteral("click next\n"))) {
        // The option view shows millimetres and inches whatever the unit: seen above.
        w.results(QStringLiteral("inch"), false);
    }
}

// One other choice on the basic data screens, then on to the projection distance screen and the
// first fixed-position panel.
void walkChoice(const WalkModel& model, const QString& label, const QString& basic1, const QString& basic2,
                QString& record) {
    Walk w(model, record);
    if (!w.toBasicData1() || !w.play(basic1)) {
        return;
    }
    w.play(QStringLiteral("click next\n"));
    if (!w.play(basic2) || !w.play(QStringLiteral("click next\n"))) {
        return;
    }
    w.note(label);
    if (w.main().enableShiftSim()) {
        w.play(QStringLiteral("click next\nclick next\n"));
        w.note(label);
    }
}

QString walkModel(const WalkModel& model) {
    QString record;
    walkDefaults(model, record);

    // What the basic data screens offer this model.
    int screenAspects = 0;
    int screenAspect = 0;
    int imageAspects = 0;
    int imageAspect = 0;
    {
        QString ignored;
        Walk w(model, ignored);
        if (w.toBasicData1()) {
            screenAspects = static_cast<int>(w.main().screenAspectXML().size());
            screenAspect = w.main().selectedScreenAspectIndex();
            w.play(QStringLiteral("click next\n"));
            imageAspects = static_cast<int>(w.main().imageAspectXML().size());
            imageAspect = w.main().selectedImageAspectIndex();
        }
    }
    for (int i = 0; i < screenAspects; ++i) {
        if (i != screenAspect) {
            walkChoice(model, QStringLiteral("screen aspect %1").arg(i),
                       QStringLiteral("pick screenAspectPicker %1\n").arg(i), QString(), record);
        }
    }
    bool fitsDone = false;
    for (int i = 0; i < imageAspects; ++i) {
        if (i == imageAspect) {
            continue;
        }
        const QString pick = QStringLiteral("pick imageAspectPicker %1\n").arg(i);
        walkChoice(model, QStringLiteral("image aspect %1").arg(i), QString(), pick, record);
        if (!fitsDone) {
            fitsDone = true;
            for (const QString& fit : {QStringLiteral("type2"), QStringLiteral("type3")}) {
                walkChoice(model, QStringLiteral("image aspect %1, %2").arg(i).arg(fit), QString(),
                           pick + QStringLiteral("click typeSelect/%1\n").arg(fit), record);
            }
        }
    }
    walkChoice(model, QStringLiteral("smallest size"), QStringLiteral("drag slider/cursol -900 0\n"),
               QString(), record);
    walkChoice(model, QStringLiteral("largest size"), QStringLiteral("drag slider/cursol 900 0\n"), QString(),
               record);
    return record;
}

// The first line where the two records part, with the line before it for its place.
std::string firstDifference(const QString& expected, const QString& actual) {
    const auto a = expected.split(QLatin1Char('\n'));
    const auto b = actual.split(QLatin1Char('\n'));
    const auto n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            QString heading;
            for (qsizetype j = i; j >= 0; --j) {
                if (b[j].startsWith(QLatin1String("=="))) {
                    heading = b[j];
                    break;
                }
            }
            return QStringLiteral("line %1, under %2\n  recorded: %3\n  now:      %4")
                .arg(i + 1)
                .arg(heading, a[i], b[i])
                .toStdString();
        }
    }
    return QStringLiteral("the records differ in length: %1 lines recorded, %2 now")
        .arg(a.size())
        .arg(b.size())
        .toStdString();
}

class FullWalk : public ::testing::TestWithParam<WalkModel> {};

TEST_P(FullWalk, EveryScreenShowsWhatItShowedWhenRecorded) {
    const WalkModel& model = GetParam();
    const QString actual = walkModel(model);
    QFile file(recordPath(model.id));
    if (qEnvironmentVariableIsSet("PLANNER_WALK_WRITE")) {
        QDir().mkpath(QStringLiteral(PLANNER_SOURCE_DIR "/tests/data/walk"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(actual.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly))
        << "no record for model " << model.id << "; write it with PLANNER_WALK_WRITE=1";
    const QString expected = QString::fromUtf8(file.readAll());
    if (expected != actual) {
        FAIL() << "model " << model.id << ": " << firstDifference(expected, actual);
    }
}

TEST(FullWalkRecords, EveryShippedModelHasOne) {
    const auto models = shippedModels();
    ASSERT_FALSE(models.empty());
    for (const WalkModel& m : models) {
        EXPECT_TRUE(QFile::exists(recordPath(m.id))) << "model " << m.id << " has no walk record";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedModels, FullWalk, ::testing::ValuesIn(shippedModels()),
                         [](const auto& info) { return std::to_string(info.param.id); });

}  // namespace
