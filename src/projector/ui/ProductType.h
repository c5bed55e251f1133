#pragma once

// The application's typeface, set up once for the widgets; the look itself is in Theme.h.
namespace projector::ui::theme {

// Starts reading the system's font configuration on a thread of its own, to be called before the
// application object is made: the reading then runs while the application connects to the display
// instead of after it. useProductType() waits for it to end before any font is looked up.
void readFontConfigurationAhead();
// The application's type, set once before the first window: the product face maps onto the
// typeface of Theme.h, and text without a font of its own is body text in it.
void useProductType();

}  // namespace projector::ui::theme
