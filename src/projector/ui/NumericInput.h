#pragma once

#include <QLineEdit>
#include <QString>

#include "projector/ui/PaintCache.h"
#include "projector/ui/Theme.h"

class QStyleOption;

namespace projector {
struct InputTextFormat;
}

namespace projector::ui {

class CharacterFilter;
class FieldStyle;

// The single-line numeric input of the projection distance and fixed-position screens. It takes only
// the characters of its filter: typed or pasted text loses every other character, as a restricted
// text field does, so the screen sees a change for each edit that keeps something; a comma is taken
// for the decimal point. Its look is the application's input text format (size 23, centred) in the
// planner's typeface, on a white field with a rounded outline that turns to a wider accent one in
// focus.
//
// The field is the one a style sheet draws, pixel for pixel, but the input does not carry the
// sheet: its engine strokes the rounded outline afresh on every key. The field's band along the
// outline is copied instead from pictures that the sheet's own drawing made, on the window's ground
// the input sits on (it must sit on it), and the inside is filled; the sheet's measures of the field (where
// the text goes, the size the input asks for) are taken from it as well.
class NumericInput : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumericInput)

  public:
    // The most characters a person can type or paste: a sign, a point and fourteen digits, more than
    // any distance of a room needs in inches with all the decimals a double carries, and far from
    // the 309 digits at which a number stops being finite.
    static constexpr int maxInputCharacters = 16;

    // allowed: the characters accepted, e.g. ". 0123456789".
    NumericInput(const QString& allowed, const InputTextFormat& format, QWidget* parent);

    const QString& allowedCharacters() const { return m_allowed; }

    // Shows a value the screen wrote, as it stands: the filter is for what the user types, so a
    // stored value that is not a number still reads "NaN" instead of vanishing. Emits no edit.
    void showValueText(const QString& text);

  private:
    friend class FieldStyle;
    // Paints the field for the state in `option`, the input's own.
    void paintField(QPainter& painter, const QStyleOption& option, const FieldStyle& style) const;

    QString m_allowed;
    CharacterFilter* m_filter;
    // The band: the corners' radius and their antialiased pixels, which clears the focused outline.
    static constexpr int fieldRadius = 6;
    static constexpr int fieldBand = fieldRadius + 2;
    mutable PanelPicture m_field{theme::ground, theme::panel, fieldBand, QStringLiteral("NumericInput")};
};

}  // namespace projector::ui
