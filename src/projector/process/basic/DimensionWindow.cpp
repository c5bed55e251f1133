/*
 * Shows a table of dimensions over the whole application and fades it in and out. The fade never
 * animates the live window: it renders the window to an image, puts that on a label over the
 * application and changes the label's opacity. On opening, the real window appears when the fade
 * ends; on closing, it is hidden as the fade begins and then deleted. While open it keeps the
 * keyboard to itself, and a left click or one of a few keys closes it.
 */
#include "projector/process/basic/DimensionWindow.h"

#include <QApplication>
#include <QKeyEvent>

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <cmath>

#include "projector/process/basic/DimentionTable.h"
#include "projector/process/basic/DimentionTableItem.h"
#include "projector/theme/Theme.h"

namespace projector::process {

namespace {

// The name is how isFading recognises the label that fade creates, so both must use this constant.
const QString fadePictureName = QStringLiteral("fadePicture");

// The window's artwork: a veil over the application, the panel, the title and the column headings
// above the table's rows.
class DimensionBackground : public QWidget {
  public:
    explicit DimensionBackground(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("backGrond"));
        // Mouse events pass through the artwork to the window beneath, which decides about
        // closing.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(theme::windowWidth, theme::windowHeight);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor veil = theme::ink;
        veil.setAlpha(110);
        p.fillRect(rect(), veil);

        const double tx = DimensionWindow::tableX;
        // Rounded as the constructor rounds the table's position, so headings and rows stay
        // aligned.
        const double ty = std::round(DimensionWindow::tableY);
        const QRectF panel(tx - 10, ty - 54, DimentionTableItem::rowWidth + 20, 270);
        p.setPen(QPen(theme::panelEdge, 1));
        p.setBrush(theme::ground);
        p.drawRoundedRect(panel, 10, 10);

        p.setPen(theme::ink);
        p.setFont(theme::font(theme::headingSize, true));
        p.drawText(QRectF(tx + 6, ty - 46, 500, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Screen and image dimensions"));

        const double groupWidth = 3.0 * DimentionTableItem::valueWidth;
        const double screenX = tx + DimentionTableItem::labelWidth;
        const double imageX = screenX + groupWidth;
        p.setFont(theme::font(theme::bodySize, true));
        for (const auto& [x, caption] : {std::pair{screenX, "Screen"}, std::pair{imageX, "Image"}}) {
            const QRectF head(x + 4, ty + 2, groupWidth - 8, 22);
            p.setPen(Qt::NoPen);
            p.setBrush(theme::accentSoft);
            p.drawRoundedRect(head, 4, 4);
            p.setPen(theme::accent);
            p.drawText(head, Qt::AlignCenter, QString::fromLatin1(caption));
        }
        p.setPen(theme::inkSoft);
        p.setFont(theme::font(theme::smallSize));
        const char* units[3] = {"inch", "m", "feet"};
        // Columns 0 to 2 fall under "Screen" and 3 to 5 under "Image". i % 3 repeats the three
        // units, so column 4 is "m" again.
        for (int i = 0; i < 6; ++i) {
            const QRectF cell(screenX + i * DimentionTableItem::valueWidth, ty + 26,
                              DimentionTableItem::valueWidth, 22);
            p.drawText(cell, Qt::AlignCenter, QString::fromLatin1(units[i % 3]));
        }
        p.drawText(QRectF(tx, ty + 190, DimentionTableItem::rowWidth, 24), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Click anywhere to close"));
    }
};

}  // namespace

DimensionWindow::DimensionWindow(const std::array<readout::DimensionRowTexts, 3>& rows, QWidget* appWindow)
    : QWidget(appWindow) {
    setObjectName(QStringLiteral("dimensionWindow"));
    setGeometry(0, 0, theme::windowWidth, theme::windowHeight);
    setCursor(Qt::PointingHandCursor);
    // Created before the table, because later siblings are stacked above earlier ones; in the
    // other order the panel would cover the rows.
    new DimensionBackground(this);
    m_table = new DimentionTable(rows, this);
    m_table->move(tableX, static_cast<int>(std::round(tableY)));
    hide();
}

// The window is built hidden and drawn into the picture while still hidden. The focus is noted
// now, before the window takes it, so that closing can give it back. The guard covers the window
// being destroyed while the fade runs.
DimensionWindow* DimensionWindow::open(const std::array<readout::DimensionRowTexts, 3>& rows,
                                       QWidget* appWindow) {
    auto* window = new DimensionWindow(rows, appWindow);
    window->m_focusBefore = QApplication::focusWidget();
    QPointer<DimensionWindow> guard(window);
    fade(appWindow, window->picture(), 0.0, 1.0, {}, [guard] {
        if (guard) {
            guard->show();
            guard->raise();
            guard->setFocus(Qt::OtherFocusReason);
        }
    });
    return window;
}

bool DimensionWindow::isFading(const QWidget* appWindow) {
    if (appWindow == nullptr) {
        return false;
    }
    // Children are kept in stacking order: the last visible one is on top.
    const QObjectList& children = appWindow->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        // Children that are not widgets, such as layouts, give null here and are passed over.
        const auto* w = qobject_cast<const QWidget*>(*it);
        if (w != nullptr && !w->isHidden()) {
            return w->objectName() == fadePictureName;
        }
    }
    return false;
}

// A second call while closing does nothing, so key and mouse together start only one fade. The
// picture is taken before the fade hides the window, and the deletion is deferred because this
// runs inside the window's own event handler.
void DimensionWindow::closeWindow() {
    if (m_closing) {
        return;
    }
    m_closing = true;
    // The keyboard goes back to where it was (the dimension button) once the window is gone.
    if (hasFocus() && m_focusBefore) {
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    }
    QPointer<DimensionWindow> guard(this);
    fade(parentWidget(), picture(), 1.0, 0.0,
         [guard] {
             if (guard) {
                 guard->hide();
                 guard->deleteLater();
             }
         },
         {});
}

bool DimensionWindow::event(QEvent* event) {
    // Accepting this event makes Qt deliver the key as an ordinary key press, so application
    // shortcuts do not fire while the window has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void DimensionWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            closeWindow();
            event->accept();
            return;
        default:
            // Other keys are accepted as well, because an ignored key press would travel on to the
            // parent widget.
            event->accept();
            return;
    }
}

// Returning true reports the Tab key as handled without moving the focus, so it cannot wander to
// widgets behind the window.
bool DimensionWindow::focusNextPrevChild(bool) {
    return true;
}

void DimensionWindow::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void DimensionWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left press and release that both reach this window count. A release without its press
    // does nothing, and dragging out before letting go cancels the click.
    if (m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        closeWindow();
    }
    m_pressed = false;
}

