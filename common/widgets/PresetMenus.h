#ifndef PRESETMENUS_H
#define PRESETMENUS_H

#include <QMenu>
#include <QPoint>
#include <QRect>

#include <functional>

// Runs a pop-up menu at a screen position (modal); tests replace it to read and choose.
using MenuRunner = std::function<void(QMenu*, const QPoint&)>;
MenuRunner ExecMenuRunner();

// Index of the first of `count` squares holding `pt`, -1 for none.
int SquareAt(const QRect* squares, int count, const QPoint& pt);

// The "Save" entry of a stored-position square; the square's index rides as the action's
// data, so one slot serves every square.
QAction* AddSaveAction(QMenu& menu, int index);

// The one-entry menu a right click on a stored square offers.
template <class T>
void RunSaveMenu(T* owner, int index, const QPoint& global, void (T::*slot)(), const MenuRunner& run)
{
    QMenu menu(owner);
    QObject::connect(AddSaveAction(menu, index), &QAction::triggered, owner, slot);
    run(&menu, global);
}

// The MSB/LSB choice a 16-bit control's trigger button offers at the pointer.
void RunFineTriggerMenu(QWidget* owner, const std::function<void()>& coarse, const std::function<void()>& fine,
                        const MenuRunner& run);

#endif
