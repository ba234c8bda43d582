/*
 * Draws clock text by copying character cells out of a pixmap that holds the eleven characters
 * side by side. DrawRight first has Prepare bring the strip up to date, then sums the cell widths
 * to find the left edge and copies cell by cell. Both share m_left and m_width, kept in logical
 * pixels, which the device ratio turns into strip pixels.
 */
#include "pages/DigitStrip.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace {

// The strip's index of character c: digits first, then the colon.
int IndexOf(char c)
{
    // The caller must pass digits and colons only, since the result indexes the cell arrays
    // unchecked: '7' gives 7, ':' gives 10.
    return c == ':' ? 10 : c - '0';
}

} // namespace

void CDigitStrip::Prepare(const QFont& font, const QColor& color, qreal ratio)
{
    if (!m_strip.isNull() && ratio == m_ratio && color == m_color && font == m_font)
        return;
    m_font = font;
    m_color = color;
    m_ratio = ratio;
    const QFontMetrics metrics(font);
    m_height = metrics.height();
    int x = 0;
    for (int i = 0; i < CHARS; ++i) {
        m_left[i] = x;
        m_width[i] = metrics.horizontalAdvance(QLatin1Char(i == 10 ? ':' : char('0' + i)));
        // A pixel apart: a glyph's antialiased edge never reaches its neighbour's cell.
        x += m_width[i] + 2;
    }
    // The extra pixel makes up for int() cutting the fraction: 101 * 1.5 = 151.5 becomes 152.
    m_strip = QPixmap(int(x * ratio + 1), int(m_height * ratio + 1));
    m_strip.setDevicePixelRatio(ratio);
    m_strip.fill(Qt::transparent);
    QPainter painter(&m_strip);
    painter.setFont(font);
    painter.setPen(color);
    for (int i = 0; i < CHARS; ++i)
        painter.drawText(QPoint(m_left[i], metrics.ascent()), QString(QLatin1Char(i == 10 ? ':' : char('0' + i))));
}

void CDigitStrip::DrawRight(QPainter* painter, const QRect& rect, const char* text, int length, const QFont& font,
                            const QColor& color)
{
    Prepare(font, color, painter->device()->devicePixelRatioF());
    int width = 0;
    for (int n = 0; n < length; ++n)
        width += m_width[IndexOf(text[n])];
    int x = rect.left() + rect.width() - width;
    // drawText's vertical centring of one line.
    const int y = rect.top() + (rect.height() - m_height) / 2;
    for (int n = 0; n < length; ++n) {
        const int i = IndexOf(text[n]);
        painter->drawPixmap(QRectF(x, y, m_width[i], m_height), m_strip,
                            QRectF(m_left[i] * m_ratio, 0, m_width[i] * m_ratio, m_height * m_ratio));
        x += m_width[i];
    }
}
