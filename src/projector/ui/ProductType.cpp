#include "projector/ui/ProductType.h"

#include <QApplication>

#include "projector/theme/Theme.h"

namespace projector::ui {

void useProductType() {
    // The product typeface is not shipped; URW Gothic stands in for it, then any sans-serif.
    QFont::insertSubstitutions(QStringLiteral("ITC Avant Garde Std Bk"),
                               {QStringLiteral("URW Gothic"), QStringLiteral("Sans Serif")});
    QApplication::setFont(theme::font(theme::bodySize));
}

}  // namespace projector::ui
