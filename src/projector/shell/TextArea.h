#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

namespace projector::shell {

// The shell's scrolling rich-text panel, shared by the agreement and the about view's notices: a
// light panel with a thin edge and a slim scroll bar, body type, accent links that the view opens
// itself, and no sideways scrolling.
QTextBrowser* createTextArea(QWidget* parent);

// Names the panel for assistive technology, and its scroll bar after it, so the bar is heard as
// the scroll bar of that text.
void nameTextArea(QTextBrowser* area, const QString& name);

// Shows `html` in the panel. Paragraphs are set apart by exactly one empty line of body text,
// whatever margins the supplied text carries, so a heading sits as far from its section as one
// section from the next.
void setTextAreaHtml(QTextBrowser* area, const QString& html);

}  // namespace projector::shell
