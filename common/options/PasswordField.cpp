#include "options/PasswordField.h"

#include <QLineEdit>

CPasswordField::CPasswordField(QLineEdit* edit, bool passwordSet)
    : QObject(edit), m_pEdit(edit), m_bPasswordSet(passwordSet)
{
    edit->setEchoMode(QLineEdit::Password);
    if (passwordSet)
        edit->setText(QString::fromLatin1(PASSWORD_PLACEHOLDER));
    // Only the user's edits count: the placeholder set above is no new password.
    connect(edit, &QLineEdit::textEdited, this, [this]() { m_bEdited = true; });
}

QString CPasswordField::Text() const
{
    return m_pEdit->text();
}
