#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace projector::ui {
class PlainTextField;
}

namespace projector::shell {

// The dialog that asks for a plan's name and notes before it is saved, exported or printed. Both
// fields hold what a plan file takes (planFile::maxNameCharacters and maxNotesCharacters), and a
// paste puts only plain text into them, whatever the clipboard holds.
class PlanDetailsDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanDetailsDialog)

  public:
    PlanDetailsDialog(const QString& name, const QString& notes, QWidget* parent);

    QString name() const;
    QString notes() const;

    // Shown, the dialog hands its first field the focus as if by Tab, which selects a line's text;
    // the name opens as it was, the cursor at its end.
    void setVisible(bool visible) override;

  private:
    QLineEdit* m_name;
    ui::PlainTextField* m_notes;
};

}  // namespace projector::shell
