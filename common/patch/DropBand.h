#ifndef DROPBAND_H
#define DROPBAND_H

#include <QDragMoveEvent>
#include <QMimeData>
#include <QRect>
#include <QWidget>

// The drop feedback of the profile editor's lists, each taking drags of one MIME format:
// the band that shows where a drop would land follows the pointer and is repainted.

inline void AcceptDragFormat(QDragEnterEvent* event, const char* format)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(format)))
        event->acceptProposedAction();
    else
        event->ignore();
}

// `square` gives the band for a pointer position.
template <class Square>
void MoveDropBand(QWidget* widget, QDragMoveEvent* event, const char* format, QRect& band, Square square)
{
    const QRect old = band;
    if (event->mimeData()->hasFormat(QString::fromLatin1(format))) {
        band = square(event->pos());
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        band = QRect();
        event->ignore();
    }
    widget->update(old.united(band));
}

inline void ClearDropBand(QWidget* widget, QRect& band)
{
    if (!band.isNull()) {
        widget->update(band);
        band = QRect();
    }
}

#endif
