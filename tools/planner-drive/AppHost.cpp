/*
 * Adapts the running planner to the script driver: questions about parts and state are forwarded
 * to the window and Main, and script verbs beyond clicks and keys become calls on the plan
 * actions, the finder view or Main. The runner hands appCommand the verbs it does not handle
 * itself, then waits on isBusy before the next line. Saving, exporting and printing a plan need
 * the result view, and the finder's verbs need the finder view; elsewhere the returned text fails
 * the script line.
 */
#include "AppHost.h"

#include <QLabel>
#include <QPrinter>

#include "Main.h"
#include "MainState.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/shell/MainWindow.h"
#include "projector/shell/PlanActions.h"
#include "projector/shell/finder/FinderView.h"

namespace projector::drive {

AppHost::AppHost(Main& main, shell::MainWindow& window) : m_main(main), m_window(window) {
    // The window is the context object, so the connection ends with the window, not with this
    // host: the host must still exist whenever cancelled is emitted.
    QObject::connect(&window, &shell::MainWindow::cancelled, &window, [this] { m_ended = true; });
}

QWidget* AppHost::window() const {
    return &m_window;
}
QWidget* AppHost::currentView() const {
    return m_window.currentView();
}
QString AppHost::viewName() const {
    return m_window.currentViewName();
}
QString AppHost::currentProcess() const {
    return QString::fromStdString(m_main.currentProcess());
}
QWidget* AppHost::nextButton() const {
    return m_window.nextButton();
}
QWidget* AppHost::backButton() const {
    return m_window.backButton();
}
// Three sources of unfinished work are joined, and the runner holds back the next command until
// none is left. Without the finder's part, a find-choose could run before the search started by
// find-room has finished. On other views the cast gives null and the search does not count.
bool AppHost::isBusy() const {
    const auto* finder = qobject_cast<const shell::finder::FinderView*>(m_window.currentView());
    return m_main.isBusy() || m_window.planActions()->isBusy() ||
           (finder != nullptr && finder->isSearching());
}

namespace {

// The room of `find-room`: words KEY=VALUE over the finder's starting room (ceiling, 16:9 screen of
// 100 inches, 16:9 image, metres, 1 m to the image's edge, no fixed position). Empty on success,
// else what is wrong.
QString readRoom(const QString& words, finder::Room* room) {
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word without "=" gives -1, and left(-1) keeps the whole word as key with an empty
        // value. A bare "size" is then refused, because an empty text is no number.
        const qsizetype eq = word.indexOf(QLatin1Char('='));
        const QString key = word.left(eq);
        const QString value = eq < 0 ? QString() : word.mid(eq + 1);
        bool ok = true;
        const auto number = [&value, &ok] { return value.toDouble(&ok); };
        if (key == QLatin1String("installation")) {
            ok = value == QLatin1String("Ceiling") || value == QLatin1String("Floor");
            room->ceiling = value == QLatin1String("Ceiling");
        } else if (key == QLatin1String("screen")) {
            room->screenAspect = value.toStdString();
        } else if (key == QLatin1String("image")) {
            room->imageAspect = value.toStdString();
        } else if (key == QLatin1String("fit")) {
            room->fit = value.toStdString();
        } else if (key == QLatin1String("size")) {
            room->screenSize = number();
        } else if (key == QLatin1String("throw")) {
            // Sets both ends of the range, so "to" has to follow "throw": "throw=3 to=5" gives 3
            // to 5, while "to=5 throw=3" ends as 3 to 3.
            room->throwDistanceMin = room->throwDistanceMax = number();
        } else if (key == QLatin1String("to")) {
            room->throwDistanceMax = number();
        } else if (key == QLatin1String("unit")) {
            room->unit = value.toStdString();
            // A fixed position carries its own copy of the unit. Updating it here makes
            // "vertical=1 unit=X" and "unit=X vertical=1" mean the same.
            if (room->fixed) {
                room->fixed->unit = room->unit;
            }
        } else if (key == QLatin1String("edge")) {
            room->distance = number();
        } else if (key == QLatin1String("vertical") || key == QLatin1String("horizontal")) {
            // Both directions share one slot, so the later word replaces the earlier one.
            room->fixed = finder::Room::Fixed{key == QLatin1String("vertical"), number(), room->unit};
        } else {
            ok = false;
        }
        if (!ok) {
            return QStringLiteral("find-room cannot read \"%1\"").arg(word);
        }
    }
    return {};
}

}  // namespace

