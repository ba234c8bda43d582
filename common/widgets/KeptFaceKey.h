#ifndef KEPTFACEKEY_H
#define KEPTFACEKEY_H

#include <QColor>
#include <QRect>
#include <QSize>

// What a control's kept face picture was drawn for: its size, its three colours and the
// place of the box drawn on it. The picture is drawn again when any of them changes.
struct SKeptFaceKey
{
    QSize size;
    QColor colors[3];
    QRect box;

    bool operator==(const SKeptFaceKey& o) const
    {
        return size == o.size && colors[0] == o.colors[0] && colors[1] == o.colors[1] &&
               colors[2] == o.colors[2] && box == o.box;
    }
    bool operator!=(const SKeptFaceKey& o) const { return !(*this == o); }
};

#endif
