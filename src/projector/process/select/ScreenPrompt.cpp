#include "projector/process/select/ScreenPrompt.h"

#include "projector/ui/Theme.h"

namespace projector::process {

QLabel* makeScreenPrompt(const QString& text, QWidget* screen) {
    auto* prompt = new QLabel(text, screen);
    prompt->setObjectName(QStringLiteral("prompt"));
    prompt->setFont(ui::theme::font(ui::theme::headingSize));
    prompt->setGeometry(0, 72, ui::theme::windowWidth, 30);
    prompt->setAlignment(Qt::AlignCenter);
    QPalette palette = prompt->palette();
    palette.setColor(QPalette::WindowText, ui::theme::inkSoft);
    prompt->setPalette(palette);
    return prompt;
}

}  // namespace projector::process
