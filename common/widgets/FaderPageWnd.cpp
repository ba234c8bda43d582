/*
 * Holds a page's faders in an array by position and lets CFaderBoxes place, renumber and check
 * them for view. Faders are never deleted here: those past m_nFaders stay in the array, hidden,
 * until SetPage needs them again.
 */
#include "widgets/FaderPageWnd.h"

#include <QHBoxLayout>

#include "widgets/PageFader.h"

CFaderPageWnd::CFaderPageWnd(QWidget* parent) : QWidget(parent)
{
}

// Calls the pure virtual NewFader, so it must be run by the derived class, not from this class's
// constructor.
void CFaderPageWnd::MakeFaders(int count)
{
    count = qBound(0, count, static_cast<int>(MAX_FADERS));
    for (int i = 0; i < count; ++i)
        m_faders[static_cast<size_t>(i)] = AddFader(i);
    m_nFaders = count;

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(m_boxes.Row());
    outer->addStretch();
}

CPageFader* CFaderPageWnd::AddFader(int address)
{
    return m_boxes.Add([&](QWidget* box) { return NewFader(box, address); });
}

CPageFader* CFaderPageWnd::PageFaderAt(int index) const
{
    return index >= 0 && index < m_nFaders ? m_faders[static_cast<size_t>(index)] : nullptr;
}

void CFaderPageWnd::SetFadersUniverse(int universe)
{
    // Counts the faders created, not m_nFaders, to reach the hidden ones too.
    for (int i = 0; i < m_boxes.Created(); ++i)
        m_faders[static_cast<size_t>(i)]->SetUniverse(universe);
}

bool CFaderPageWnd::InView(const QWidget* fader) const
{
    return m_boxes.InView(fader);
}

void CFaderPageWnd::RefreshView()
{
    m_boxes.TakeView(m_faders.data(), m_nFaders);
}

void CFaderPageWnd::SyncView()
{
    RefreshView();
}

void CFaderPageWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RefreshView();
}

void CFaderPageWnd::SetPage(int first, int count)
{
    count = qBound(0, count, static_cast<int>(MAX_FADERS));
    m_iFirstChannel = first;
    // m_nFaders still holds the old count here. Going from 100 to 200 after an earlier page of 150
    // renumbers 0 to 99, reuses 100 to 149 and makes 150 to 199.
    m_nFaders = CFaderBoxes::SetPage(
        m_faders.data(), m_nFaders, first, count, [this](CPageFader* fader, int address) {
            fader->SetUniverse(GetUniverse());
            fader->SetAddress(address);
            ReuseFader(fader);
        },
        [this](int address) { return AddFader(address); });
}
