#ifndef PASSWORDFIELD_H
#define PASSWORDFIELD_H

#include <QObject>
#include <QString>

class QLineEdit;

// A masked password field over a password of which only a hash is stored, so the field
// cannot show it: while one is set the field starts with a placeholder that, left as it
// is, keeps the password; emptied it removes the password, and any text typed becomes the
// new one. The page that owns the field asks MustStore() in its Apply and then stores
// Text() through its settings (which hash it; an empty text removes the password).
class CPasswordField : public QObject
{
    Q_OBJECT
public:
    // Stands in the field for a stored password; masked, it looks like one.
    static constexpr const char* PASSWORD_PLACEHOLDER = "********";

    // Makes `edit` a password field and shows the placeholder when `passwordSet`.
    CPasswordField(QLineEdit* edit, bool passwordSet);

    // True when the field's text is the new password: the user edited it, or none was set.
    bool MustStore() const { return m_bEdited || !m_bPasswordSet; }
    QString Text() const;
    bool IsEdited() const { return m_bEdited; }

private:
    QLineEdit* m_pEdit;
    bool m_bPasswordSet;
    bool m_bEdited = false;
};

#endif
