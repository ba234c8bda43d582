/*
 * Keeps the bar, the address fields and the show's area ends in step. Bar drags and field edits
 * both end in UpdateArea(), which clamps the value, stores it and rewrites the two fields pairs
 * that meet at that boundary. Field edits then call Refresh() on the bar, whereas a drag has
 * already moved the bar's rectangles. While m_busy is set, the field handlers ignore their
 * signals.
 */
#include "standalone/SaAreasWnd.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "devices/SaShow.h"
#include "frame/OBTranslate.h"
#include "standalone/DynamicSaAreasCtrl.h"
#include "standalone/SaAreaWnd.h"
#include "standalone/SaAreasPaint.h"
#include "standalone/SaChannelEdit.h"

CSaAreasWnd::CSaAreasWnd(QWidget* parent) : QWidget(parent), m_bar(new CDynamicSaAreasCtrl(this))
{
    setWindowTitle(GetOBWord(663));
    setMinimumHeight(220);
    connect(m_bar, &CDynamicSaAreasCtrl::areaChanged, this, &CSaAreasWnd::OnAreaChanged);
    auto* rows = new QHBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < 5; ++i) {
        m_rows[i] = new CSaAreaWnd(i, this);
        rows->addWidget(m_rows[i]);
        connect(m_rows[i]->m_uMin, &CSaChannelEdit::valueChanged, this, &CSaAreasWnd::OnUMinChanged);
        connect(m_rows[i]->m_cMin, &CSaChannelEdit::valueChanged, this, &CSaAreasWnd::OnCMinChanged);
        connect(m_rows[i]->m_uMax, &CSaChannelEdit::valueChanged, this, &CSaAreasWnd::OnUMaxChanged);
        connect(m_rows[i]->m_cMax, &CSaChannelEdit::valueChanged, this, &CSaAreasWnd::OnCMaxChanged);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_bar);
    layout->addLayout(rows);
    // Comes last because Init() uses the rows, the bar and the installed layout.
    Init();
}

QSize CSaAreasWnd::sizeHint() const
{
    return m_hintWidth < 0 ? QWidget::sizeHint() : QSize(m_hintWidth, m_hintHeight);
}

// Reloads everything from the show. The start of the first area and the end of the last are fixed
// at 0 and 1023, so those fields are disabled; with a single area both pairs are.
void CSaAreasWnd::Init()
{
    m_busy = true;
    if (pSaShow)
        pSaShow->InitSaAreas();
    const int n = SaAreasCount();
    for (int i = 1; i < 5; ++i)
        m_rows[i]->hide();
    m_rows[0]->SetFirst(0);
    m_rows[0]->EnableFirst(false);
    for (int i = 0; i + 1 < n; ++i) {
        const int end = pSaShow ? pSaShow->GetSaAreaEnd(i) : 0;
        m_rows[i]->SetLast(end);
        m_rows[i]->EnableLast(true);
        m_rows[i + 1]->SetFirst(end + 1);
        m_rows[i + 1]->EnableFirst(true);
        m_rows[i + 1]->show();
    }
    m_rows[n - 1]->SetLast(SA_LAST_CHANNEL);
    m_rows[n - 1]->EnableLast(false);
    m_rows[n - 1]->show();
    // Measured after the rows are shown or hidden, since a layout leaves hidden widgets out. Three
    // areas ask for at least 3 * 240 + 18 = 738 px.
    const QSize least = layout()->minimumSize();
    m_hintWidth = std::max(n * 240, least.width()) + 18;
    m_hintHeight = std::max(220, least.height());
    m_busy = false;
    m_bar->Refresh();
}

// area names the boundary between area and area + 1, so the last area is refused.
void CSaAreasWnd::UpdateArea(int area, int value)
{
    const int n = SaAreasCount();
    if (!pSaShow || area < 0 || area + 1 >= n)
        return;
    // Both neighbours keep at least one channel. With ends 300 and 800 on either side, the range
    // is 301..799 and a value of 900 is stored as 799.
    const int lower = area == 0 ? 0 : pSaShow->GetSaAreaEnd(area - 1) + 1;
    const int upper = pSaShow->GetSaAreaEnd(area + 1) - 1;
    const int end = std::min(std::max(value, lower), upper);
    pSaShow->SetSaAreaEnd(area, end);
    m_busy = true;
    m_rows[area]->SetLast(end);
    m_rows[area + 1]->SetFirst(end + 1);
    m_busy = false;
}

void CSaAreasWnd::OnAreaChanged(int iArea, int iAddr) { UpdateArea(iArea, iAddr); }

// Works from sender(), so it gives a result only inside a slot called by one of the fields. A
// first field of row i moves the end of row i - 1, a last field its own row's end.
int CSaAreasWnd::Boundary(bool first) const
{
    const int n = SaAreasCount();
    for (int i = 0; i < n; ++i) {
        const CSaAreaWnd* row = m_rows[i];
        if (first && (sender() == row->m_uMin || sender() == row->m_cMin))
            return i >= 1 ? i - 1 : -1;
        if (!first && (sender() == row->m_uMax || sender() == row->m_cMax))
            return n > 1 && i + 1 < n ? i : -1;
    }
    return -1;
}

void CSaAreasWnd::OnUMinChanged(int iUniverse)
{
    const int i = m_busy ? -1 : Boundary(true);
    if (i < 0)
        return;
    // Changes the universe and keeps the channel of the stored end: end 700 with universe 1
    // becomes 188, so the next area starts at U1 @190.
    UpdateArea(i, (iUniverse - 1) * 512 + pSaShow->GetSaAreaEnd(i) % 512);
    m_bar->Refresh();
}

void CSaAreasWnd::OnCMinChanged(int iChannel)
{
    const int i = m_busy ? -1 : Boundary(true);
    if (i < 0)
        return;
    // The field shows the channel after the end, hence the - 2. With e = 700, channel 200 gives
    // 512 + 200 - 2 = 710, and the area starts at 711, U2 @200. With e = 511 the start is already
    // in universe 2 though e / 512 is 0, so channel 5 must give 515.
    const int e = pSaShow->GetSaAreaEnd(i);
    // The first channel of universe 2 belongs to the boundary at the universes' edge.
    UpdateArea(i, e == 511 ? 510 + iChannel : 512 * (e / 512) + iChannel - 2);
    m_bar->Refresh();
}

void CSaAreasWnd::OnUMaxChanged(int iUniverse)
{
    const int i = m_busy ? -1 : Boundary(false);
    if (i < 0)
        return;
    UpdateArea(i, (iUniverse - 1) * 512 + pSaShow->GetSaAreaEnd(i) % 512);
    m_bar->Refresh();
}

void CSaAreasWnd::OnCMaxChanged(int iChannel)
{
    const int i = m_busy ? -1 : Boundary(false);
    if (i < 0)
        return;
    // Keeps the end's universe: end 700 with channel 10 becomes 512 + 10 - 1 = 521.
    UpdateArea(i, 512 * (pSaShow->GetSaAreaEnd(i) / 512) + iChannel - 1);
    m_bar->Refresh();
}
