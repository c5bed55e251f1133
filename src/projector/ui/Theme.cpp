#include "projector/ui/Theme.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFontDatabase>
#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

namespace projector::ui::theme {

namespace {

// Whether reading the font configuration ahead pays and is safe. Without a display to connect to,
// the application object is made in a moment: there is little to overlap, and a second thread makes
// every later allocation take a lock, which costs more. The reading looks at the environment, and a
// start-up notice in it is taken out of it by the display connection while the thread would run.
bool readingAheadPays() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return !platform.startsWith("offscreen") && !platform.startsWith("minimal") &&
           qEnvironmentVariableIsEmpty("DESKTOP_STARTUP_ID") &&
           qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN");
}

// The font configuration read on a thread of its own while the application starts. When it is not
// read ahead, the font database reads it itself when first asked, as it always does.
class ConfigurationReader {
  public:
    ConfigurationReader() = default;
    ConfigurationReader(const ConfigurationReader&) = delete;
    ConfigurationReader& operator=(const ConfigurationReader&) = delete;
    ~ConfigurationReader() { wait(); }

    void start() {
        if (m_thread.joinable() || !readingAheadPays()) {
            return;
        }
        try {
            m_thread = std::thread([] { FcInit(); });
        } catch (const std::system_error&) {
            // No thread to spare: the font database reads the configuration in turn.
        }
    }

    void wait() {
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

  private:
    std::thread m_thread;
};

ConfigurationReader& configurationReader() {
    static ConfigurationReader reader;
    return reader;
}

}  // namespace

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

void readFontConfigurationAhead() {
    configurationReader().start();
}

void useProductType() {
    configurationReader().wait();
    // The product typeface is not shipped; URW Gothic stands in for it, then any sans-serif.
    QFont::insertSubstitutions(QStringLiteral("ITC Avant Garde Std Bk"),
                               {QStringLiteral("URW Gothic"), QStringLiteral("Sans Serif")});
    QApplication::setFont(font(bodySize));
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
