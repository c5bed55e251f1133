#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace projector::readout {

// The chosen model's variant code (its `valiation_flag`) as the facts the screens ask about it, and
// the one lens the result screen knows by name. The codes themselves are named once in the model
// (sim/VariantCode.h); a screen asks these questions and never compares a code.
class ModelVariant {
  public:
    explicit ModelVariant(std::string code) : m_code(std::move(code)) {}

    const std::string& code() const { return m_code; }

    // "0": the standard model.
    bool isStandard() const;
    // "1": the lens sits at a catalogue-given distance from the image edge; the screens show that
    // distance where other models take a typed one, and a typed 0 reads "0.00".
    bool hasLensOffsetFromEdge() const;
    // "2": the vertical shift is measured from the image centre.
    bool measuresShiftFromImageCentre() const;
    // "3": the fixed-offset cabinet without a floor centre.
    bool isFixedOffsetWithoutFloorCentre() const;
    // "4": the fixed-offset cabinet whose floor centre stays as computed.
    bool isFixedOffsetWithFloorCentre() const;
    // "5": the short-throw cabinet that follows per-aspect curves.
    bool followsAspectCurves() const;
    // "5" or "6": a short-throw cabinet, measured from its rear and top surfaces, whose image follows
    // the screen's aspect.
    bool isShortThrow() const;
    // "1", "5" or "6": the installation height is computed, not typed.
    bool computesInstallationHeight() const;

    // The folded lens, which the result screen draws with a drawing of its own.
    static bool isFoldedLens(std::string_view model);

  private:
    std::string m_code;
};

}  // namespace projector::readout
