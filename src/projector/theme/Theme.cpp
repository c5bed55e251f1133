#include "projector/theme/Theme.h"

#include <QFontDatabase>

namespace projector::theme {

QString fontFamily() {
    static const QString family = [] {
        // Asking the font database for the family's styles says whether it is installed, without
        // listing every family the machine has or opening a face for the question. A family
        // installed from two foundries is one family here, which its plain name stands for.
        // Anything else is a substitute.
        for (const QString& candidate : {QStringLiteral("URW Gothic"), QStringLiteral("URW Gothic L")}) {
            if (!QFontDatabase::styles(candidate).isEmpty()) {
                return candidate;
            }
        }
        return QStringLiteral("Sans Serif");
    }();
    return family;
}

QFont font(int pixelSize, bool bold) {
    QFont f(fontFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

}  // namespace projector::theme
