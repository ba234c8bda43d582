#include "effecteditors/PTOffsetPreset.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include "effecteditors/PanTiltWnd.h"
#include "frame/IniFile.h"
#include "widgets/DrvSlider.h"
#include "widgets/DrvSliderCtrl.h"

CPTOffsetPreset::CPTOffsetPreset(CPanTiltWnd* host) : QWidget(host), m_pHost(host)
{
    for (int i = 0; i < NB_PRESETS; i++) {
        m_dx[i] = pIniFile ? pIniFile->m_iOffsetPan[i] : 0;
        m_dy[i] = pIniFile ? pIniFile->m_iOffsetTilt[i] : 0;
        m_ref[i] = pIniFile ? pIniFile->m_iOffsetRef[i] : 0;
    }
    setMinimumSize(63, 121);
    UpdateRects();
}

void CPTOffsetPreset::UpdateRects()
{
    const int cw = (width() - 47) / 3;
    const int ch = (height() - 95) / 5;
    for (int i = 0; i < NB_PRESETS; i++) {
        const int column = i / 4, row = i % 4;
        m_rects[i] = QRect(column * (cw + CELL) + cw, row * (ch + CELL) + ch, CELL, CELL);
    }
}

void CPTOffsetPreset::resizeEvent(QResizeEvent*)
{
    UpdateRects();
}

void CPTOffsetPreset::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintOffsetSquares(painter, m_rects, m_dx, m_dy, NB_PRESETS);
}

void CPTOffsetPreset::mousePressEvent(QMouseEvent* event)
{
    const int hit = SquareAt(m_rects, NB_PRESETS, event->localPos().toPoint());
    if (hit < 0)
        return;
    if (event->button() == Qt::RightButton) {
        RunSaveMenu(this, hit, event->globalPos(), &CPTOffsetPreset::OnSaveOffset, menuRunner);
        return;
    }
    emit offsetSelected(m_dx[hit], m_dy[hit], m_ref[hit]);
    update();
}

void CPTOffsetPreset::OnSaveOffset()
{
    auto* action = qobject_cast<QAction*>(sender());
    const int i = action ? action->data().toInt() : -1;
    if (i < 0 || i >= NB_PRESETS || !m_pHost)
        return;
    m_dx[i] = m_pHost->dX->m_pSlider->GetValue();
    m_dy[i] = m_pHost->dY->m_pSlider->GetValue();
    m_ref[i] = m_pHost->Ref->m_pSlider->GetValue();
    StoreOffsetPreset(i, m_dx[i], m_dy[i], m_ref[i]);
    update();
}
