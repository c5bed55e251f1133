#include "Soak.h"

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>

#include "DriveHost.h"
#include "DriveRunner.h"
#include "DriveScript.h"
#include "Navigation.h"
#include "RandomDrive.h"
#include "WidgetTree.h"
#include "projector/plan/file/PlanFile.h"
#include "projector/sim/NumberText.h"
#include "projector/ui/NumericInput.h"

namespace projector::drive {

namespace {

QString processText(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A typed text the planner reads as a finite number (a comma standing for the point).
bool readsAsNumber(QString text) {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return std::isfinite(sim::textToNumber(text.toStdString()));
}

bool usable(const QWidget* w) {
    return w != nullptr && w->isVisible() && w->isEnabled();
}

// A part that is shown but lies under an overlay (the dimension window's veil): a click there goes
// to the overlay, which is the way on until it closes.
bool covered(const QWidget* w) {
    if (!usable(w)) {
        return false;
    }
    const QWidget* top = w->window()->childAt(w->mapTo(w->window(), w->rect().center()));
    return top != w && !w->isAncestorOf(top);
}

// Plan files of every kind a person may open by mistake or find damaged, made for one run: cut off,
// not a plan, from a newer planner, with values no input could hold, a whole plan whose distance is
// no number or whose model name is another's, a file far too large, a named pipe, a folder and a
// device. Each is refused with one line or opened as far as it goes.
class DamagedPlans {
  public:
    DamagedPlans() {
        if (!m_folder.isValid()) {
            return;
        }
        Plan whole;
        whole.installation = "Ceiling";
        whole.series = "ZRN-10 Series";
        whole.modelId = 201;
        whole.modelName = "ZRN-10X";
        whole.screenAspect = "4:3";
        whole.imageAspect = "4:3";
        whole.lensId = 1;
        const QByteArray json = planToJson(whole);
        Plan noNumber = whole;
        noNumber.distance = std::nan("");
        Plan otherName = whole;
        otherName.modelName = "ZRN-20Y";
        write(QStringLiteral("cut-off"), json.left(60));
        write(QStringLiteral("not-a-plan"), "[1, 2]");
        write(QStringLiteral("newer"), QByteArray(json).replace("\"version\": 1", "\"version\": 7"));
        write(QStringLiteral("huge-size"),
              QByteArray(json).replace("\"screenSize\": 200", "\"screenSize\": 1e308"));
        write(QStringLiteral("far"), QByteArray(json).replace("\"distance\": 1", "\"distance\": 1e17"));
        write(QStringLiteral("no-number"), planToJson(noNumber));
        write(QStringLiteral("other-name"), planToJson(otherName));
        QFile large(path(QStringLiteral("large")));
        if (large.open(QIODevice::WriteOnly)) {
            large.write(json.left(100));
            large.resize(10 * 1024 * 1024);
            m_paths << large.fileName();
        }
        if (::mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600) == 0) {
            m_paths << path(QStringLiteral("pipe"));
        }
        if (QDir().mkdir(path(QStringLiteral("folder")))) {
            m_paths << path(QStringLiteral("folder"));
        }
        m_paths << QStringLiteral("/dev/zero");
    }

    const QStringList& paths() const { return m_paths; }

  private:
    QString path(const QString& name) const { return m_folder.filePath(name + QStringLiteral(".plan.json")); }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) {
            m_paths << file.fileName();
        }
    }

    QTemporaryDir m_folder;
    QStringList m_paths;
};

class Soak {
  public:
    Soak(DriveHost& host, const SoakOptions& options, QTextStream& out)
        : m_host(host), m_options(options), m_runner(host, out), m_random(host, options.seed) {
        // Cancel ends the application, and with it the run.
        m_random.setExcluded({QStringLiteral("cancelButton")});
        m_random.setPlans(m_plans.paths());
    }

