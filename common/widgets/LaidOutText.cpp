/*
 * Shapes one line of text ahead of time, so that drawing only has to place it. SetText builds the
 * layout and keeps its measures, IsLaidOut lets a caller skip SetText when nothing changed, and
 * DrawCentered works from the kept values.
 */
#include "widgets/LaidOutText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

CLaidOutText::CLaidOutText() = default;
CLaidOutText::CLaidOutText(CLaidOutText&&) noexcept = default;
CLaidOutText& CLaidOutText::operator=(CLaidOutText&&) noexcept = default;
CLaidOutText::~CLaidOutText() = default;

// The layout QPainter::drawText makes for one unwrapped line, kept with its cached shaping.
void CLaidOutText::SetText(const QString& text, const QFont& font, const QPaintDevice* device)
{
    m_text = text;
    // Kept as given, not as resolved for the device, because IsLaidOut compares it with the
    // caller's font.
    m_font = font;
    m_layout.reset();
    // Text and font are already stored, so IsLaidOut also holds for an empty text.
    if (text.isEmpty())
        return;
    const QFont resolved(font, device);
    m_layout = std::make_unique<QTextLayout>(text, resolved);
    m_layout->setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout->setTextOption(option);
    const qreal leading = QFontMetricsF(resolved).leading();
    m_layout->beginLayout();
    QTextLine line = m_layout->createLine();
    line.setLineWidth(0x01000000);
    // Lines sit on whole pixels.
    const qreal top = std::ceil(-leading + leading);
    line.setPosition(QPointF(0, top));
    m_layout->endLayout();
    m_advance = line.horizontalAdvance();
    m_width = line.naturalTextWidth();
    m_height = top + line.height();
}

bool CLaidOutText::IsLaidOut(const QString& text, const QFont& font) const
{
    return m_text == text && m_font == font;
}

void CLaidOutText::DrawCentered(QPainter& painter, const QRect& rect) const
{
    if (!m_layout || painter.pen().style() == Qt::NoPen)
        return;
    // A text 50 wide and 14 high in a 40 by 20 rectangle at 0, 0 gets top 3 and left -5, so it
    // sticks out and is clipped.
    const qreal top = rect.y() + (rect.height() - m_height) / 2;
    const QRectF bounds(rect.x() + (rect.width() - m_width) / 2, top, m_width, m_height);
    const bool clip = !QRectF(rect).contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    m_layout->lineAt(0).draw(&painter, QPointF(rect.x() + (rect.width() - m_advance) / 2, top));
    if (clip)
        painter.restore();
}
