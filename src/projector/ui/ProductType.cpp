#include "projector/ui/ProductType.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <system_error>
#include <thread>

#include "projector/ui/Theme.h"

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

}  // namespace projector::ui::theme