    // The failure, empty when the run held.
    QString run() {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < qint64(m_options.seconds) * 1000) {
            QString line = m_random.nextLine();
            if (line.isEmpty()) {
                line = QStringLiteral("wait 10");
            }
            m_lines.append(line);
            if (const QString failure = step(line); !failure.isEmpty()) {
                return failure;
            }
        }
        return {};
    }

    const QStringList& lines() const { return m_lines; }
    // How often each view was shown after a line, and on how many lines the figures were checked.
    const std::map<QString, int>& viewsSeen() const { return m_viewsSeen; }
    int figureChecks() const { return m_figureChecks; }
    // The inputs whose typed value reads as no number at the end of the run.
    QStringList notNumbers() const {
        QStringList keys;
        for (const auto& [key, isNumber] : m_typedIsNumber) {
            if (!isNumber) {
                keys.append(key);
            }
        }
        return keys;
    }

  private:
    QString step(const QString& line) {
        ScriptParse parsed = parseScript(line);
        if (!parsed.ok() || parsed.commands.size() != 1) {
            return QStringLiteral("the soak wrote a line the driver cannot read: ") + parsed.error;
        }
        DriveCommand command = parsed.commands.front();
        command.line = static_cast<int>(m_lines.size());
        const QString viewBefore = m_host.viewName();
        const QString processBefore = m_host.currentProcess();
        const bool leads = (line == QLatin1String("click next") && !covered(m_host.nextButton())) ||
                           (line == QLatin1String("click back") && !covered(m_host.backButton()));
        // A refused line (a row out of range, a part removed while typing) is part of the game; a
        // load that never completes is not.
        if (!m_runner.run({command}) && m_runner.error().contains(QLatin1String("still loading"))) {
            return m_runner.error();
        }
        if (m_host.hasEnded()) {
            return QStringLiteral("the application ended");
        }
        if (command.verb == QLatin1String("type")) {
            noteTyped(processBefore, command.name);
        }
        // A paste goes to the part holding the focus.
        if (command.verb == QLatin1String("key")) {
            if (const QWidget* focused = QApplication::focusWidget();
                focused != nullptr && m_host.currentView() != nullptr &&
                m_host.currentView()->isAncestorOf(focused)) {
                noteTyped(processBefore, focused->objectName());
            }
        }
        if (leads && m_host.viewName() == viewBefore) {
            return QStringLiteral("\"%1\" on \"%2\" led nowhere").arg(line.mid(6), viewBefore);
        }
        return check();
    }

    void noteTyped(const QString& process, const QString& name) {
        if (m_host.currentProcess() != process) {
            return;
        }
        const auto* input = qobject_cast<const ui::NumericInput*>(findPart(m_host.currentView(), name));
        if (input != nullptr) {
            m_typedIsNumber[process + QLatin1Char('/') + name] = readsAsNumber(input->text());
        }
    }

    QString check() {
        const QString view = m_host.viewName();
        ++m_viewsSeen[view];
        const QString process = m_host.currentProcess();
        // The agreement, the start view, the about view and the finder stand outside the wizard's
        // processes.
        const bool wizard = view != QLatin1String("agreement") && view != QLatin1String("start") &&
                            view != QLatin1String("about") && view != QLatin1String("finder");
        if (wizard && view != process) {
            return QStringLiteral("the view shown is \"%1\" but the current process is \"%2\"")
                .arg(view, process);
        }
        const bool overlaid = covered(m_host.nextButton()) || covered(m_host.backButton());
        if (wizard && !overlaid && view != processText(processName::SelectHowToUse) &&
            view != processText(processName::SimulatinoResultList) && !usable(m_host.nextButton()) &&
            !usable(m_host.backButton())) {
            return QStringLiteral("\"%1\" offers neither Next nor Back").arg(view);
        }
        // An input shown again holds what the planner keeps for it (a number typed elsewhere, a
        // position seeded anew, or "NaN" for a text that was no number): that is what counts.
        const QString prefix = process + QLatin1Char('/');
        for (auto& [key, isNumber] : m_typedIsNumber) {
            if (key.startsWith(prefix)) {
                const auto* input = qobject_cast<const ui::NumericInput*>(
                    findPart(m_host.currentView(), key.mid(prefix.size())));
                if (input != nullptr && input->isVisible()) {
                    isNumber = readsAsNumber(input->text());
                }
            }
        }
        const bool allNumbers = std::all_of(m_typedIsNumber.begin(), m_typedIsNumber.end(),
                                            [](const auto& typed) { return typed.second; });
        if (allNumbers) {
            ++m_figureChecks;
            static const QRegularExpression broken(QStringLiteral("\\b(NaN|-?Infinity|-?inf|nan)\\b"));
            const PartValues values = m_runner.partValues();
            for (const auto& [path, text] : values.fields) {
                if (broken.match(text).hasMatch()) {
                    return QStringLiteral("%1 shows \"%2\" while every typed value is a number")
                        .arg(path, text);
                }
            }
        }
        return {};
    }

    DamagedPlans m_plans;
    DriveHost& m_host;
    const SoakOptions& m_options;
    DriveRunner m_runner;
    RandomDrive m_random;
    QStringList m_lines;
    std::map<QString, bool> m_typedIsNumber;
    std::map<QString, int> m_viewsSeen;
    int m_figureChecks = 0;
};

}  // namespace

int runSoak(DriveHost& host, const SoakOptions& options, QTextStream& out, QTextStream& err) {
    err << "planner-drive: soak with seed " << options.seed << " for " << options.seconds << " s" << Qt::endl;
    Soak soak(host, options, out);
    const QString failure = soak.run();
    if (failure.isEmpty()) {
        const auto count = [&soak](const QString& start) {
            return std::count_if(soak.lines().begin(), soak.lines().end(),
                                 [&start](const QString& line) { return line.startsWith(start); });
        };
        err << "planner-drive: soak held for " << soak.lines().size() << " lines (seed " << options.seed
            << "), figures checked on " << soak.figureChecks() << ", plans opened "
            << count(QStringLiteral("open-plan ")) << ", pastes " << count(QStringLiteral("key Ctrl+V"))
            << "; views:";
        for (const auto& [view, count] : soak.viewsSeen()) {
            err << " \"" << view << "\" " << count;
        }
        if (!soak.notNumbers().isEmpty()) {
            err << "; typed values that are no number at the end: "
                << soak.notNumbers().join(QStringLiteral(", "));
        }
        err << Qt::endl;
        return 0;
    }
    err << "planner-drive: soak with seed " << options.seed << " failed at line " << soak.lines().size()
        << " (" << soak.lines().constLast() << "): " << failure << Qt::endl;
    if (!options.keepFile.isEmpty()) {
        QFile file(options.keepFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QTextStream script(&file);
            script << "# soak with seed " << options.seed << "; the last line failed: "
                   << QString(failure).replace(QLatin1Char('\n'), QLatin1String("\\n")) << '\n';
            for (const QString& line : soak.lines()) {
                script << line << '\n';
            }
            err << "planner-drive: its lines are in " << options.keepFile << Qt::endl;
        }
    }
    return 1;
}

}  // namespace projector::drive
