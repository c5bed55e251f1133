#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

#include "projector/catalogue/Entry.h"
#include "projector/plan/file/PlanFile.h"

namespace projector {
class Main;
namespace shell {
class MainWindow;
}
}  // namespace projector

namespace projector::plan {

// Opens a plan by walking the wizard as a person would: the installation and series cards are
// clicked, the pickers start on the plan's model and aspects, the fit and the fixed direction are
// clicked, the distances are set where the screens read them, and Next leads on. The catalogue is
// read as a series choice reads it, and each screen is built and sets itself up as on a visit, so
// the result is the one the person saw. It stops at the furthest screen the plan reaches and says
// what it did not find.
class PlanReplay : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanReplay)

  public:
    PlanReplay(Main& main, shell::MainWindow& window, Plan plan, QObject* parent = nullptr);

    // Runs the replay; the catalogue read and the drawing loads complete on the event loop, so it
    // ends later, with finished().
    void start();
    bool isRunning() const { return m_running; }
    // What the plan names that the catalogue does not have (empty when the whole plan was reached).
    const QStringList& problems() const { return m_problems; }
    bool reachedResult() const;

  signals:
    void finished();

  private:
    using Step = std::function<bool()>;
    void runNext();
    void finish();
    void problem(const QString& text) { m_problems << text; }
    bool clickPart(const QString& name);

    bool chooseInstallation();
    bool chooseSeries();
    bool chooseModel();
    // The position of `aspect` among the model's `kind` ("screen", "image") aspects, or -1 once the
    // person is told the model does not offer it.
    int offeredAspect(const catalogue::EntryList& aspects, const std::string& aspect, const QString& kind);
    bool chooseScreenAspect();
    bool chooseImageAspect();
    bool chooseFit();
    bool toDistance();
    bool toShiftSimulation();
    bool toFixedPosition();
    bool toResult();

    Main& m_main;
    shell::MainWindow& m_window;
    Plan m_plan;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_running = false;
    QStringList m_problems;
};

}  // namespace projector::plan
