#ifndef LAIDOUTTEXT_H
#define LAIDOUTTEXT_H

#include <QFont>
#include <QString>

#include <memory>

class QPaintDevice;
class QPainter;
class QRect;
class QTextLayout;

// A one-line text laid out once and drawn centred in a rectangle, pixel for pixel as
// QPainter::drawText(rect, Qt::AlignCenter, text) draws it, but without laying the text
// out again: a repaint that writes it allocates nothing. Windows that write the same few
// texts on every refresh (levels, channel numbers) keep one per text.
class CLaidOutText
{
public:
    CLaidOutText();
    CLaidOutText(CLaidOutText&&) noexcept;
    CLaidOutText& operator=(CLaidOutText&&) noexcept;
    ~CLaidOutText();

    // Lays `text` out in `font` as `device` (the widget painted) resolves it; an empty
    // text draws nothing.
    void SetText(const QString& text, const QFont& font, const QPaintDevice* device);
    // Whether the text was laid out as SetText with these would lay it out.
    bool IsLaidOut(const QString& text, const QFont& font) const;
    // Draws in the painter's pen; clipped to `rect` where the text does not fit in it.
    void DrawCentered(QPainter& painter, const QRect& rect) const;

private:
    std::unique_ptr<QTextLayout> m_layout;
    QString m_text;
    QFont m_font;
    double m_advance = 0;   // what the centring uses
    double m_width = 0;     // what the fit test uses
    double m_height = 0;
};

#endif