QImage DimensionWindow::picture() {
    const qreal dpr = parentWidget() != nullptr ? parentWidget()->devicePixelRatioF() : devicePixelRatioF();
    // The image is sized in device pixels: a ratio of 2 doubles each side. Setting the ratio on
    // the image keeps drawing in logical coordinates, so the label shows it sharp and at its
    // normal size.
    QImage image(QSize(theme::windowWidth, theme::windowHeight) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    // Only the children are drawn, without the window's own background, so the image stays
    // transparent wherever they paint nothing.
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The label owns the effect and the animation, so deleting it frees all three. It is also the
// context of both connections, which end with it. The callbacks are copied into the handlers
// because the references may be gone by the time the fade ends.
void DimensionWindow::fade(QWidget* appWindow, const QImage& picture, double from, double to,
                           const std::function<void()>& onStart, const std::function<void()>& onEnd) {
    auto* still = new QLabel(appWindow);
    still->setObjectName(fadePictureName);
    still->setGeometry(0, 0, theme::windowWidth, theme::windowHeight);
    still->setPixmap(QPixmap::fromImage(picture));
    still->hide();
    auto* effect = new QGraphicsOpacityEffect(still);
    effect->setOpacity(from);
    still->setGraphicsEffect(effect);

    auto* animation = new QPropertyAnimation(effect, "opacity", still);
    animation->setDuration(fadeMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::OutQuint);
    connect(animation, &QAbstractAnimation::stateChanged, still,
            [still, onStart](QAbstractAnimation::State now, QAbstractAnimation::State before) {
                // Reacts to the first start only, not to resuming after a pause. The callback runs
                // before the picture is shown, so on closing the live window is swapped for its
                // image with no repaint between.
                if (now == QAbstractAnimation::Running && before == QAbstractAnimation::Stopped) {
                    if (onStart) {
                        onStart();
                    }
                    still->show();
                    still->raise();
                }
            });
    connect(animation, &QAbstractAnimation::finished, still, [still, onEnd] {
        // Hiding comes first, since the deletion happens later and isFading would otherwise still
        // find the picture. Deleting at once would destroy the animation while it is sending this
        // signal.
        still->hide();
        still->deleteLater();
        if (onEnd) {
            onEnd();
        }
    });
    // Started after both connections are made, because start() itself reports the change to
    // Running.
    animation->start();
}

}  // namespace projector::process
