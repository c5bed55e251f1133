#pragma once

// The application's typeface, set up once for the widgets; the look itself is in Theme.h.
namespace projector::ui {

// The application's type, set once before the first window: the product face maps onto the
// typeface of Theme.h, and text without a font of its own is body text in it.
void useProductType();

}  // namespace projector::ui
