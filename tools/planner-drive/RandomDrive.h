#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "DriveHost.h"

namespace projector::drive {

// Writes random script lines for the parts shown: clicks, presses and releases, picks, drags, holds
// and typing on visible named parts, clicks on Next and Back, and short waits. Typing sends digits,
// signs, points, commas, blanks and now and then a long run of digits. Each line is a script line
// as a person would write it, so a run can be kept and played again with the same seed or from
// its lines. Soaks play them against the planner; the driver's own tests play them against small
// trees that remove parts under the driver.
class RandomDrive {
  public:
    RandomDrive(const DriveHost& host, quint32 seed);

    // Parts never acted on, by object name (Cancel, which ends the application).
    void setExcluded(const QStringList& names) { m_excluded = names; }

    // Plan files that now and then are opened, as a person opens whatever file comes to hand.
    void setPlans(const QStringList& paths) { m_plans = paths; }

    // A line for what is shown now; empty only when nothing at all is shown.
    QString nextLine();

    // A text to type: most often a number in one of the ways people write one, else a mix of the
    // characters the inputs take, now and then a run of hundreds of digits.
    QString typedText();

  private:
    struct Candidate {
        QWidget* widget;
        QString path;
    };
    QList<Candidate> candidates() const;
    QString pointerLine(const Candidate& c);
    // A paste with the key, or the clipboard filled with one kind of data first.
    QString pasteLine();

    const DriveHost& m_host;
    QRandomGenerator m_random;
    QStringList m_excluded;
    QStringList m_plans;
};

}  // namespace projector::drive
