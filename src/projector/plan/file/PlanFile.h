#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "Navigation.h"
#include "projector/readout/Codes.h"

class QIODevice;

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
// The most characters the plan details dialog takes for the plan's name and for its notes; notes
// this long still leave a plan far below maxBytes.
inline constexpr int maxNameCharacters = 200;
inline constexpr int maxNotesCharacters = 10000;
// The most characters of the plan's other texts: series, aspects and the model and lens names, which
// the catalogue holds to the same length.
inline constexpr int maxTextCharacters = 256;
// The largest distance or position the 16-character inputs can hold: sixteen nines.
inline constexpr double maxTypedNumber = 9999999999999999.0;
// The largest screen diagonal in inches a plan may name; every model's size slider stays far below.
inline constexpr double maxScreenSizeInch = 10000;
}  // namespace planFile

// The current choices of the application state, with its plan name and notes.
Plan planOf(const Main& main);

QByteArray planToJson(const Plan& plan);

// A plan read from its bytes, or what is wrong with them (a sentence without the file's name).
// notes say what was replaced in a plan that is read: a value no input could hold (a distance that
// is no number) gives way to the input's starting value, one sentence each.
struct PlanRead {
    std::optional<Plan> plan;
    QString error;
    QStringList notes;
};
PlanRead planFromJson(const QByteArray& bytes);

// Reads and checks a plan file. Only a regular file (or a link to one) is read: a named pipe, a
// device or a folder is refused at once, without waiting for a writer. Nothing is changed by reading.
PlanRead readPlanFile(const QString& path);

// The path with the plan ending added when it lacks it.
QString withPlanEnding(const QString& path);

// Writes the plan atomically: the file at path is either the old one or the whole new one.
// False with a sentence in error when it cannot be written.
bool writePlanFile(const QString& path, const Plan& plan, QString* error);

// Fills a file that replaces the one at path only once it has been written whole: write puts the
// content onto the device it is given (false, with a reason in its error, when it cannot). Every
// write and the flush are checked and the new file is synced to the disk before it takes the old
// one's place, so on any failure the old file stays as it was, byte for byte, and no new file is
// left behind. Only a new name or a regular file (or a link to one) is written: a device, a pipe or
// a folder at path is refused. False with a sentence in error ("cannot be written (...)").
using FileFill = std::function<bool(QIODevice& device, QString* error)>;
bool saveFile(const QString& path, const FileFill& write, QString* error);

}  // namespace projector
