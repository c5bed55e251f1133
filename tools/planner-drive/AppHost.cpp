#include "AppHost.h"

#include <QLabel>
#include <QPrinter>

#include "Main.h"
#include "MainState.h"
#include "projector/plan/report/PlanReport.h"
#include "projector/shell/MainWindow.h"
#include "projector/shell/PlanActions.h"

namespace projector::drive {

AppHost::AppHost(Main& main, shell::MainWindow& window) : m_main(main), m_window(window) {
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
bool AppHost::isBusy() const {
    return m_main.isBusy() || m_window.planActions()->isBusy();
}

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
    if (verb == QLatin1String("plan-name") || verb == QLatin1String("plan-notes")) {
        QString text = argument;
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
