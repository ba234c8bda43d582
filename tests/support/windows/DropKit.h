#ifndef DROPKIT_H
#define DROPKIT_H

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPoint>
#include <QWidget>

// A drag of `mime` entering `target` at `at`, moving there and dropped there, as the
// application delivers a real one; whether the drop was taken.
inline bool SendDragAndDrop(QWidget* target, const QPoint& at, const QMimeData* mime)
{
    QDragEnterEvent enter(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

#endif
