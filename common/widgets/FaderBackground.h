#ifndef FADERBACKGROUND_H
#define FADERBACKGROUND_H

#include <QColor>
#include <QPixmap>
#include <QRect>

class QPaintEvent;
class QPainter;
class QWidget;

// The face of a channel fader: a gradient corner to corner and a frame one pixel outside its
// value box. Kept as a picture and drawn again only when the size, the colours or the box
// move, so a value change repaints the children's rectangles over it and nothing more.
class CFaderBackground
{
public:
    void Paint(QWidget& fader, const QPaintEvent& event, const QColor& light, const QColor& dark,
               const QColor& frame, const QRect& box);

private:
    static void Draw(QPainter& painter, const QRect& area, const QColor& light, const QColor& dark,
                     const QColor& frame, const QRect& box);

    QPixmap m_picture;
    QColor m_colors[3];   // light, dark, frame as m_picture has them
    QRect m_box;
};

#endif
