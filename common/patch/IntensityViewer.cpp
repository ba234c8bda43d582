/*
 * Shows a number over its own frame of a horizontal picture strip.
 */
#include "patch/IntensityViewer.h"

#include <QPainter>

#include "patch/PatchSkin.h"

namespace {

enum { PICTURE_INTENSITY = 10 };

}  // namespace

CIntensityViewer::CIntensityViewer(QWidget* parent) : QWidget(parent)
{
    setFixedSize(SIZE, SIZE);
}

void CIntensityViewer::SetValue(int value)
{
    m_nValue = value;
    update();
}

void CIntensityViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap strip = PatchSkinPicture(PICTURE_INTENSITY);
    // Frames count from 1, so value 3 is cut at 2 * SIZE. Without a strip the number is still
    // drawn.
    if (!strip.isNull())
        p.drawPixmap(0, 0, strip, (m_nValue - 1) * SIZE, 0, SIZE, SIZE);
    p.drawText(QRect(QPoint(0, 0), QPoint(21, 13)), Qt::AlignCenter, QStringLiteral("%1").arg(m_nValue));
}
