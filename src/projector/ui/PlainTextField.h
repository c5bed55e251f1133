#pragma once

#include <QPlainTextEdit>
#include <QString>

class QMimeData;

namespace projector::ui {

// What a paste or a drop may put into a text field: the plain text of the data, cut to room
// characters; the empty text for missing data, data without text, or empty text. The one rule for
// every field the planner lets a person write into.
QString pastableText(const QMimeData* source, qsizetype room);

// A field for a few paragraphs of plain text, such as a plan's notes, that holds at most a given
// number of characters. A paste or a drop inserts only plain text, through pastableText, and
// never hands the data to the text engine: on this Qt the engine crashes on clipboard data with no
// format at all, which is what the clipboard of a fresh desktop session without an owner gives.
// Typing past the limit is dropped where it was typed, and a longer paste is cut to what fits.
class PlainTextField : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlainTextField)

  public:
    PlainTextField(const QString& text, int maxCharacters, QWidget* parent);

    int maxCharacters() const { return m_maxCharacters; }

  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // The characters the field can still take, counting the selection a paste replaces.
    qsizetype room() const;
    // Removes what an edit inserted beyond the limit, from the end of the insertion.
    void holdToLimit(int position, int added);

    int m_maxCharacters;
};

}  // namespace projector::ui
