/*
 * Draws a beam angle as two lines spreading from a fixture picture, with the number beside them.
 */
#include "patch/BeamViewer.h"

#include <QPainter>

#include <cmath>

#include "patch/PatchSkin.h"

namespace {

enum { PICTURE_FIXTURE = 9 };

}  // namespace

CBeamViewer::CBeamViewer(QWidget* parent) : QWidget(parent)
{
    setFixedSize(60, 22);
}

void CBeamViewer::SetValue(int degrees)
{
    m_nValue = degrees;
    update();
}

void CBeamViewer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int m = (height() - 1) / 2 + 1;
    // Each line opens by half the angle: the default 35 gives 17.5 degrees, so dx is 33 and dy is
    // 10 around the middle row 11.
    const double a = m_nValue / 2.0 * M_PI / 180.0;
    const int dx = int(35 * std::cos(a)), dy = int(35 * std::sin(a));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawLine(8, m, 8 + dx, m - dy);
    p.drawLine(8, m, 8 + dx, m + dy);
    p.drawPixmap(0, 0, PatchSkinPicture(PICTURE_FIXTURE));
    p.drawText(QRect(QPoint(40, 0), QPoint(59, 21)), Qt::AlignCenter, QStringLiteral("%1").arg(m_nValue));
}
