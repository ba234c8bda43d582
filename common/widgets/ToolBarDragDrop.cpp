#include "widgets/ToolBarDragDrop.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include "widgets/PaintedFace.h"

CToolBarDragDrop::CToolBarDragDrop(int nType, const QString& strTitle, QWidget* pParent)
    : QWidget(pParent), m_nType(nType), m_strTitle(strTitle)
{
    setToolTip(strTitle);
    setFixedHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CToolBarDragDrop::SetIcon(const QString& strFile)
{
    m_pixIcon = QPixmap(strFile);
}

void CToolBarDragDrop::SetTitle(const QString& strTitle)
{
    m_strTitle = strTitle;
    setToolTip(strTitle);
    update();
}

void CToolBarDragDrop::mousePressEvent(QMouseEvent*)
{
    emit startDrag(m_nType);
}

namespace {

// The handle's font, made smaller down to 8 pixels while `title` does not fit `width`. The
// test is the elision the paint makes: a rounded advance equal to the width can still be a
// fraction too wide, and "Dimmer" then read "Dimm...".
QFont FittedFont(QFont font, const QString& title, int width)
{
    int pixels = QFontInfo(font).pixelSize();
    while (pixels > 8 && QFontMetrics(font).elidedText(title, Qt::ElideRight, width) != title)
        font.setPixelSize(--pixels);
    return font;
}

} // namespace

void CToolBarDragDrop::paintEvent(QPaintEvent*)
{
    if (m_strTitle.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(KitColor(8));
    // A title longer than the handle (a long word of some languages in a narrow panel) is
    // drawn smaller, and only past the smallest size ends in an ellipsis rather than
    // losing letters at its edges; the tool tip holds it whole.
    QRect text = rect();
    if (!m_pixIcon.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(2, 0, 16, 16), m_pixIcon);
        if (width() <= 42)
            return;  // the icon alone: a title of a letter or two says nothing
        text.setLeft(20);
    }
    painter.setFont(FittedFont(font(), m_strTitle, text.width()));
    painter.drawText(text, (m_pixIcon.isNull() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter),
                     painter.fontMetrics().elidedText(m_strTitle, Qt::ElideRight, text.width()));
}
