#include "Soak.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

#include "DriveHost.h"
#include "DriveRunner.h"
#include "DriveScript.h"
#include "Navigation.h"
#include "RandomDrive.h"
#include "WidgetTree.h"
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

class Soak {
  public:
    Soak(DriveHost& host, const SoakOptions& options, QTextStream& out)
        : m_host(host), m_options(options), m_runner(host, out), m_random(host, options.seed) {
        // Cancel ends the application, and with it the run.
        m_random.setExcluded({QStringLiteral("cancelButton")});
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
        // The agreement, the start view and the about view stand outside the wizard's processes.
        const bool wizard = view != QLatin1String("agreement") && view != QLatin1String("start") &&
                            view != QLatin1String("about");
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
        err << "planner-drive: soak held for " << soak.lines().size() << " lines (seed " << options.seed
            << "), figures checked on " << soak.figureChecks() << "; views:";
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
