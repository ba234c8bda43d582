#include "widgets/OBMessageBox.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

OBBoxHook& Hook()
{
    static OBBoxHook hook;
    return hook;
}

// Runs the box modally; with a hook set, hands it the shown box from inside its loop.
int RunBox(QDialog& box, const COBBoxInfo& info)
{
    LockOnTopWnds();
    if (Hook()) {
        const OBBoxHook hook = Hook();
        QPointer<QDialog> guard(&box);
        QTimer::singleShot(0, &box, [hook, guard, info]() {
            if (!guard)
                return;
            hook(guard, info);
            if (guard && guard->isVisible())
                guard->close();
        });
    }
    const int result = box.exec();
    RestoreOnTopWnds();
    return result;
}

void RunInformation(QWidget* pParent, const QString& strTitle, const QString& strText, eOBBoxKind kind)
{
    QMessageBox box(QMessageBox::Information, strTitle, strText, QMessageBox::Ok, pParent);
    RunBox(box, {kind, strTitle, strText});
}

} // namespace

void SetOBBoxHook(OBBoxHook hook) { Hook() = std::move(hook); }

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
    box.setEscapeButton(QMessageBox::No);
    const int result = RunBox(box, {OB_BOX_QUESTION, strTitle, strText});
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
    if (RunBox(box, {OB_BOX_TEXT, strTitle, strLabel}) != QDialog::Accepted)
        return QString();
    return box.textValue();
}