// Gives nothing for an unknown verb, which the runner reports as an unknown command, an empty text
// when the verb was carried out, and otherwise the message that fails the line. An empty text does
// not prove that a file was written, since the actions called here return no outcome to this
// method.
std::optional<QString> AppHost::appCommand(const QString& verb, const QString& argument) {
    shell::PlanActions& actions = *m_window.planActions();
    // The file dialogs only choose a file; the driver names it, and the action runs as after them.
    // What happened shows in the notice (planNotice), which a script checks like any other part.
    const QString notOffered =
        QStringLiteral("%1 is not offered on \"%2\"").arg(verb, m_window.currentViewName());
    const auto offered = [&](bool onResult) { return onResult ? QString() : notOffered; };
    if (verb == QLatin1String("save-plan")) {
        if (actions.onResultView()) {
            actions.savePlan(argument);
        }
        return offered(actions.onResultView());
    }
    if (verb == QLatin1String("open-plan")) {
        actions.openPlan(argument);
        return QString();
    }
    if (verb == QLatin1String("export-pdf")) {
        if (actions.onResultView()) {
            actions.exportPdf(argument);
        }
        return offered(actions.onResultView());
    }
    if (verb == QLatin1String("print-pdf")) {
        // The print dialog chooses a printer; here it is the PDF printer writing to the file named.
        QPrinter printer(QPrinter::HighResolution);
        plan::setUpPages(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(argument);
        if (actions.onResultView()) {
            actions.printTo(printer);
        }
        return offered(actions.onResultView());
    }
    auto* finderView = qobject_cast<shell::finder::FinderView*>(m_window.currentView());
    const QString notOnFinder = QStringLiteral("%1 is offered on the finder only").arg(verb);
    if (verb == QLatin1String("find-room")) {
        if (finderView == nullptr) {
            return notOnFinder;
        }
        finder::Room room;
        // Each find-room starts from a fresh room, so words of an earlier one do not carry over.
        // Without "throw" the distance is exactly 3.
        room.throwDistanceMin = room.throwDistanceMax = 3;
        const QString problem = readRoom(argument, &room);
        // The room reaches the view only when every word was read; a half-filled one is dropped.
        if (problem.isEmpty()) {
            finderView->setRoom(room);
        }
        return problem;
    }
    if (verb == QLatin1String("find-series")) {
        if (finderView == nullptr) {
            return notOnFinder;
        }
        finderView->showSeries(argument);
        return QString();
    }
    if (verb == QLatin1String("find-choose")) {
        if (finderView == nullptr) {
            return notOnFinder;
        }
        return finderView->chooseRow(argument.toInt())
                   ? QString()
                   : QStringLiteral("the finder shows no row %1 to choose").arg(argument);
    }
    if (verb == QLatin1String("save-room")) {
        if (finderView == nullptr) {
            return notOnFinder;
        }
        actions.saveRoom(argument);
        return QString();
    }
    if (verb == QLatin1String("export-finder-pdf")) {
        if (finderView == nullptr) {
            return notOnFinder;
        }
        actions.exportFinderPdf(argument);
        return QString();
    }
    if (verb == QLatin1String("answer")) {
        // The next question about unsaved changes is answered so, once; the one after asks again.
        if (argument != QLatin1String("drop") && argument != QLatin1String("keep")) {
            return QStringLiteral("answer takes drop or keep, not \"%1\"").arg(argument);
        }
        const bool drop = argument == QLatin1String("drop");
        // The asker removes itself when called, which may destroy this closure while it still
        // runs. The answer is therefore copied to a local before setAsker, and no capture is
        // touched afterwards.
        actions.setAsker([&actions, drop](const QString&) {
            const bool answer = drop;
            actions.setAsker({});
            return answer;
        });
        return QString();
    }
    if (verb == QLatin1String("plan-name") || verb == QLatin1String("plan-notes")) {
        QString text = argument;
        // The two characters backslash and n become a line break, which a script line cannot hold
        // itself.
        text.replace(QLatin1String("\\n"), QLatin1String("\n"));
        if (verb == QLatin1String("plan-name")) {
            m_main.setPlanName(text.toStdString());
        } else {
            m_main.setPlanNotes(text.toStdString());
        }
        return QString();
    }
    return std::nullopt;
}
JsonValue AppHost::state() const {
    return mainState(m_main);
}

}  // namespace projector::drive
