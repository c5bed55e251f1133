/*
 * Holds a plain-text editor to a fixed number of characters by two routes. A paste or drop is
 * first cut to the free room, while other insertions go in whole and are trimmed afterwards from
 * the document's contentsChange signal. The starting text is cut in the constructor, before that
 * signal is connected.
 */
#include "projector/ui/PlainTextField.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace projector::ui {

QString pastableText(const QMimeData* source, qsizetype room) {
    if (source == nullptr || room <= 0 || !source->hasText()) {
        return {};
    }
    return source->text().left(room);
}

PlainTextField::PlainTextField(const QString& text, int maxCharacters, QWidget* parent)
    : QPlainTextEdit(text.left(maxCharacters), parent), m_maxCharacters(maxCharacters) {
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { holdToLimit(position, added); });
}

qsizetype PlainTextField::room() const {
    const QTextCursor cursor = textCursor();
    const int held = document()->characterCount() - 1;  // without the last paragraph's end
    // With a limit of 100, 98 characters held and 5 selected, 100 - 98 + 5 = 7 characters can be
    // pasted.
    return m_maxCharacters - held + (cursor.selectionEnd() - cursor.selectionStart());
}

bool PlainTextField::canInsertFromMimeData(const QMimeData* source) const {
    return !isReadOnly() && !pastableText(source, 1).isEmpty();
}

void PlainTextField::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly()) {
        return;
    }
    const QString text = pastableText(source, room());
    if (!text.isEmpty()) {
        insertPlainText(text);
    }
}

void PlainTextField::holdToLimit(int position, int added) {
    const int excess = document()->characterCount() - 1 - m_maxCharacters;
    if (excess <= 0 || added <= 0) {
        return;
    }
    // With a limit of 10, inserting 5 characters at position 4 into a text of 7 gives an excess of
    // 2, so positions 7 and 8 go. The min keeps the cut inside the insertion, so text that was
    // there before is not touched.
    const int cut = std::min(excess, added);
    QTextCursor cursor(document());
    cursor.setPosition(position + added - cut);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

}  // namespace projector::ui
