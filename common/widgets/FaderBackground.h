#ifndef FADERBACKGROUND_H
#define FADERBACKGROUND_H

#include <QColor>
#include <QPixmap>
#include <QRect>

#include <initializer_list>

class QPaintEvent;
class QPainter;
class QWidget;

// The face of a channel fader: a gradient corner to corner and a frame one pixel outside its
// value box. Kept as a picture and drawn again only when the size, the colours or the box
// move. The children that change with the value paint the part of the picture under them
// themselves, as opaque widgets: a value change then repaints those children alone, and
// not the fader beneath them and its other children.
class CFaderBackground
{
public:
    void Paint(QWidget& fader, const QPaintEvent& event, const QColor& light, const QColor& dark,
               const QColor& frame, const QRect& box);
    // Whether the face is kept as an opaque picture (its colours are): only then can the
    // children paint it under them.
    bool IsKept() const { return m_bKept; }
    // The part of the kept face under `child`, a widget of the fader last painted.
    void PaintUnder(QPainter& painter, const QWidget& child) const;
    // Stands for the kept face as PaintUnder would draw it now: another key, another
    // picture. 0 while there is none to draw (not kept, or not drawn at the fader's size).
    qint64 Key() const;
    // Makes `children` opaque while the face is kept; after a change the fader repaints
    // whole, as they then need.
    void SetOpaque(QWidget& fader, std::initializer_list<QWidget*> children) const;

private:
    static void Draw(QPainter& painter, const QRect& area, const QColor& light, const QColor& dark,
                     const QColor& frame, const QRect& box);

    QPixmap m_picture;
    const QWidget* m_pFader = nullptr;
    bool m_bKept = true;   // until a paint finds colours with transparency
    QColor m_colors[3];   // light, dark, frame as m_picture has them
    QRect m_box;
};

#endif
