#include "projector/plan/file/PlanFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QStringList>
#include <cmath>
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

auto anyText(std::string Plan::*member) {
    return [member](const QJsonValue& v, Plan& plan) -> QString {
        if (!v.isString()) {
            return QStringLiteral("a text");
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

auto wholeNumber(int Plan::*member) {
    return [member](const QJsonValue& v, Plan& plan) -> QString {
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::trunc(d) || std::abs(d) > 2147483647.0) {
            return QStringLiteral("a whole number");
        }
        plan.*member = static_cast<int>(d);
        return {};
    };
}

auto number(double Plan::*member, bool nullable) {
    return [member, nullable](const QJsonValue& v, Plan& plan) -> QString {
        if (nullable && v.isNull()) {
            plan.*member = std::numeric_limits<double>::quiet_NaN();
            return {};
        }
        if (!v.isDouble()) {
            return nullable ? QStringLiteral("a number or null") : QStringLiteral("a number");
        }
        plan.*member = v.toDouble();
        return {};
    };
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
        {"screenSize", [](const Plan& p) { return numberValue(p.screenSize); },
         number(&Plan::screenSize, false)},
        {"screenSizeUnit", [](const Plan& p) { return textValue(p.screenSizeUnit); },
         oneOf(&Plan::screenSizeUnit, units)},
        {"screenSizeDirection", [](const Plan& p) { return textValue(p.screenSizeDirection); },
         oneOf(&Plan::screenSizeDirection,
               {qs(readout::sizeDirection::diagonal), qs(readout::sizeDirection::width),
                qs(readout::sizeDirection::height)})},
        {"imageAspect", [](const Plan& p) { return textValue(p.imageAspect); }, anyText(&Plan::imageAspect)},
        {"fit", [](const Plan& p) { return textValue(p.fit); },
         oneOf(&Plan::fit, {qs("1"), qs("2"), qs("3")})},
        {"distance", [](const Plan& p) { return numberValue(p.distance); }, number(&Plan::distance, true)},
        {"unit", [](const Plan& p) { return textValue(p.unit); }, oneOf(&Plan::unit, units)},
        {"fixedDirection", [](const Plan& p) { return textValue(p.fixedDirection); },
         oneOf(&Plan::fixedDirection, {QString::fromLatin1(processNameOf(readout::FixedAxis::Vertical)),
                                       QString::fromLatin1(processNameOf(readout::FixedAxis::Horizontal))})},
        {"fixedPosition", [](const Plan& p) { return numberValue(p.fixedPosition); },
         number(&Plan::fixedPosition, true)},
        {"fixedUnit", [](const Plan& p) { return textValue(p.fixedUnit); }, oneOf(&Plan::fixedUnit, units)},
        {"lensId", [](const Plan& p) { return QJsonValue(p.lensId); }, wholeNumber(&Plan::lensId)},
        {"lensName", [](const Plan& p) { return textValue(p.lensName); }, anyText(&Plan::lensName)},
        {"planName", [](const Plan& p) { return textValue(p.planName); }, anyText(&Plan::planName), false},
        {"notes", [](const Plan& p) { return textValue(p.notes); }, anyText(&Plan::notes), false},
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
    const auto length = [](const QJsonValue& v) {
        return v.isDouble() && std::isfinite(v.toDouble()) && v.toDouble() > 0;
    };
    if (!one.isUndefined()) {
        if (!nearest.isUndefined() || !farthest.isUndefined()) {
            return QStringLiteral(
                "\"throwDistance\" and \"throwDistanceMin\"/\"throwDistanceMax\" cannot both be given");
        }
        if (!length(one)) {
            return QStringLiteral("\"throwDistance\" must be a number above 0");
        }
        plan.throwDistanceMin = plan.throwDistanceMax = one.toDouble();
        return {};
    }
    if (!length(nearest) || !length(farthest)) {
        return QStringLiteral("\"throwDistanceMin\" and \"throwDistanceMax\" must both be numbers above 0");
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
        return {std::nullopt, QStringLiteral("is too large to be a plan (%1 bytes)").arg(bytes.size())};
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        return {std::nullopt,
                QStringLiteral("is damaged: %1 at byte %2").arg(parse.errorString()).arg(parse.offset)};
    }
    if (!doc.isObject()) {
        return {std::nullopt, QStringLiteral("is not a plan")};
    }
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toString() != QLatin1String(planFile::format)) {
        return {std::nullopt, QStringLiteral("is not a plan of this planner")};
    }
    const QJsonValue version = o.value(QStringLiteral("version"));
    const double v = version.toDouble(std::nan(""));
    if (!version.isDouble() || v != std::trunc(v) || v < 1) {
        return {std::nullopt, QStringLiteral("is damaged: \"version\" must be a whole number from 1")};
    }
    if (v > planFile::roomVersion) {
        return {std::nullopt,
                QStringLiteral("was written by a newer planner (plan version %1; this one reads "
                               "version %2)")
                    .arg(v)
                    .arg(planFile::roomVersion)};
    }
    Plan plan;
    const bool room = namesRoom(o);
    for (const Field& f : fields()) {
        const QString key = QString::fromLatin1(f.key);
        if (!o.contains(key)) {
            if (f.required && !(room && roomMayOmit.contains(key))) {
                return {std::nullopt, QStringLiteral("is damaged: \"%1\" is missing").arg(key)};
            }
            continue;
        }
        const QString wanted = f.read(o.value(key), plan);
        if (!wanted.isEmpty()) {
            return {std::nullopt, QStringLiteral("is damaged: \"%1\" must be %2").arg(key, wanted)};
        }
    }
    if (room) {
        if (const QString wrong = readRoom(o, plan); !wrong.isEmpty()) {
            return {std::nullopt, QStringLiteral("is damaged: %1").arg(wrong)};
        }
    }
    return {plan, {}};
}

PlanRead readPlanFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, QStringLiteral("cannot be read (%1)").arg(file.errorString())};
    }
    // Read one byte more than a plan may hold, so a larger file is told apart without reading it all.
    return planFromJson(file.read(planFile::maxBytes + 1));
}

QString withPlanEnding(const QString& path) {
    const QString ending = QString::fromLatin1(planFile::ending);
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

bool writePlanFile(const QString& path, const Plan& plan, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot be written (%1)").arg(file.errorString());
        return false;
    }
    file.write(planToJson(plan));
    if (!file.commit()) {
        *error = QStringLiteral("cannot be written (%1)").arg(file.errorString());
        return false;
    }
    return true;
}

}  // namespace projector
