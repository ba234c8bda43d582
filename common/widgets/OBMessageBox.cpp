/*
 * Runs the programs' message, question and text boxes. Each public function builds a Qt dialog on
 * the stack and hands it to RunBox together with a COBBoxInfo naming its kind and texts. RunBox
 * calls RunOBBox between LockOnTopWnds and RestoreOnTopWnds, and its result code is turned into
 * what the caller gets back.
 */
#include "widgets/OBMessageBox.h"

#include <QInputDialog>
#include <QMessageBox>

namespace {

int RunBox(QDialog& box, const COBBoxInfo& info)
{
    LockOnTopWnds();
    const int result = RunOBBox(box, info);
    RestoreOnTopWnds();
    return result;
}

void RunInformation(QWidget* pParent, const QString& strTitle, const QString& strText, eOBBoxKind kind)
{
    QMessageBox box(QMessageBox::Information, strTitle, strText, QMessageBox::Ok, pParent);
    RunBox(box, {kind, strTitle, strText});
}

} // namespace

void LockOnTopWnds() {}

void RestoreOnTopWnds() {}

void OBWarning(QWidget* pParent, const QString& strTitle, const QString& strText)
{
    RunInformation(pParent, strTitle, strText, OB_BOX_WARNING);
}

void OBInformation(QWidget* pParent, const QString& strTitle, const QString& strText)
{
    RunInformation(pParent, strTitle, strText, OB_BOX_INFORMATION);
}

int OBQuestion(QWidget* pParent, const QString& strTitle, const QString& strText)
{
    QMessageBox box(QMessageBox::Question, strTitle, strText, QMessageBox::Yes | QMessageBox::No, pParent);
    // Escape and the frame's close button answer No.
    box.setEscapeButton(QMessageBox::No);
    const int result = RunBox(box, {OB_BOX_QUESTION, strTitle, strText});
    // A result other than Yes counts as No, so callers see just these two values.
    return result == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

QString OBGetText(QWidget* pParent, const QString& strTitle, const QString& strLabel, const QString& strText,
                  QLineEdit::EchoMode echo)
{
    QInputDialog box(pParent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(strTitle);
    box.setLabelText(strLabel);
    box.setTextEchoMode(echo);
    box.setTextValue(strText);
    // Cancel and an accepted empty text both satisfy isEmpty(), so that test can't tell them
    // apart.
    if (RunBox(box, {OB_BOX_TEXT, strTitle, strLabel}) != QDialog::Accepted)
        return QString();
    return box.textValue();
}
