/*
 * Fills the group with widgets set from the settings, and writes their state back only in Apply.
 * AddRows has to run first, since Apply and UpdateLanguage use the widgets it makes.
 */
#include "mainwindow/OrbenaOptionsRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "frame/OBTranslate.h"
#include "mainwindow/OrbenaIniFile.h"
#include "options/PasswordField.h"

namespace orbena {

namespace {
enum { WORD_LOCK_CLOSE = 555, WORD_LAST_SHOW = 163, WORD_PLAY_STEPS = 600, WORD_PERCENT = 621 };
}

void COrbenaGeneralRows::AddRows(QGroupBox* group)
{
    m_pLockClose = new QCheckBox(GetOBWord(WORD_LOCK_CLOSE), group);
    m_pLockClose->setChecked(m_ini.m_bLockClose);
    m_pPassword = new QLineEdit(group);
    // The field is told only whether a password is stored, not its text.
    m_pPasswordField = new CPasswordField(m_pPassword, m_ini.HasQuitPassword());
    m_pLastShow = new QCheckBox(GetOBWord(WORD_LAST_SHOW), group);
    m_pLastShow->setChecked(m_ini.m_bOpenLastShow);
    m_pPlaySteps = new QCheckBox(GetOBWord(WORD_PLAY_STEPS), group);
    m_pPlaySteps->setChecked(m_ini.m_bPlaySteps);
    m_pPercent = new QCheckBox(GetOBWord(WORD_PERCENT), group);
    m_pPercent->setChecked(m_ini.m_bDisplayPercent);

    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 6, 4, 4);
    grid->addWidget(m_pLockClose, 0, 0);
    grid->addWidget(m_pPassword, 0, 1);
    grid->addWidget(m_pLastShow, 1, 0, 1, 2);
    grid->addWidget(m_pPlaySteps, 2, 0);
    grid->addWidget(m_pPercent, 2, 1);
}

void COrbenaGeneralRows::Apply()
{
    // Unless the field reports something to store, the saved password stays as it is.
    if (m_pPasswordField->MustStore())
        m_ini.SetQuitPassword(m_pPasswordField->Text());
    m_ini.m_bLockClose = m_pLockClose->isChecked();
    m_ini.m_bOpenLastShow = m_pLastShow->isChecked();
    m_ini.m_bPlaySteps = m_pPlaySteps->isChecked();
    const bool percent = m_pPercent->isChecked();
    // The percent row comes last because of this return: a setting saved below it would be skipped
    // whenever the percent box is unchanged.
    if (percent == m_ini.m_bDisplayPercent)
        return;
    // Stored before the callback, so that windows redrawn by it read the new value. From false to
    // checked it runs once; a second Apply finds both true and returns above.
    m_ini.m_bDisplayPercent = percent;
    if (m_displayModeChanged)
        m_displayModeChanged();
}

void COrbenaGeneralRows::UpdateLanguage()
{
    m_pLockClose->setText(GetOBWord(WORD_LOCK_CLOSE));
    m_pLastShow->setText(GetOBWord(WORD_LAST_SHOW));
    m_pPlaySteps->setText(GetOBWord(WORD_PLAY_STEPS));
    m_pPercent->setText(GetOBWord(WORD_PERCENT));
}

} // namespace orbena
