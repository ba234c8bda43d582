#include "presets/OffsetPreset.h"

#include <QAction>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "frame/IniFile.h"
#include "presets/PanTiltOffsetWnd.h"
#include "widgets/DrvSlider.h"
#include "presets/PresetMenus.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

COffsetPreset::COffsetPreset(CPanTiltOffsetWnd* pParent) : QWidget(pParent), m_pWnd(pParent)
{
    for (int i = 0; i < NB_PRESETS; i++) {
        m_pan[i] = pIniFile ? pIniFile->m_iOffsetPan[i] : 0;
        m_tilt[i] = pIniFile ? pIniFile->m_iOffsetTilt[i] : 0;
        m_ref[i] = pIniFile ? pIniFile->m_iOffsetRef[i] : 0;
    }
    setMinimumSize(78, 180);
    UpdateRects();
}

void COffsetPreset::UpdateRects()
{
    const int gapX = (width() - 2 * SQUARE) / 3;
    const int gapY = (height() - 5 * SQUARE) / 6;
    for (int i = 0; i < NB_PRESETS; i++) {
        const int column = i / 5;
        const int row = i % 5;
        m_rects[i] = QRect(column * (gapX + SQUARE) + gapX, row * (gapY + SQUARE) + gapY, SQUARE, SQUARE);
    }
}

void COffsetPreset::resizeEvent(QResizeEvent*)
{
    UpdateRects();
}

void COffsetPreset::paintEvent(QPaintEvent*)
{
    static const QFont font(QStringLiteral("Arial"), 7);
    static const QPixmap picture(QStringLiteral(":/Dravik/Images/Common/Offset.png"));
    QPainter painter(this);
    painter.setFont(font);
    for (int i = 0; i < NB_PRESETS; i++) {
        const QRect& r = m_rects[i];
        painter.fillRect(r, KitColor(54));
        painter.drawPixmap(r.topLeft(), picture);
        painter.setPen(Qt::black);
        const QRect text(r.topLeft(), r.bottomRight() - QPoint(2, 0));
        painter.drawText(text, Qt::AlignRight | Qt::AlignTop, tr("%1").arg(m_pan[i]));
        painter.drawText(text, Qt::AlignRight | Qt::AlignBottom, tr("%1").arg(m_tilt[i]));
        DrawKitFrame(painter, r.topLeft() - QPoint(1, 1), r.bottomRight(), KitColor(12));
    }
}

void COffsetPreset::mousePressEvent(QMouseEvent* event)
{
    const int hit = SquareAt(m_rects, NB_PRESETS, event->localPos().toPoint());
    if (hit < 0)
        return;
    if (event->button() == Qt::RightButton) {
        RunSaveMenu(this, hit, event->globalPos(), &COffsetPreset::OnSaveOffset, menuRunner);
        return;
    }
    emit offsetSelected(m_pan[hit], m_tilt[hit], m_ref[hit]);
    update();
}

void COffsetPreset::OnSaveOffset()
{
    auto* action = qobject_cast<QAction*>(sender());
    const int i = action ? action->data().toInt() : -1;
    if (i < 0 || i >= NB_PRESETS || !m_pWnd)
        return;
    m_pan[i] = m_pWnd->pPanSlider->GetValue();
    m_tilt[i] = m_pWnd->pTiltSlider->GetValue();
    m_ref[i] = m_pWnd->pRefSlider->GetValue();
    if (pIniFile) {
        pIniFile->m_iOffsetPan[i] = m_pan[i];
        pIniFile->m_iOffsetTilt[i] = m_tilt[i];
        pIniFile->m_iOffsetRef[i] = m_ref[i];
    }
    update();
}
