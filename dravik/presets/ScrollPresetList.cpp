/*
 * Stacks an up arrow, the preset list in its scroll area and a down arrow, and links the arrows to
 * the area's vertical scroll bar. The constructor sets no width and no scroll position: Update
 * does both from the list's size, so it has to run again once the list's size has changed.
 */
#include "presets/ScrollPresetList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "widgets/SkinManager.h"

namespace {

constexpr int kUpIcon = 28;    // of the 24-pixel sheet
constexpr int kDownIcon = 29;

QPushButton* NewArrow(int nIcon, QWidget* pParent)
{
    auto* button = new QPushButton(pParent);
    if (pSkinManager)
        button->setIcon(QIcon(pSkinManager->m_listIcons24.value(nIcon)));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(34, 16);
    return button;
}

// A row that centres `pWidget` between two stretches.
QHBoxLayout* Centred(QWidget* pWidget)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(pWidget);
    row->addStretch();
    return row;
}

} // namespace

CScrollPresetList::CScrollPresetList(const QList<COBPreset*>& presets, const QColor& background,
                                     ePrDisplayType eMode, QWidget* pParent)
    : QWidget(pParent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pUp = NewArrow(kUpIcon, this);
    m_pDown = NewArrow(kDownIcon, this);
    m_pList = new CChannelPresetList(presets, background, eMode);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setAlignment(Qt::AlignBottom);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is hidden but still holds the range and the value that the arrows change.
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setWidget(m_pList);
    // On pressed, not clicked: the list moves as soon as the button goes down.
    connect(m_pUp, &QPushButton::pressed, this, &CScrollPresetList::OnPresetUp);
    connect(m_pDown, &QPushButton::pressed, this, &CScrollPresetList::OnPresetDown);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(Centred(m_pUp));
    column->addLayout(Centred(m_pScrollArea), 1);
    column->addLayout(Centred(m_pDown));
}

void CScrollPresetList::OnPresetUp()
{
    QScrollBar* bar = m_pScrollArea->verticalScrollBar();
    // setValue clamps to the bar's range, so a press at either end needs no test of its own.
    bar->setValue(bar->value() - CChannelPresetList::CELL);
}

void CScrollPresetList::OnPresetDown()
{
    QScrollBar* bar = m_pScrollArea->verticalScrollBar();
    bar->setValue(bar->value() + CChannelPresetList::CELL);
}

void CScrollPresetList::Update()
{
    m_pList->UpdateRects();
    m_pList->UpdateBackground();
    // The width is read after UpdateRects, which comes first for that reason.
    m_pScrollArea->setFixedWidth(m_pList->width() + 2);
    setFixedWidth(m_pList->width() + 2);
    InitScrollPos();
}

void CScrollPresetList::InitScrollPos()
{
    // The height is past the end of the range, so the bar stops at its maximum: with a range
    // ending at 250, a height of 400 gives 250.
    m_pScrollArea->verticalScrollBar()->setValue(m_pList->height());
}
