#pragma once

#include <QLabel>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace projector::ui {

// The line that says, beside a table or a result, which set-ups its figures describe cannot be
// built (the read-out's SetupNotes), one note a line. It is hidden while there is nothing to say;
// the notes that do not fit its box are counted on its last line ("… and 3 more"), while the tooltip
// and the accessible name always carry every sentence, so a screen reader hears them whole. The projection
// distance screen, the fixed-position panels and the result screen show one each, named `setupNotes`.
class SetupNoteLine : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetupNoteLine)

  public:
    explicit SetupNoteLine(QWidget* parent);

    // The notes, each already prefixed with what it speaks of where that is needed.
    void setNotes(const QStringList& notes);
    // The notes of a table's rows, each row's sentences after its lens's name; a sentence several
    // rows share is said once after their names ("ZRNL-7100, ZRNL-7105 and 3 more: …").
    void setRowNotes(const std::vector<std::pair<QString, std::vector<std::string>>>& rows);
    const QString& fullText() const { return m_full; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fit();

    QStringList m_notes;
    QString m_full;
};

}  // namespace projector::ui
