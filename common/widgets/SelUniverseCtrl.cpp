/*
 * Shows one page of numbered universe buttons between a caption strip and two page buttons.
 * m_iFirst is the zero-based universe of the page's first button, so button i stands for m_iFirst
 * + i and is labelled one higher. Presses change this state and ask for a repaint, and a release
 * clears the pressed flags. A new universe is signalled on the press, the caption on the release.
 */
#include "widgets/SelUniverseCtrl.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "frame/OBTranslate.h"
#include "widgets/PickerFace.h"

namespace {

const int kColumns[4] = {3, 29, 55, 81};

} // namespace

CSelUniverseCtrl::CSelUniverseCtrl(bool bLarge, int nUniverses, QWidget* parent)
    : QWidget(parent), m_nPerPage(bLarge ? 32 : 16), m_nUniverses(qMin(nUniverses, kRange)),
      m_strCaption(GetOBWord(673)), m_rectHeader(QPoint(0, 0), QPoint(107, 29))
{
    // With 16 a page there are four rows, their tops at 32, 58, 84 and 110; the 24-pixel cells
    // leave 2 pixels between them.
    for (int row = 0; row < m_nPerPage / 4; row++)
        for (int x : kColumns)
            m_listRects.append(QRect(x, 32 + 26 * row, 24, 24));
    setFixedSize(108, GridEnd() + 26);
    // A hidden control gets its resize event only when first shown; the page buttons must
    // work before that (the owners build the picker before showing their window).
    UpdatePageRects();
}

int CSelUniverseCtrl::GridEnd() const
{
    // 16 a page gives 32 + 26 * 4 = 136, 32 a page gives 240.
    return 32 + 26 * (m_nPerPage / 4);
}

void CSelUniverseCtrl::UpdateLanguage()
{
    m_strCaption = GetOBWord(673);
    update();
}

void CSelUniverseCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    UpdatePageRects();
}

void CSelUniverseCtrl::UpdatePageRects()
{
    const int w = width();
    const int h = height();
    // The corner points are inclusive: at width 108 the previous button covers columns 0 to 53 and
    // the next one 53 to 106. A press on the shared column counts as previous, which is tested
    // first.
    m_rectPrev = QRect(QPoint(0, GridEnd()), QPoint(w / 2 - 1, h - 1));
    m_rectNext = QRect(QPoint(w / 2 - 1, GridEnd()), QPoint((w / 2) * 2 - 2, h - 1));
}

void CSelUniverseCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint pt = pEvent->localPos().toPoint();
    if (m_rectHeader.contains(pt)) {
        m_bHeaderDown = true;
    } else if (m_rectPrev.contains(pt)) {
        // Paging wraps round: with 32 a page, going back from 0 lands on 128 - 32 = 96, and going
        // on from 96 returns to 0. m_iCurrent stays as it is, so the selected universe may be on
        // another page.
        m_iFirst = m_iFirst == 0 ? kRange - m_nPerPage : m_iFirst - m_nPerPage;
        m_bPrevDown = true;
    } else if (m_rectNext.contains(pt)) {
        m_iFirst = m_iFirst < kRange - m_nPerPage ? m_iFirst + m_nPerPage : 0;
        m_bNextDown = true;
    } else {
        for (int i = 0; i < m_listRects.size(); i++) {
            if (!m_listRects.at(i).contains(pt))
                continue;
            const int u = m_iFirst + i;
            if (u == m_iCurrent || u >= m_nUniverses)
                return;
            // Stored before the signal, so a slot that reads m_iCurrent finds the new universe.
            m_iCurrent = u;
            update();
            emit universeChanged(u);
            return;
        }
        return;
    }
    update();
}

void CSelUniverseCtrl::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Kept before the flags are cleared: the caption counts as clicked only when both press and
    // release fall inside it.
    const bool bHeader = m_bHeaderDown;
    if (m_bHeaderDown || m_bPrevDown || m_bNextDown) {
        m_bHeaderDown = m_bPrevDown = m_bNextDown = false;
        update();
    }
    if (bHeader && m_rectHeader.contains(pEvent->localPos().toPoint()))
        emit buttonPressed();
}

void CSelUniverseCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), PickerColor(3));
    QLinearGradient g(m_rectHeader.topLeft(), m_rectHeader.bottomLeft());
    g.setColorAt(0, PickerColor(6));
    g.setColorAt(1, PickerColor(m_bHeaderDown ? 25 : 7));
    p.fillRect(m_rectHeader, g);
    PaintPickerCaption(p, m_rectHeader, 61, m_strCaption);
    p.setPen(PickerColor(12));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawRect(m_rectHeader.adjusted(0, 0, -1, -1));

    p.setFont(QFont("Arial", 8));
    for (int i = 0; i < m_listRects.size(); i++) {
        const QRect r = m_listRects.at(i);
        const int u = m_iFirst + i;
        // Numbers beyond the universe count are drawn without a button face, matching the presses
        // that ignore them.
        if (u < m_nUniverses) {
            QLinearGradient face(r.topLeft(), r.bottomRight());
            face.setColorAt(0, PickerColor(6));
            face.setColorAt(1, PickerColor(7));
            p.fillRect(r, face);
            p.setPen(PickerColor(u == m_iCurrent ? 15 : 8));
        } else {
            p.setPen(PickerColor(12));
        }
        p.drawText(r, Qt::AlignCenter, QString("%1").arg(u + 1));
        p.setPen(PickerColor(12));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    PaintPickerPageButtons(p, m_rectPrev, m_bPrevDown, m_rectNext, m_bNextDown);
}
