/*
 * Sets up a text browser in the shell's look and fills it with HTML whose paragraph spacing is
 * made even. A panel is created once and can then be named and filled in either order. Text should
 * go in through the function here rather than setHtml alone, because the spacing belongs to the
 * loaded document and not to the panel.
 */
#include "projector/shell/TextArea.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include "projector/theme/Theme.h"

namespace projector::shell {

namespace {

// Puts the whole gap below a block and none above, so two margins cannot compete. Three blocks get
// one line, one line and 0, which leaves no blank space after the last. Starting from a copy of
// each block's format keeps its other properties, such as alignment.
void separateParagraphs(QTextDocument* document) {
    const qreal emptyLine = QFontMetricsF(theme::font(theme::bodySize)).lineSpacing();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(0);
        format.setBottomMargin(block.next().isValid() ? emptyLine : 0);
        QTextCursor(block).setBlockFormat(format);
    }
}

QString textAreaStyle() {
    return QStringLiteral(
               "QTextBrowser { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
               " padding: 12px 8px 12px 18px; }"
               "QScrollBar:vertical { background: transparent; width: 10px; margin: 8px 2px 8px 0; }"
               "QScrollBar::handle:vertical { background: %4; border-radius: 4px; min-height: 32px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
        .arg(theme::panel.name(), theme::ink.name(), theme::panelEdge.name(), theme::rowOutline.name());
}

}  // namespace

QTextBrowser* createTextArea(QWidget* parent) {
    auto* area = new QTextBrowser(parent);
    area->setStyleSheet(textAreaStyle());
    QPalette palette = area->palette();
    palette.setColor(QPalette::Link, theme::accent);
    area->setPalette(palette);
    area->setFont(theme::font(theme::bodySize));
    // The browser then does not navigate by itself; a click still emits anchorClicked for the
    // owner to handle.
    area->setOpenLinks(false);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->document()->setDefaultFont(theme::font(theme::bodySize));
    area->document()->setDocumentMargin(6);
    return area;
}

void nameTextArea(QTextBrowser* area, const QString& name) {
    area->setAccessibleName(name);
    area->verticalScrollBar()->setAccessibleName(name);
}

void setTextAreaHtml(QTextBrowser* area, const QString& html) {
    // Loading replaces the document's blocks along with their margins, so the spacing has to be
    // set again after each load.
    area->setHtml(html);
    separateParagraphs(area->document());
}

}  // namespace projector::shell
