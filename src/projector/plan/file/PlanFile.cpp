#include "projector/plan/file/PlanFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "Main.h"
#include "Navigation.h"

namespace projector {

namespace {

QString qs(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// One field of the plan: its key, how it is written and how it is read back. A reader returns the
// empty text when the value is acceptable, else what it should have been.
struct Field {
    const char* key;
    std::function<QJsonValue(const Plan&)> write;
    std::function<QString(const QJsonValue&, Plan&)> read;
    bool required = true;
};

QJsonValue textValue(const std::string& s) {
    return QString::fromStdString(s);
}

// Not-a-number (a distance that was never a number) is written as null.
QJsonValue numberValue(double v) {
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

// A text of at most maxCharacters characters, the most its field takes.
auto anyText(std::string Plan::*member, int maxCharacters = planFile::maxTextCharacters) {
    return [member, maxCharacters](const QJsonValue& v, Plan& plan) -> QString {
        if (!v.isString() || v.toString().size() > maxCharacters) {
            return QStringLiteral("a text of at most %1 characters").arg(maxCharacters);
        }
        plan.*member = v.toString().toStdString();
        return {};
    };
}

auto oneOf(std::string Plan::*member, QStringList allowed) {
    return [member, allowed](const QJsonValue& v, Plan& plan) -> QString {
        if (!v.isString() || !allowed.contains(v.toString())) {
            return QStringLiteral("one of \"%1\"").arg(allowed.join(QStringLiteral("\", \"")));
        }
        plan.*member = v.toString().toStdString();
        return {};
    };
}

// An id: a whole number that a 32-bit integer holds.
auto wholeNumber(int Plan::*member) {
    return [member](const QJsonValue& v, Plan& plan) -> QString {
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::trunc(d) || d < -2147483648.0 || d > 2147483647.0) {
            return QStringLiteral("a whole number");
        }
        plan.*member = static_cast<int>(d);
        return {};
    };
}

// The screen size the slider held: a whole number of inches.
QString readScreenSize(const QJsonValue& v, Plan& plan) {
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || d != std::trunc(d) || d < 1 || d > planFile::maxScreenSizeInch) {
        return QStringLiteral("a whole number of inches from 1 to %1").arg(planFile::maxScreenSizeInch);
    }
    plan.screenSize = d;
    return {};
}

// A value typed into a 16-character input, at most sixteen nines either way. The JSON reader takes a
// number too large for a double as infinity, which is refused with the rest.
QString typedNumber(const QJsonValue& v, double& value) {
    if (!v.isDouble() || !(std::abs(v.toDouble()) <= planFile::maxTypedNumber)) {
        return QStringLiteral("a number of at most 16 digits");
    }
    value = v.toDouble();
    return {};
}

// The distance the projection distance screen starts from. A distance that is no number (written as
// null) gives way to the screen's starting distance of 1: no figure can be worked out from it.
QString readDistance(const QJsonValue& v, Plan& plan) {
    if (v.isNull()) {
        plan.distance = Plan{}.distance;
        return {};
    }
    return typedNumber(v, plan.distance);
}

// The fixed position. Null is the position the panel starts from itself (the first lens's), as
// when nobody typed one.
QString readFixedPosition(const QJsonValue& v, Plan& plan) {
    if (v.isNull()) {
        plan.fixedPosition = std::numeric_limits<double>::quiet_NaN();
        return {};
    }
    return typedNumber(v, plan.fixedPosition);
}

const QStringList units{qs("I"), qs("M"), qs("F")};

const std::vector<Field>& fields() {
    static const std::vector<Field> table = {
        {"installation", [](const Plan& p) { return textValue(p.installation); },
         oneOf(&Plan::installation, {qs(installation::Ceiling), qs(installation::Floor)})},
        {"series", [](const Plan& p) { return textValue(p.series); }, anyText(&Plan::series)},
        {"modelId", [](const Plan& p) { return QJsonValue(p.modelId); }, wholeNumber(&Plan::modelId)},
        {"modelName", [](const Plan& p) { return textValue(p.modelName); }, anyText(&Plan::modelName)},
        {"screenAspect", [](const Plan& p) { return textValue(p.screenAspect); },
         anyText(&Plan::screenAspect)},
        {"screenSize", [](const Plan& p) { return numberValue(p.screenSize); }, readScreenSize},
        {"screenSizeUnit", [](const Plan& p) { return textValue(p.screenSizeUnit); },
         oneOf(&Plan::screenSizeUnit, units)},
        {"screenSizeDirection", [](const Plan& p) { return textValue(p.screenSizeDirection); },
         oneOf(&Plan::screenSizeDirection,
               {qs(readout::sizeDirection::diagonal), qs(readout::sizeDirection::width),
                qs(readout::sizeDirection::height)})},
        {"imageAspect", [](const Plan& p) { return textValue(p.imageAspect); }, anyText(&Plan::imageAspect)},
        {"fit", [](const Plan& p) { return textValue(p.fit); },
         oneOf(&Plan::fit, {qs("1"), qs("2"), qs("3")})},
        {"distance", [](const Plan& p) { return numberValue(p.distance); }, readDistance},
        {"unit", [](const Plan& p) { return textValue(p.unit); }, oneOf(&Plan::unit, units)},
        {"fixedDirection", [](const Plan& p) { return textValue(p.fixedDirection); },
         oneOf(&Plan::fixedDirection, {QString::fromLatin1(processNameOf(readout::FixedAxis::Vertical)),
                                       QString::fromLatin1(processNameOf(readout::FixedAxis::Horizontal))})},
        {"fixedPosition", [](const Plan& p) { return numberValue(p.fixedPosition); }, readFixedPosition},
        {"fixedUnit", [](const Plan& p) { return textValue(p.fixedUnit); }, oneOf(&Plan::fixedUnit, units)},
        {"lensId", [](const Plan& p) { return QJsonValue(p.lensId); }, wholeNumber(&Plan::lensId)},
        {"lensName", [](const Plan& p) { return textValue(p.lensName); }, anyText(&Plan::lensName)},
        {"planName", [](const Plan& p) { return textValue(p.planName); },
         anyText(&Plan::planName, planFile::maxNameCharacters), false},
        {"notes", [](const Plan& p) { return textValue(p.notes); },
         anyText(&Plan::notes, planFile::maxNotesCharacters), false},
    };
    return table;
}

// --- rooms ---
// A room holds the wizard's choices up to "Projection Distance" and the throw distance the room
// has; it may leave out what names a projector.

const QStringList roomMayOmit{qs("series"), qs("modelId"), qs("modelName"), qs("lensId"), qs("lensName")};

bool namesRoom(const QJsonObject& o) {
    return o.contains(QStringLiteral("throwDistance")) || o.contains(QStringLiteral("throwDistanceMin")) ||
           o.contains(QStringLiteral("throwDistanceMax"));
}

// Reads the throw distance fields; the empty text when they are sound, else what is wrong.
QString readRoom(const QJsonObject& o, Plan& plan) {
    const QJsonValue one = o.value(QStringLiteral("throwDistance"));
    const QJsonValue nearest = o.value(QStringLiteral("throwDistanceMin"));
    const QJsonValue farthest = o.value(QStringLiteral("throwDistanceMax"));
    // Above 0 and no longer than a distance input takes.
    const auto length = [](const QJsonValue& v) {
        return v.isDouble() && v.toDouble() > 0 && v.toDouble() <= planFile::maxTypedNumber;
    };
    if (!one.isUndefined()) {
        if (!nearest.isUndefined() || !farthest.isUndefined()) {
            return QStringLiteral(
                "\"throwDistance\" and \"throwDistanceMin\"/\"throwDistanceMax\" cannot both be given");
        }
        if (!length(one)) {
            return QStringLiteral("\"throwDistance\" must be a number above 0 of at most 16 digits");
        }
        plan.throwDistanceMin = plan.throwDistanceMax = one.toDouble();
        return {};
    }
    if (!length(nearest) || !length(farthest)) {
        return QStringLiteral(
            "\"throwDistanceMin\" and \"throwDistanceMax\" must both be numbers above 0 of at most 16 "
            "digits");
    }
    if (nearest.toDouble() > farthest.toDouble()) {
        return QStringLiteral("\"throwDistanceMin\" must not be greater than \"throwDistanceMax\"");
    }
    plan.throwDistanceMin = nearest.toDouble();
    plan.throwDistanceMax = farthest.toDouble();
    return {};
}

// Adds the throw distance to a room's fields; a room that names no model leaves out the fields that
// name a projector.
void writeRoom(const Plan& plan, QJsonObject& body) {
    if (plan.throwDistanceMin == plan.throwDistanceMax) {
        body.insert(QStringLiteral("throwDistance"), plan.throwDistanceMin);
    } else {
        body.insert(QStringLiteral("throwDistanceMin"), plan.throwDistanceMin);
        body.insert(QStringLiteral("throwDistanceMax"), plan.throwDistanceMax);
    }
    if (plan.modelId == 0 && plan.modelName.empty()) {
        for (const QString& key : roomMayOmit) {
            body.remove(key);
        }
    }
}

QString tooLarge(qint64 size) {
    return QStringLiteral("is too large to be a plan (%1 bytes; a plan has at most %2)")
        .arg(size)
        .arg(planFile::maxBytes);
}

}  // namespace

Plan planOf(const Main& main) {
    Plan p;
    p.installation = main.howToUse();
    p.series = main.selectedModelSeries();
    p.modelId = main.projectorID();
    p.modelName = main.selectedModelXML().text("model");
    p.screenAspect = main.screenAspect();
    p.screenSize = main.screenSize();
    p.screenSizeUnit = main.selectedScreenSizeUnit();
    p.screenSizeDirection = main.selectedDirection();
    p.imageAspect = main.imageAspect();
    p.fit = main.selectedType();
    p.distance = main.distance();
    p.unit = main.selectedUnit();
    p.fixedDirection = main.fixedDirection();
    // The position the panel worked with, which is the typed one once the person has typed.
    p.fixedPosition = main.fixedPosition();
    p.fixedUnit = main.fixedUnit();
    p.lensId = main.selectedLensID();
    p.lensName = main.selectedLensName();
    p.planName = main.planName();
    p.notes = main.planNotes();
    return p;
}

QByteArray planToJson(const Plan& plan) {
    // A JSON object keeps its keys sorted; the header is written as an object of its own ahead of
    // the choices so a reader sees at once what the file is.
    QJsonObject header;
    header.insert(QStringLiteral("format"), QString::fromLatin1(planFile::format));
    header.insert(QStringLiteral("version"), plan.isRoom() ? planFile::roomVersion : planFile::version);
    QJsonObject body;
    for (const Field& f : fields()) {
        body.insert(QString::fromLatin1(f.key), f.write(plan));
    }
    if (plan.isRoom()) {
        writeRoom(plan, body);
    }
    QByteArray head = QJsonDocument(header).toJson(QJsonDocument::Indented);
    const QByteArray rest = QJsonDocument(body).toJson(QJsonDocument::Indented);
    head.chop(head.size() - head.lastIndexOf('}'));  // "{ ...header...\n"
    while (head.endsWith('\n')) {
        head.chop(1);
    }
    return head + ",\n" + rest.mid(rest.indexOf('{') + 2);
}

PlanRead planFromJson(const QByteArray& bytes) {
    if (bytes.size() > planFile::maxBytes) {
        return {std::nullopt, tooLarge(bytes.size()), {}};
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        return {std::nullopt,
                QStringLiteral("is damaged: %1 at byte %2").arg(parse.errorString()).arg(parse.offset),
                {}};
    }
    if (!doc.isObject()) {
        return {std::nullopt, QStringLiteral("is not a plan"), {}};
    }
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toString() != QLatin1String(planFile::format)) {
        return {std::nullopt, QStringLiteral("is not a plan of this planner"), {}};
    }
    const QJsonValue version = o.value(QStringLiteral("version"));
    const double v = version.toDouble(std::nan(""));
    if (!version.isDouble() || v != std::trunc(v) || v < 1) {
        return {std::nullopt, QStringLiteral("is damaged: \"version\" must be a whole number from 1"), {}};
    }
    if (v > planFile::roomVersion) {
        return {std::nullopt,
                QStringLiteral("was written by a newer planner (plan version %1; this one reads "
                               "version %2)")
                    .arg(v)
                    .arg(planFile::roomVersion),
                {}};
    }
    Plan plan;
    const bool room = namesRoom(o);
    for (const Field& f : fields()) {
        const QString key = QString::fromLatin1(f.key);
        if (!o.contains(key)) {
            if (f.required && !(room && roomMayOmit.contains(key))) {
                return {std::nullopt, QStringLiteral("is damaged: \"%1\" is missing").arg(key), {}};
            }
            continue;
        }
        const QString wanted = f.read(o.value(key), plan);
        if (!wanted.isEmpty()) {
            return {std::nullopt, QStringLiteral("is damaged: \"%1\" must be %2").arg(key, wanted), {}};
        }
    }
    if (room) {
        if (const QString wrong = readRoom(o, plan); !wrong.isEmpty()) {
            return {std::nullopt, QStringLiteral("is damaged: %1").arg(wrong), {}};
        }
    }
    QStringList notes;
    if (o.value(QStringLiteral("distance")).isNull()) {
        notes << QStringLiteral("The distance of the plan is no number; the starting distance %1 is used.")
                     .arg(QString::fromLatin1(plan.unit == "I"   ? "1 inch"
                                              : plan.unit == "F" ? "1 feet"
                                                                 : "1 m"));
    }
    return {plan, {}, notes};
}

