#ifndef USERLOCK_H
#define USERLOCK_H

#include <QString>

#include <functional>

#include "frame/MainWndHost.h"

class CDravikIniFile;
class QWidget;

// The words that name a lock class: its group and its check box on the Lock page.
struct SLockWords {
    int group;
    int box;
};
// Class 1 to 12; null outside.
const SLockWords* LockWords(int nClass);

// Asks for the lock password: the answer on OK, an empty text on Cancel.
using LockPrompt = std::function<QString(const QString& title, const QString& label)>;

// The main window's access check before an action of class `nClass`: allowed when the
// class is not guarded (no password, flag clear, outside 1 to 12) or already unlocked in
// this run; otherwise the password is asked for (hidden as it is typed) and a right answer
// unlocks the class for the rest of the run. Unlocking time-line editing also releases the
// time line's move lock. A wrong answer or Cancel refuses without a message. With no
// `prompt`, the kit's text prompt asks over `parent`.
bool EnableLockedAction(CDravikIniFile& ini, int nClass, QWidget* parent = nullptr,
                        const LockPrompt& prompt = LockPrompt());

#endif
