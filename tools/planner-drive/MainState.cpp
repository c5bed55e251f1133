/*
 * Turns a Main into one JSON object in a single pass. mainState reads each value through an
 * accessor and hands it to the small helper for its kind, so texts, numbers, entries and pictures
 * each have one place that settles their JSON form. Flags, the catalogue document and the input
 * text format are converted in place. The helpers keep no state between calls.
 */
#include "MainState.h"

#include "Main.h"

namespace projector::drive {

namespace {

// The bytes are decoded as UTF-8. An empty text stays a string and does not become null.
JsonValue text(const std::string& value) {
    return JsonValue::string(QString::fromStdString(value));
}

// There is no check for values that are not finite; they go on to JsonValue::number as they are.
JsonValue number(double value) {
    return JsonValue::number(value);
}

// Only the id is reported, so entries with equal ids look the same. The null test comes first, so
// id() is not asked of a null entry.
JsonValue entry(const catalogue::Entry& value) {
    return value.isNull() ? JsonValue() : JsonValue::number(value.id());
}

// Order and duplicates are kept, and a null entry leaves a null in its place, so positions match
// the list: 5, none, 7 gives [5, null, 7]. An empty list gives an empty array, not null.
JsonValue entries(const catalogue::EntryList& list) {
    JsonValue::Array ids;
    ids.reserve(list.size());
    for (const catalogue::Entry& e : list) {
        ids.push_back(entry(e));
    }
    return JsonValue::array(std::move(ids));
}

// The pixels are not looked at, so a redraw at the same size leaves the report unchanged.
JsonValue bitmap(const Drawing& drawing) {
    if (drawing.isNull()) {
        return {};
    }
    return JsonValue::object({{QStringLiteral("width"), JsonValue::number(drawing.size().width())},
                              {QStringLiteral("height"), JsonValue::number(drawing.size().height())}});
}

}  // namespace

// The fields are listed by hand: one added to Main shows up only once a line is added here. The
// keys are literals, so renaming an accessor does not rename its key.
JsonValue mainState(const Main& m) {
    // The const reference works whether the accessor returns a reference or a temporary, whose
    // life it would prolong past the uses below.
    const InputTextFormat& format = m.inputTextFormat();
    return JsonValue::object({
        {QStringLiteral("howToUse"), text(m.howToUse())},
        {QStringLiteral("selectedModelSeries"), text(m.selectedModelSeries())},
        {QStringLiteral("selectedModelIndex"), number(m.selectedModelIndex())},
        {QStringLiteral("projectorID"), number(m.projectorID())},
        {QStringLiteral("screenID"), number(m.screenID())},
        {QStringLiteral("screenAspect"), text(m.screenAspect())},
        {QStringLiteral("imageAspect"), text(m.imageAspect())},
        {QStringLiteral("panelAspect"), text(m.panelAspect())},
        {QStringLiteral("selectedScreenAspectIndex"), number(m.selectedScreenAspectIndex())},
        {QStringLiteral("selectedImageAspectIndex"), number(m.selectedImageAspectIndex())},
        {QStringLiteral("screenSize"), number(m.screenSize())},
        {QStringLiteral("selectedDirection"), text(m.selectedDirection())},
        {QStringLiteral("selectedType"), text(m.selectedType())},
        {QStringLiteral("selectedScreenSizeUnit"), text(m.selectedScreenSizeUnit())},
        {QStringLiteral("distance"), number(m.distance())},
        {QStringLiteral("selectedUnit"), text(m.selectedUnit())},
        {QStringLiteral("unitString"), text(m.unitString())},
        {QStringLiteral("fixedDirection"), text(m.fixedDirection())},
        {QStringLiteral("fixedDistance"), number(m.fixedDistance())},
        {QStringLiteral("fixedUnit"), text(m.fixedUnit())},
        {QStringLiteral("selectedLensID"), number(m.selectedLensID())},
        {QStringLiteral("selectedLensIndex"), number(m.selectedLensIndex())},
        {QStringLiteral("selectedLensName"), text(m.selectedLensName())},
        {QStringLiteral("planName"), text(m.planName())},
        {QStringLiteral("planNotes"), text(m.planNotes())},
        {QStringLiteral("projectorXML"), JsonValue::boolean(m.projectorXML() != nullptr)},
        {QStringLiteral("floorProjectorXML"), entries(m.floorProjectorXML())},
        {QStringLiteral("ceilingProjectorXML"), entries(m.ceilingProjectorXML())},
        {QStringLiteral("aspectXML"), entries(m.aspectXML())},
        {QStringLiteral("selectedModelXML"), entry(m.selectedModelXML())},
        {QStringLiteral("selectedModelLensList"), entries(m.selectedModelLensList())},
        {QStringLiteral("selectModelType"), text(m.selectModelType())},
        {QStringLiteral("screenAspectXML"), entries(m.screenAspectXML())},
        {QStringLiteral("imageAspectXML"), entries(m.imageAspectXML())},
        {QStringLiteral("availableLensList"), entries(m.availableLensList())},
        {QStringLiteral("shiftFlag"), JsonValue::boolean(m.shiftFlag())},
        {QStringLiteral("enableShiftSim"), JsonValue::boolean(m.enableShiftSim())},
        {QStringLiteral("enableLensReplace"), JsonValue::boolean(m.enableLensReplace())},
        {QStringLiteral("keystone"), JsonValue::boolean(m.keystone())},
        {QStringLiteral("projectorValiationFlag"), text(m.projectorValiationFlag())},
        {QStringLiteral("spiderFlag"), text(m.spiderFlag())},
        {QStringLiteral("whd"), text(m.whd())},
        {QStringLiteral("topImageData"), bitmap(m.topImageData())},
        {QStringLiteral("frontImageData"), bitmap(m.frontImageData())},
        {QStringLiteral("currentProcess"), text(m.currentProcess())},
        {QStringLiteral("NextFlag"), JsonValue::boolean(m.NextFlag())},
        // The Next control itself is the shell's; what the state holds of it is whether it is shown.
        {QStringLiteral("nextButton"), JsonValue::boolean(m.isNextShown())},
        {QStringLiteral("inputTextFormat"),
         JsonValue::object(
             {{QStringLiteral("font"), JsonValue::string(format.font)},
              {QStringLiteral("size"), JsonValue::number(format.size)},
              {QStringLiteral("centred"), JsonValue::boolean(format.alignment == Qt::AlignHCenter)}})},
    });
}

}  // namespace projector::drive
