/*
 * Makes the question label shared by the selection screens; the label is a child of the screen,
 * which deletes it, so a caller may ignore the returned pointer.
 */
#include "projector/process/select/ScreenPrompt.h"

#include "projector/theme/Theme.h"

namespace projector::process {

QLabel* makeScreenPrompt(const QString& text, QWidget* screen) {
    auto* prompt = new QLabel(text, screen);
    prompt->setObjectName(QStringLiteral("prompt"));
    prompt->setFont(theme::font(theme::headingSize));
    prompt->setGeometry(0, 72, theme::windowWidth, 30);
    prompt->setAlignment(Qt::AlignCenter);
    QPalette palette = prompt->palette();
    palette.setColor(QPalette::WindowText, theme::inkSoft);
    prompt->setPalette(palette);
    return prompt;
}

}  // namespace projector::process
