#ifndef OBBOXHOOK_H
#define OBBOXHOOK_H

#include <functional>

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

// The hook through which every modal box of the kit (and the program entry's) can be
// answered without a user. Header-only, so Tasmo's entry, which links no widget kit,
// shares it.

// OB_BOX_DIALOG: one of the programs' own modal dialogs (its title in `title`).
enum eOBBoxKind { OB_BOX_WARNING, OB_BOX_INFORMATION, OB_BOX_QUESTION, OB_BOX_TEXT, OB_BOX_DIALOG };
struct COBBoxInfo {
    eOBBoxKind kind;
    QString title;
    QString text;     // the message, or the prompt's label
};

// When set, the hook is called with each box once it is shown and its event loop runs;
// it answers the box as a user would (keys, clicks, close). A box the hook leaves open is
// closed after it returns, so an unexpected box never stalls a run without a user (tests).
using OBBoxHook = std::function<void(QDialog* box, const COBBoxInfo& info)>;

inline OBBoxHook& OBBoxHookSlot()
{
    static OBBoxHook hook;
    return hook;
}

inline void SetOBBoxHook(OBBoxHook hook) { OBBoxHookSlot() = std::move(hook); }

// Runs `box` modally and returns its result; with a hook set, hands it the shown box from
// inside the box's own loop.
inline int RunOBBox(QDialog& box, const COBBoxInfo& info)
{
    if (OBBoxHookSlot()) {
        const OBBoxHook hook = OBBoxHookSlot();
        QPointer<QDialog> guard(&box);
        QTimer::singleShot(0, &box, [hook, guard, info]() {
            if (!guard)
                return;
            hook(guard, info);
            if (guard && guard->isVisible())
                guard->close();
        });
    }
    return box.exec();
}

#endif
