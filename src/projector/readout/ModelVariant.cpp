/*
 * Answers each question about a model by passing the stored code, or a lens name, to the sim
 * layer, so a rule changed there reaches every caller here.
 */
#include "projector/readout/ModelVariant.h"

#include "projector/sim/VariantCode.h"

namespace projector::readout {

// SetupNotes makes its ceiling and floor checks only when this holds and the model has lens shift.
bool ModelVariant::isStandard() const {
    return sim::variant::isStandard(m_code);
}

bool ModelVariant::hasLensOffsetFromEdge() const {
    return sim::variant::hasLensOffsetFromEdge(m_code);
}

bool ModelVariant::measuresShiftFromImageCentre() const {
    return sim::variant::measuresShiftFromImageCentre(m_code);
}

bool ModelVariant::isFixedOffsetWithoutFloorCentre() const {
    return sim::variant::isFixedOffsetWithoutFloorCentre(m_code);
}

bool ModelVariant::isFixedOffsetWithFloorCentre() const {
    return sim::variant::isFixedOffsetWithFloorCentre(m_code);
}

bool ModelVariant::followsAspectCurves() const {
    return sim::variant::followsAspectCurves(m_code);
}

// When true, SetupNotes leaves out the distance notes and the throw ratio.
bool ModelVariant::isShortThrow() const {
    return sim::variant::isShortThrow(m_code);
}

bool ModelVariant::computesInstallationHeight() const {
    return sim::variant::computesInstallationHeight(m_code);
}

bool ModelVariant::isFoldedLens(std::string_view model) {
    // Without the sim qualifier this would call itself endlessly.
    return sim::isFoldedLens(model);
}

}  // namespace projector::readout
