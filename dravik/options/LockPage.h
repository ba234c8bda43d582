#ifndef LOCKPAGE_H
#define LOCKPAGE_H

#include "options/OptionPage.h"

class CDravikIniFile;
class CPasswordField;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The last options page: the user lock's password and its twelve flags. The password is a
// CPasswordField: left as it is it keeps the password, emptied it switches the lock off.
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
    CPasswordField* m_pPasswordField;
    QGroupBox* m_pPasswordGroup;
    QLabel* m_pPasswordLabel;
    QGroupBox* m_pGroups[NB_GROUPS];
};

#endif
