#ifndef LOCKPAGE_H
#define LOCKPAGE_H

#include "options/OptionPage.h"

class CDravikIniFile;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The last options page: the user lock's password and its twelve flags. Only a hash of the
// password is stored, so the field cannot show it: while a password is set the field starts
// with a masked placeholder that, left as it is, keeps the password; emptied it switches
// the lock off, and any text typed becomes the new password.
class CLockPage : public COptionPage
{
    Q_OBJECT
public:
    enum { NB_GROUPS = 6 };

    explicit CLockPage(CDravikIniFile& ini, QWidget* parent = nullptr);

    void Apply() override;
    void UpdateLanguage() override;

    QLineEdit* m_pPassword;
    QCheckBox* m_pLocks[12];            // flag 1 to 12

private:
    CDravikIniFile& m_ini;
    bool m_bPasswordEdited = false;
    QGroupBox* m_pPasswordGroup;
    QLabel* m_pPasswordLabel;
    QGroupBox* m_pGroups[NB_GROUPS];
};

#endif
