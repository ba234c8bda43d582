#ifndef DIGITSTRIP_H
#define DIGITSTRIP_H

#include <QColor>
#include <QFont>
#include <QPixmap>

class QPainter;
class QRect;

// The characters of a running time ("0" to "9" and ":") drawn once into a picture in one
// font and colour. A time that changes on every tick is then copied out of the picture
// character by character: laying it out as text would allocate on every repaint.
class CDigitStrip
{
public:
    // Draws `text` (digits and colons only, `length` of them) in `font` and `color`
    // right-aligned and vertically centred in `rect`, as drawText would with those
    // alignments; the strip is made again when the font, the colour or the device's pixel
    // ratio changed. The painter's own font and pen are left alone.
    void DrawRight(QPainter* painter, const QRect& rect, const char* text, int length, const QFont& font,
                   const QColor& color);

private:
    enum { CHARS = 11 };
    void Prepare(const QFont& font, const QColor& color, qreal ratio);

    QPixmap m_strip;
    QFont m_font;
    QColor m_color;
    qreal m_ratio = 0;
    int m_height = 0;
    int m_left[CHARS] = {};
    int m_width[CHARS] = {};
};

#endif
