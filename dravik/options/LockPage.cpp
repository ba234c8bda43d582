/*
 * Shows the user lock as a password row and twelve check boxes in six groups, filled from the
 * settings when the page is built. The boxes change nothing by themselves; Apply copies them and a
 * newly typed password back, then tells the time line whether its edit lock was lifted.
 */
#include "options/LockPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "options/PasswordField.h"
#include "options/UserLock.h"
#include "show/Show.h"

namespace {

enum { WORD_PASSWORD = 166 };
// The first lock class of each group, and one past the last group's last.
const int GROUP_FIRST_CLASS[CLockPage::NB_GROUPS + 1] = {1, 2, 5, 7, 9, 12, 13};

QString PasswordLabel() { return GetOBWord(WORD_PASSWORD) + QStringLiteral(" :"); }

QVBoxLayout* GroupLayout(QGroupBox* group)
{
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 6, 4, 4);
    return layout;
}

} // namespace

CLockPage::CLockPage(CDravikIniFile& ini, QWidget* parent)
    : COptionPage(parent), m_ini(ini)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pPasswordGroup = new QGroupBox(GetOBWord(WORD_PASSWORD), this);
    m_pPasswordLabel = new QLabel(PasswordLabel(), m_pPasswordGroup);
    m_pPassword = new QLineEdit(m_pPasswordGroup);
    m_pPasswordField = new CPasswordField(m_pPassword, m_ini.IsLockSet());
    auto* passwordRow = new QHBoxLayout(m_pPasswordGroup);
    passwordRow->setContentsMargins(4, 6, 4, 4);
    passwordRow->addWidget(m_pPasswordLabel);
    passwordRow->addWidget(m_pPassword, 1);
    layout->addWidget(m_pPasswordGroup);

    for (int g = 0; g < NB_GROUPS; ++g) {
        // Each group runs up to the next group's first class: the second covers classes 2 to 4, so
        // its boxes land in m_pLocks[1] to m_pLocks[3].
        const int first = GROUP_FIRST_CLASS[g];
        m_pGroups[g] = new QGroupBox(GetOBWord(LockWords(first)->group), this);
        QVBoxLayout* boxes = GroupLayout(m_pGroups[g]);
        for (int n = first; n < GROUP_FIRST_CLASS[g + 1]; ++n) {
            m_pLocks[n - 1] = new QCheckBox(GetOBWord(LockWords(n)->box), m_pGroups[g]);
            m_pLocks[n - 1]->setChecked(m_ini.m_bLock[n - 1]);
            boxes->addWidget(m_pLocks[n - 1]);
        }
        layout->addWidget(m_pGroups[g]);
    }
    layout->addStretch();
}

void CLockPage::Apply()
{
    const int editFlag = EA_TIMELINE_EDIT - 1;
    // Read before the loop below overwrites the flags, since the time line needs to know about the
    // change and not just the new value.
    const bool wasEditLocked = m_ini.m_bLock[editFlag];
    // The untouched placeholder keeps the stored password.
    if (m_pPasswordField->MustStore())
        m_ini.SetLockPassword(m_pPasswordField->Text());
    for (int i = 0; i < CDravikIniFile::NB_LOCKS; ++i)
        m_ini.m_bLock[i] = m_pLocks[i]->isChecked();
    // The argument is true only when this Apply turned the edit lock from on to off. There may be
    // no show or time-line window, hence both tests.
    if (pShow && pShow->links.timeLineWnd)
        pShow->links.timeLineWnd->CheckMoveLock(wasEditLocked && !m_ini.m_bLock[editFlag]);
}

// Sets only the texts, so boxes ticked but not yet applied survive a language change.
void CLockPage::UpdateLanguage()
{
    m_pPasswordGroup->setTitle(GetOBWord(WORD_PASSWORD));
    m_pPasswordLabel->setText(PasswordLabel());
    for (int g = 0; g < NB_GROUPS; ++g)
        m_pGroups[g]->setTitle(GetOBWord(LockWords(GROUP_FIRST_CLASS[g])->group));
    for (int n = 1; n <= CDravikIniFile::NB_LOCKS; ++n)
        m_pLocks[n - 1]->setText(GetOBWord(LockWords(n)->box));
}
