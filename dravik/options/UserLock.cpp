/*
 * Decides whether a guarded action may go ahead, asking for the lock password when needed, and
 * holds the words naming each lock class. Those words serve both the password prompt and the Lock
 * page.
 */
#include "options/UserLock.h"

#include <QLineEdit>

#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "show/Show.h"
#include "widgets/OBMessageBox.h"

namespace {

enum { WORD_LOCK = 108, FIRST_CLASS = 1, LAST_CLASS = 12 };

const SLockWords LOCK_WORDS[LAST_CLASS] = {
    {254, 555},   // General: Lock the shutdown
    {194, 543},   // Buttons: Edition locked
    {194, 544},   //          Add / Remove locked
    {194, 545},   //          Move locked
    {407, 543},   // Groups: Edition locked
    {407, 544},   //         Add / Remove locked
    {556, 557},   // Config: Lock presets config
    {556, 558},   //         Lock channels config
    {347, 542},   // Timeline: Access locked
    {347, 546},   //           Playing locked
    {347, 543},   //           Edition locked
    {408, 542},   // Fade: Access locked
};

QString PromptLabel(int nClass)
{
    // These three classes use a fixed prompt; the others name group and box, so class 2 shows word
    // 194, a slash and word 543.
    if (nClass == EA_SHUTDOWN || nClass == EA_PRESETS_CONFIG || nClass == EA_CHANNELS_CONFIG)
        return QStringLiteral("Password :");
    const SLockWords* words = LockWords(nClass);
    return GetOBWord(words->group) + QStringLiteral(" / ") + GetOBWord(words->box) + QStringLiteral(" :");
}

} // namespace

const SLockWords* LockWords(int nClass)
{
    if (nClass < FIRST_CLASS || nClass > LAST_CLASS)
        return nullptr;
    // Classes count from 1 and rows from 0, so class 12 is row 11.
    return &LOCK_WORDS[nClass - 1];
}

bool EnableLockedAction(CDravikIniFile& ini, int nClass, QWidget* parent, const LockPrompt& prompt)
{
    if (nClass < FIRST_CLASS || nClass > LAST_CLASS)
        return true;
    // m_bUnlocked is indexed by the class itself, m_bLock by class minus one.
    if (ini.m_bUnlocked[nClass] || !ini.m_bLock[nClass - 1] || !ini.IsLockSet())
        return true;

    const QString title = GetOBWord(WORD_LOCK);
    const QString label = PromptLabel(nClass);
    const QString answer = prompt ? prompt(title, label)
                                  : OBGetText(parent, title, label, QStringLiteral("password"),
                                              QLineEdit::Password);
    if (!ini.CheckLockPassword(answer))
        return false;
    // Only the run's own flag is set; the stored lock setting stays on.
    ini.m_bUnlocked[nClass] = true;
    if (nClass == EA_TIMELINE_EDIT && pShow && pShow->links.timeLineWnd)
        pShow->links.timeLineWnd->CheckMoveLock(true);
    return true;
}
