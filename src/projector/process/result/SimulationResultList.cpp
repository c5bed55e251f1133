#include "projector/process/result/SimulationResultList.h"

#include "Main.h"
#include "projector/sim/NumberText.h"
#include "projector/ui/Theme.h"

namespace projector::process {

namespace {

using Record = ui::ResultListRecord;

bool isOneOf(const std::string& v, std::initializer_list<const char*> codes) {
    for (const char* c : codes) {
        if (v == c) {
            return true;
        }
    }
    return false;
}

std::string num(double v) {
    return sim::numberText(v);
}
std::string rangeText(double lo, double hi) {
    return num(lo) + " to " + num(hi);
}

}  // namespace

SimulationResultList::SimulationResultList(Main& main, QWidget* parent)
    : QWidget(parent),
      m_main(main),
      m_ceiling(main.howToUse() == "Ceiling"),
      m_lensId(main.selectedLensID()),
      m_direction(main.fixedDirection()),
      m_unit(main.selectedUnit()),
      m_unitText(main.unitString()) {
    setFixedSize(ui::theme::windowWidth, ui::theme::windowHeight);
    m_table = new ui::SimulationResultListTable(getProjectorDimensionsData(), getLensData(),
                                                getCalclationResultData(), this);
    m_table->move(tableX, tableY);
}

SimulationResultList::~SimulationResultList() = default;

std::vector<Record> SimulationResultList::getProjectorDimensionsData() const {
    const sim::CProjector& p = m_main.projector();
    const sim::CScreen& s = m_main.screen();
    const int id = m_lensId;
    std::vector<Record> rows;
    rows.push_back({"Model Name", p.getModel() + "/" + p.getModelInfo()});
    if (m_ceiling) {
        const auto both = [](const std::string& mm, const std::string& inch) {
            return mm + " mm(" + inch + " inch)";
        };
        rows.push_back({"1 Bottom of the cabinet - Center of the lens",
                        both(p.getProjectorInformation01mm(id), p.getProjectorInformation01inch(id))});
        rows.push_back({"2 The nearest mount hole to lens - Front of the lens",
                        both(p.getProjectorInformation02mm(id), p.getProjectorInformation02inch(id))});
        rows.push_back({"3 The nearest mount hole to lens - Center of the lens",
                        both(p.getProjectorInformation03mm(id), p.getProjectorInformation03inch(id))});
        rows.push_back(
            {"4 Front of the lens - Front of the cabinet", p.getProjectorInformation04mm(id) + " mm"});
    }
    const std::string& u = m_unit;
    const std::string& U = m_unitText;
    rows.push_back({"Screen size", ui::ResultListSizes{num(s.getScreenSize(u, "D", true)) + U,
                                                       num(s.getScreenSize(u, "W", true)) + U,
                                                       num(s.getScreenSize(u, "H", true)) + U}});
    rows.push_back(
        {"Projection image size", ui::ResultListSizes{num(s.getProjectionImageSize(u, "D", true)) + U,
                                                      num(s.getProjectionImageSize(u, "W", true)) + U,
                                                      num(s.getProjectionImageSize(u, "H", true)) + U}});
    return rows;
}

std::vector<Record> SimulationResultList::getLensData() const {
    const sim::CProjector& p = m_main.projector();
    const std::string adaptor = p.getLensAdaptor(m_lensId);
    return {{"Model Name", p.getLensModel(m_lensId)}, {"Lens Adapter", adaptor.empty() ? "  -  " : adaptor}};
}

std::vector<Record> SimulationResultList::lensShiftRows() const {
    const sim::CProjector& p = m_main.projector();
    const int id = m_lensId;
    const std::string& u = m_unit;
    const std::string& U = m_unitText;
    const bool code0 = m_main.projectorValiationFlag() == "0";
    const bool shift = m_main.shiftFlag();
    const bool simulation = m_main.enableShiftSim();
    const bool fixedVertical = m_direction == "Fixed Vertical";

    const std::string availableVertical = rangeText(p.getAvailableVerticalLensShift(id, u, "MIN"),
                                                    p.getAvailableVerticalLensShift(id, u, "MAX")) +
                                          U;
    const std::string availableHorizontal = rangeText(p.getAvailableHorizontalLensShift(id, u, "MIN"),
                                                      p.getAvailableHorizontalLensShift(id, u, "MAX")) +
                                            U;
    const std::string verticalRange =
        rangeText(p.getVerticalLensShift(id, u, "MIN"), p.getVerticalLensShift(id, u, "MAX")) + U;
    const std::string horizontalRange =
        rangeText(p.getHorizontalLensShift(id, u, "MIN"), p.getHorizontalLensShift(id, u, "MAX")) + U;
    const std::string bottomCabinet = num(p.getCeilingBottomCabinet(id, u)) + U;
    const std::string centreToCentre = num(p.getCenterOfTheScreenCenterOfTheLens(u)) + U;
    const std::string lensToEdge = p.getCenterOfLensFromEdgeOfScreen(u) + U;

    if (m_ceiling) {
        const std::string top = p.getCeilingTopOfTheScreen(u) + U;
        const std::string centre = num(p.getCeilingCenterOfScreen(u)) + U;
        if (shift && simulation) {
            const std::string& lensHeight = fixedVertical ? bottomCabinet : availableVertical;
            const std::string& sideways = fixedVertical ? availableHorizontal : centreToCentre;
            if (code0) {
                return {{"Ceiling - Center of the lens", lensHeight},
                        {"Ceiling - Top of the projected image", top},
                        {"Ceiling - Center of the projected image", centre},
                        {"Center of the projected image - Center of the lens", sideways}};
            }
            return {{"Center of the Lens -top of the projected image", lensToEdge},
                    {"Vertical lens shift", lensHeight},
                    {"Horizontal lens shift", sideways}};
        }
        if (shift || p.getEnableLensShift(id)) {
            return {{"Vertical lens shift", verticalRange}, {"Horizontal lens shift", horizontalRange}};
        }
        return {};
    }

    const std::string bottom = p.getFloorBottomOfTheScreen(u) + U;
    const std::string centre = num(p.getFloorCenterOfScreen(u)) + U;
    if (shift && simulation) {
        if (fixedVertical) {
            if (code0) {
                return {{"Floor - Center of the lens", bottomCabinet},
                        {"Floor - Bottom of the projected image", bottom},
                        {"Floor - Center of the projected image", centre},
                        {"Center of the projected image - Center of the lens", availableHorizontal}};
            }
            return {{"Vertical lens shift", bottomCabinet}, {"Horizontal lens shift", availableHorizontal}};
        }
        if (code0) {
            return {{"Floor - Center of the lens", availableVertical},
                    {"Floor - Bottom of the projected image", bottom},
                    {"Floor - Center of the projected image", centre},
                    {"Center of the projected image - Center of the lens", centreToCentre}};
        }
        return {{"Center of the Lens - bottom of the projected image", lensToEdge},
                {"Vertical lens shift", availableVertical},
                {"Horizontal lens shift", centreToCentre}};
    }
    if (shift && p.getEnableLensShift(id)) {
        return {{"Vertical lens shift", verticalRange}, {"Horizontal lens shift", horizontalRange}};
    }
    return {};
}

std::vector<Record> SimulationResultList::getCalclationResultData() const {
    const sim::CProjector& p = m_main.projector();
    const int id = m_lensId;
    const std::string& u = m_unit;
    const std::string& U = m_unitText;
    const std::string& code = m_main.projectorValiationFlag();
    const bool rearSurface = isOneOf(code, {"5", "6"});
    const bool lensToEdge = isOneOf(code, {"3", "4", "1"});

    std::string distance;
    if (p.getIsShortFocusFixation(id)) {
        distance = num(p.getThrowDistance(id, u, "")) + U;
    } else {
        const double min = p.getThrowDistance(id, u, "MIN");
        const double max = p.getThrowDistance(id, u, "MAX");
        distance = (min != max ? rangeText(min, max) : num(min)) + U;
    }
    std::vector<Record> rows;
    rows.push_back({rearSurface ? "Distance between projection image and rear surface of projector"
                                : "Projection distance",
                    distance});
    for (Record& r : lensShiftRows()) {
        rows.push_back(std::move(r));
    }

    if (m_ceiling) {
        if (rearSurface) {
            rows.push_back({"Distance between top of projection image and top surface of projector",
                            p.getCeilingTopOfTheScreen(u) + U});
        }
        // Drilling is planned in metres, whatever unit the rest of the list uses.
        rows.push_back({"The nearest mount hole to lens - Center of the projected image",
                        rangeText(p.getDistanceFromScreenTcMountHoles(id, "M", "MIN"),
                                  p.getDistanceFromScreenTcMountHoles(id, "M", "MAX")) +
                            " m"});
        if (lensToEdge) {
            rows.push_back({"From center of the lens to top of the projected image",
                            p.getCenterOfLensFromEdgeOfScreen(u) + U});
        }
    } else {
        if (rearSurface) {
            rows.push_back({"Distance between bottom of projection image and top surface of projector",
                            p.getFloorBottomOfTheScreen(u) + U});
        }
        if (lensToEdge) {
            rows.push_back({"From center of the lens to bottom of the projected image",
                            p.getCenterOfLensFromEdgeOfScreen(u) + U});
        }
    }
    return rows;
}

}  // namespace projector::process
