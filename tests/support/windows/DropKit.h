#ifndef DROPKIT_H
#define DROPKIT_H

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPoint>
#include <QWidget>

// A drag of `mime` entering `target` at `at`, moving there and dropped there, as the
// application delivers a real one, with `modifiers` held (Ctrl: a copy); whether the drop
// was taken.
inline bool SendDragAndDrop(QWidget* target, const QPoint& at, const QMimeData* mime,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::DropAction action = modifiers & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction;
    QDragEnterEvent enter(at, action, mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, action, mime, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, action, mime, Qt::LeftButton, modifiers);
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

#endif
