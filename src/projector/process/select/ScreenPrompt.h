#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace projector::process {

// The question a selection screen asks, `prompt`, centred across the screen below the title band.
QLabel* makeScreenPrompt(const QString& text, QWidget* screen);

}  // namespace projector::process
