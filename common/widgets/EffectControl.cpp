/*
 * Lays out and paints what the parameter tiles have in common. A derived tile calls DrawBackground
 * first in its paintEvent and then draws its own parts, because the fill covers the whole tile.
 */
#include "widgets/EffectControl.h"

#include <QFontMetrics>
#include <QPainter>

#include "widgets/SkinManager.h"

CEffectControl::CEffectControl(const QString& caption, int icon, QWidget* parent)
    : QWidget(parent),
      m_strCaption(caption),
      m_iIcon(icon),
      m_rectIcon(QPoint(24, 4), QPoint(55, 35)),
      m_rectCaption(QPoint(0, 68), QPoint(79, 89))
{
    setFixedSize(80, 90);
}

void CEffectControl::DrawBackground(QPainter& p)
{
    if (!pSkinManager)
        return;
    const QList<QColor>& colors = pSkinManager->m_listColors;
    p.fillRect(rect(), colors.value(7));
    if (m_iIcon >= 0)
        p.drawPixmap(m_rectIcon.topLeft(), pSkinManager->m_listIcons32.value(m_iIcon));
    p.setPen(colors.value(8));
    // A long word (or a long translation) is drawn smaller rather than cut.
    QFont font = p.font();
    // 80 - 4 = 76 pixels for the text.
    const int room = m_rectCaption.width() - 4;
    // Half a point is taken off at a time, down to 6 points; a caption still too wide then is
    // drawn at 6. A font set in pixels reports a size of -1 and is left as it is.
    while (QFontMetrics(font).horizontalAdvance(m_strCaption) > room && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // The smaller font must not stay on the painter, which the derived tile goes on using.
    p.save();
    p.setFont(font);
    p.drawText(m_rectCaption, Qt::AlignCenter, m_strCaption);
    p.restore();
    // Outlines cover their rectangles' inclusive corners.
    p.setPen(colors.value(12));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 68), QPoint(78, 88)).adjusted(0, 0, -1, -1));
    // The frame ends at column 78 and row 88, so the last column and row keep the background
    // colour.
    p.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)).adjusted(0, 0, -1, -1));
}
