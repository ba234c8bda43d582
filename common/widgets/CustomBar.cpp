/*
 * Lays out and paints a tool bar whose widgets sit in a grid and share one button style. The two
 * free functions do the grid work and need no CCustomBar, so another widget can be given the same
 * layout. Painting follows the current skin: a flat fill for skins 2 and 3, a gradient otherwise.
 */
#include "widgets/CustomBar.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLinearGradient>
#include <QPainter>

#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"
#include "widgets/TBButtonStyle.h"

void PlaceInToolGrid(QGridLayout* pGrid, QStyle* pStyle, QWidget* pWidget, int iRow, int iColumn, int nRowSpan,
                     int nColumnSpan)
{
    // A widget that was already given a style of its own keeps it.
    if (!pWidget->testAttribute(Qt::WA_SetStyle))
        pWidget->setStyle(pStyle);
    // A span below 1 in either direction places the widget in a single cell.
    if (nRowSpan >= 1 && nColumnSpan >= 1)
        pGrid->addWidget(pWidget, iRow, iColumn, nRowSpan, nColumnSpan);
    else
        pGrid->addWidget(pWidget, iRow, iColumn);
}

QGridLayout* LayOutToolGrid(QWidget* bar, bool bVertical, int nSize, bool bCentred)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* layout = new QBoxLayout(bVertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With stretches at both ends the grid sits in the middle; with only the last one it is pushed
    // to the start.
    if (bCentred)
        layout->addStretch();
    layout->addLayout(grid);
    layout->addStretch();
    if (bVertical) {
        // Ignored along the length, so the bar's contents do not dictate the window's size.
        bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        bar->setFixedWidth(nSize);
    } else {
        bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        bar->setFixedHeight(nSize);
    }
    return grid;
}

CCustomBar::CCustomBar(bool bVertical, int nSize, QWidget* pParent)
    : QWidget(pParent), m_bVertical(bVertical), m_pStyle(new CTBButtonStyle)
{
    // setStyle does not take ownership, so the bar becomes the style's parent and deletes it.
    m_pStyle->setParent(this);
    setStyle(m_pStyle);
    m_pGrid = LayOutToolGrid(this, bVertical, nSize, false);
}

void CCustomBar::AddWidget(QWidget* pWidget, int iRow, int iColumn, int nRowSpan, int nColumnSpan)
{
    PlaceInToolGrid(m_pGrid, m_pStyle, pWidget, iRow, iColumn, nRowSpan, nColumnSpan);
}

void CCustomBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int skin = pSkinManager ? pSkinManager->m_iSkin : 1;
    if (skin == 2 || skin == 3) {
        painter.fillRect(rect(), KitColor(4));
        if (skin == 3) {
            // The end corner is pulled in by one pixel across the bar: a vertical bar 40 wide ends
            // at x 38.
            const QPoint end = m_bVertical ? QPoint(width() - 2, height() - 1) : QPoint(width() - 1, height() - 2);
            DrawKitFrame(painter, QPoint(0, 0), end, KitColor(12));
        }
        return;
    }
    QLinearGradient gradient(0, 0, m_bVertical ? width() - 1 : 1, m_bVertical ? 1 : height() - 1);
    gradient.setColorAt(0, KitColor(4));
    gradient.setColorAt(1, KitColor(5));
    painter.fillRect(rect(), gradient);
}
