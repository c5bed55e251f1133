#pragma once

#include <QByteArray>
#include <QString>
#include <limits>
#include <optional>
#include <string>

#include "Navigation.h"
#include "projector/readout/Codes.h"

namespace projector {

class Main;

// The choices of one plan: what a person picked on the way through the wizard, and the name and
// notes given to it. A plan holds no paths and no figures; opening it applies these choices again, so the
// figures always come from the catalogue of the day.
struct Plan {
    std::string installation;  // "Ceiling" or "Floor"
    std::string series;
    int modelId = 0;
    std::string modelName;
    std::string screenAspect;
    double screenSize = 200;                                             // diagonal, whole inches
    std::string screenSizeUnit = "I";                                    // unit of the size read-out
    std::string screenSizeDirection = readout::sizeDirection::diagonal;  // which dimension the read-out shows
    std::string imageAspect;
    std::string fit = "1";
    double distance = 1;  // in unit
    std::string unit = "M";
    std::string fixedDirection{processName::FixedVertical};
    double fixedPosition = std::numeric_limits<double>::quiet_NaN();  // in fixedUnit
    std::string fixedUnit = "M";
    int lensId = 0;
    std::string lensName;
    std::string planName;
    std::string notes;

    // A room for the finder: the throw distance the room has, in `unit`, one value (both ends equal)
    // or the nearest and the farthest. Not-a-number in a plan of the wizard. A room need not name a
    // series, model or lens.
    double throwDistanceMin = std::numeric_limits<double>::quiet_NaN();
    double throwDistanceMax = std::numeric_limits<double>::quiet_NaN();
    bool isRoom() const { return throwDistanceMin == throwDistanceMin; }
};

// The plan file: a small JSON document, "format" and "version" first, then the choices.
namespace planFile {
inline constexpr const char* format = "projector-installation-plan";
inline constexpr int version = 1;
// The ending every plan file carries.
inline constexpr const char* ending = ".plan.json";
// A plan is a few hundred bytes; anything this large is not one and is not read.
inline constexpr qint64 maxBytes = 256 * 1024;
// A room is written as version 2, so a planner that knows no rooms says it was written by a newer
// one; a plan of the wizard stays version 1 and reads as before.
inline constexpr int roomVersion = 2;
}  // namespace planFile

// The current choices of the application state, with its plan name and notes.
Plan planOf(const Main& main);

QByteArray planToJson(const Plan& plan);

// A plan read from its bytes, or what is wrong with them (a sentence without the file's name).
struct PlanRead {
    std::optional<Plan> plan;
    QString error;
};
PlanRead planFromJson(const QByteArray& bytes);

// Reads and checks a plan file. Nothing is changed by reading.
PlanRead readPlanFile(const QString& path);

// The path with the plan ending added when it lacks it.
QString withPlanEnding(const QString& path);

// Writes the plan atomically: the file at path is either the old one or the whole new one.
// False with a sentence in error when it cannot be written.
bool writePlanFile(const QString& path, const Plan& plan, QString* error);

}  // namespace projector
