/*
 * Lays out a two-field form with OK and Cancel, filled from the name and notes passed in. The
 * dialog writes nothing to a plan itself: a caller reads both values back after it closes, and has
 * to check the result first, since a cancelled dialog still returns whatever was typed.
 */
#include "projector/shell/PlanDetailsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "projector/plan/file/PlanFile.h"
#include "projector/ui/PlainTextField.h"

namespace projector::shell {

PlanDetailsDialog::PlanDetailsDialog(const QString& name, const QString& notes, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Plan details"));
    auto* form = new QFormLayout(this);
    // A line edit pastes the clipboard's text alone and takes no more than its longest text.
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("planName"));
    // The limit cuts a longer starting name as well, so name() cannot return more characters than
    // a plan file takes.
    m_name->setMaxLength(planFile::maxNameCharacters);
    m_name->setText(name);
    m_name->setPlaceholderText(QStringLiteral("Optional, for example the room or the customer"));
    m_notes = new ui::PlainTextField(notes, planFile::maxNotesCharacters, this);
    m_notes->setObjectName(QStringLiteral("planNotes"));
    m_notes->setPlaceholderText(QStringLiteral("Optional notes for the report"));
    form->addRow(QStringLiteral("Plan name"), m_name);
    form->addRow(QStringLiteral("Notes"), m_notes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_name->setFocus(Qt::OtherFocusReason);
}

void PlanDetailsDialog::setVisible(bool visible) {
    QDialog::setVisible(visible);
    if (visible) {
        // This has to follow the base call, which is what brings the focus and its selection; done
        // earlier, the text would end up selected again.
        m_name->deselect();
        m_name->end(false);
    }
}

QString PlanDetailsDialog::name() const {
    return m_name->text();
}

QString PlanDetailsDialog::notes() const {
    return m_notes->toPlainText();
}

}  // namespace projector::shell
