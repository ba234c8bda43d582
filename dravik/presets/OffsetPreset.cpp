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
    QPainter painter(this);
    PaintOffsetSquares(painter, m_rects, m_pan, m_tilt, NB_PRESETS);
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
    StoreOffsetPreset(i, m_pan[i], m_tilt[i], m_ref[i]);
    update();
}
