#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The one look of the planner: palette, type scale and sizes. Every screen and widget takes its
// colours and fonts from here, and so do the drawings and the report, which have no widgets: this is
// Qt Gui only (the application's own font is set up by ProductType.h, beside the widgets). The colour
// multiply that dims a control is paint::ColorTransform.
namespace projector::theme {

// --- palette ---
inline const QColor ground{0xF4, 0xF6, 0xF8};       // window background
inline const QColor panel{0xFF, 0xFF, 0xFF};        // light panels on the ground
inline const QColor panelEdge{0xD5, 0xDB, 0xE2};    // thin outlines of panels
inline const QColor ink{0x1E, 0x2A, 0x38};          // text and drawing lines
inline const QColor inkSoft{0x5A, 0x67, 0x78};      // secondary text, captions
inline const QColor accent{0x2F, 0x6F, 0xB2};       // selected, leads on, dimension lines
inline const QColor accentSoft{0xDC, 0xE8, 0xF5};   // light fill of selected things
inline const QColor rowGrey{242, 242, 242};         // table rows that can be used
inline const QColor rowOutline{153, 153, 153};      // row outlines and dividers
inline const QColor naViolet{203, 199, 251};        // rows that cannot be used
inline const QColor drawingFill{0xE9, 0xEE, 0xF3};  // light fill of projector and screen outlines
inline const QColor imageFill{0xCF, 0xE0, 0xF2};    // the projected image on a drawing

// --- sizes of the application area ---
constexpr int windowWidth = 854;
constexpr int windowHeight = 480;
constexpr int headerHeight = 56;  // title band at the top of every wizard screen
constexpr int footerTop = 424;    // Next and Back sit below this line
constexpr int navButtonWidth = 120;
constexpr int navButtonHeight = 40;

// --- type scale (pixel sizes) ---
constexpr int titleSize = 24;
constexpr int headingSize = 18;
constexpr int bodySize = 15;
constexpr int smallSize = 12;
constexpr int inputSize = 23;

// The product typeface: URW Gothic, then any sans-serif.
QString fontFamily();
QFont font(int pixelSize, bool bold = false);

// --- the shell's additions: buttons, title band, cards ---
inline const QColor accentHover{0x27, 0x61, 0x9E};    // the leading button under the pointer
inline const QColor accentPressed{0x1F, 0x51, 0x86};  // the leading button while pressed
inline const QColor bandFill{0xFF, 0xFF, 0xFF};       // the title band
inline const QColor bandRule{0xD5, 0xDB, 0xE2};       // the line under the title band
inline const QColor cardFill{0xFF, 0xFF, 0xFF};       // drawn choice buttons
inline const QColor cardEdge{0xC9, 0xD2, 0xDC};       // their outline
inline const QColor quietFill{0xEC, 0xEF, 0xF3};      // the soft grey behind a field out of use
inline const QColor quietStripe{0xA9, 0xC5, 0xE3};    // the light stripe of a series button's "off" look
inline const QColor beamFill{0xFF, 0xE9, 0xA8};       // the light of a projector on a drawing

constexpr int bandTitleSize = 20;   // process title in the band
constexpr int buttonTextSize = 16;  // Next, Back and the other text buttons
constexpr int captionSize = 17;     // captions of drawn choice buttons
constexpr int cardRadius = 10;      // corner radius of cards and panels

}  // namespace projector::theme