PlanRead readPlanFile(const QString& path) {
    // Qt warns on standard error when asked to open the empty name; it is said here instead.
    if (path.isEmpty()) {
        return {std::nullopt, QStringLiteral("cannot be read (no file name was given)"), {}};
    }
    // Opened without waiting, so a named pipe cannot hold the read until a writer comes, and looked
    // at through the opened file, so nothing can be swapped in between the look and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {std::nullopt,
                QStringLiteral("cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))),
                {}};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {std::nullopt,
                S_ISDIR(info.st_mode) ? QStringLiteral("cannot be read (it is a folder)")
                                      : QStringLiteral("cannot be read (it is not a regular file)"),
                {}};
    }
    if (info.st_size > planFile::maxBytes) {
        ::close(fd);
        return {std::nullopt, tooLarge(info.st_size), {}};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {std::nullopt, QStringLiteral("cannot be read (%1)").arg(file.errorString()), {}};
    }
    // One byte more than a plan may hold tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(planFile::maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return {std::nullopt, QStringLiteral("cannot be read (%1)").arg(file.errorString()), {}};
    }
    return planFromJson(bytes);
}

QString withPlanEnding(const QString& path) {
    const QString ending = QString::fromLatin1(planFile::ending);
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

bool writePlanFile(const QString& path, const Plan& plan, QString* error) {
    const QByteArray bytes = planToJson(plan);
    return saveFile(
        path,
        [&bytes](QIODevice& device, QString* why) {
            if (device.write(bytes) != bytes.size()) {
                *why = device.errorString();
                return false;
            }
            return true;
        },
        error);
}

bool saveFile(const QString& path, const FileFill& write, QString* error) {
    const auto fail = [error](const QString& why) {
        *error = QStringLiteral("cannot be written (%1)").arg(why);
        return false;
    };
    if (path.isEmpty()) {
        return fail(QStringLiteral("no file name was given"));
    }
    // The new file takes the old one's name by a rename, which would put a regular file in place of
    // a device or a pipe (or fail on a folder after the whole file was written).
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return fail(S_ISDIR(info.st_mode) ? QStringLiteral("it is a folder")
                                          : QStringLiteral("it is not a regular file"));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(file.errorString());
    }
    // Whatever goes wrong from here, the file is dropped without a commit and the old one stays.
    QString why;
    if (!write(file, &why)) {
        return fail(why.isEmpty() ? file.errorString() : why);
    }
    // The save file hands what is still in its buffer to the system when it is committed, but does not
    // count a failure there (a full disk) as a failure of the commit, and would rename the short file
    // over the old one: the buffer is flushed and the file synced here, and both are checked.
    // A flush that put only part of the buffer onto the disk does not say why; a second one meets
    // the system's reason (no space left) at once.
    if (!file.flush() && !file.flush()) {
        return fail(file.errorString());
    }
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!file.commit()) {
        return fail(file.errorString());
    }
    return true;
}

}  // namespace projector
