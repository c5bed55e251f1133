#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <optional>

#include "projector/ui/paint/CachedPixmap.h"
#include "projector/ui/paint/InstallDrawing.h"

namespace projector::ui {

// A caption with named states: each state is a text, an optional second line, and optionally a small
// installation pictogram that shows an installer what the figure means. Screens only pick the state;
// the driver reads `text` and `state`. Painted into a cached pixmap at the device pixel ratio.
class StateCaption : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StateCaption)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString state READ state)

  public:
    enum class Style { Caption, Heading };

    struct Look {
        QString text;
        QString detail;  // a smaller second line, may be empty
        std::optional<paint::Measure> picture;
        bool floor = false;
    };

    StateCaption(const QString& name, Style style, QWidget* parent);

    void addState(const QString& state, Look look);
    // Shows a state added before; an unknown name changes nothing.
    void setState(const QString& state);

    const QString& state() const { return m_state; }
    QString text() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintContent(QPainter& painter) const;

    Style m_style;
    std::map<QString, Look> m_looks;
    QString m_state;
    paint::CachedPixmap m_pixmap{Qt::transparent};
};

}  // namespace projector::ui
