/*
 * Keeps a first channel and a page size, and moves the first channel by whole pages when the arrow
 * areas are pressed. Each accepted move or applied size goes out through pageChanged, with the
 * first channel counted from 0. The number box holds a size that has no effect on paging until
 * Apply copies it into m_nChan. The header, frame and page arrows are painted by hand, while the
 * box and apply button are child widgets.
 */
#include "widgets/GetNbChannelsCtrl.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "widgets/PickerFace.h"
#include "widgets/SkinManager.h"

namespace {

const int kChannels = 512;

} // namespace

int CGetNbChannelsCtrl::StoredPageSize()
{
    const int n = pIniFile ? pIniFile->m_iNbChannels : 64;
    if (n < 1)
        return 32;
    return qMin(n, kChannels);
}

CGetNbChannelsCtrl::CGetNbChannelsCtrl(QWidget* parent)
    : QWidget(parent), m_nChan(StoredPageSize()), m_strCaption(GetOBWord(34)),
      m_rectHeader(QPoint(0, 0), QPoint(107, 29)), m_rectNext(QPoint(53, 79), QPoint(106, 104)),
      m_rectPrev(QPoint(0, 79), QPoint(53, 104))
{
    m_pSpinBox = new QSpinBox(this);
    // Wide enough for "512" beside its arrows at a large desktop font.
    m_pSpinBox->setGeometry(QRect(QPoint(4, 43), QPoint(70, 64)));
    // The range comes before the value, because a new spin box stops at 99 and would cut a larger
    // page size.
    m_pSpinBox->setRange(32, kChannels);
    m_pSpinBox->setValue(m_nChan);
    m_pApply = new QPushButton(this);
    m_pApply->setFlat(true);
    m_pApply->setGeometry(QRect(QPoint(73, 45), QPoint(92, 64)));
    if (pSkinManager && pSkinManager->m_listIcons16.size() > 13)
        m_pApply->setIcon(pSkinManager->m_listIcons16.at(13));
    connect(m_pApply, &QPushButton::pressed, this, &CGetNbChannelsCtrl::Apply);
    setFixedSize(108, 105);
}

void CGetNbChannelsCtrl::UpdateLanguage()
{
    m_strCaption = GetOBWord(34);
    update();
}

// Starts again at channel 0, so the first channel stays a multiple of the page size.
void CGetNbChannelsCtrl::Apply()
{
    m_iFirstChan = 0;
    m_nChan = m_pSpinBox->value();
    emit pageChanged(0, m_nChan);
}

void CGetNbChannelsCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint pt = pEvent->localPos().toPoint();
    // The two arrow areas share the pixel column x = 53; a press there goes to the previous page
    // because it is tested first.
    if (m_rectPrev.contains(pt)) {
        if (m_iFirstChan - m_nChan < 0)
            return;
        m_iFirstChan -= m_nChan;
        m_bPrevDown = true;
        update();
        emit pageChanged(m_iFirstChan, m_nChan);
    } else if (m_rectNext.contains(pt)) {
        if (m_iFirstChan + m_nChan >= kChannels)
            return;
        m_iFirstChan += m_nChan;
        m_bNextDown = true;
        update();
        // The last page may be shorter: with pages of 100 the last starts at 500 and reports 12
        // channels. m_nChan itself stays 100, so stepping back lands on 400.
        emit pageChanged(m_iFirstChan, qMin(m_nChan, kChannels - m_iFirstChan));
    }
}

void CGetNbChannelsCtrl::mouseReleaseEvent(QMouseEvent*)
{
    // Clears both flags wherever the pointer is released, so neither arrow stays drawn as pressed.
    if (m_bPrevDown || m_bNextDown) {
        m_bPrevDown = m_bNextDown = false;
        update();
    }
}

void CGetNbChannelsCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), PickerColor(3));
    QLinearGradient g(m_rectHeader.topLeft(), m_rectHeader.bottomLeft());
    g.setColorAt(0, PickerColor(4));
    g.setColorAt(1, PickerColor(3));
    p.fillRect(m_rectHeader, g);
    PaintPickerCaption(p, m_rectHeader, 67, m_strCaption);
    p.setPen(PickerColor(12));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawRect(m_rectHeader.adjusted(0, 0, -1, -1));
    PaintPickerPageButtons(p, m_rectPrev, m_bPrevDown, m_rectNext, m_bNextDown);
}
