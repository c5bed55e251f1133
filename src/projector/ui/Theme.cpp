#include "projector/ui/Theme.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace projector::ui::theme {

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

namespace {
int channel(int value, double multiplier, double offset) {
    return std::clamp(static_cast<int>(std::lround(value * multiplier + offset)), 0, 255);
}
}  // namespace

QColor ColorTransform::apply(const QColor& c) const {
    if (isIdentity()) {
        return c;
    }
    return QColor(channel(c.red(), multiplier, offset), channel(c.green(), multiplier, offset),
                  channel(c.blue(), multiplier, offset), c.alpha());
}

QImage ColorTransform::apply(const QImage& image) const {
    if (isIdentity() || image.isNull()) {
        return image;
    }
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(channel(qRed(p), multiplier, offset), channel(qGreen(p), multiplier, offset),
                            channel(qBlue(p), multiplier, offset), qAlpha(p));
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace projector::ui::theme
