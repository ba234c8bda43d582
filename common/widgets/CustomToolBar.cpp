/*
 * Splits one list of widgets between the bar's grid and a pop-up's grid. AddWidget() records the
 * widgets with their grid positions and sums the full length; resizeEvent() compares that sum with
 * the available length and shows or hides the expand button. The button and the pop-up's closed()
 * signal both lead to OnExpand(), which works as a toggle on the pop-up's visibility. The recorded
 * positions stay as they were given, so the widgets can be laid out again from them at any time.
 */
#include "widgets/CustomToolBar.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "widgets/CustomBar.h"
#include "widgets/CustomExpandBar.h"
#include "widgets/CustomSeparator.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

CCustomToolBar::CCustomToolBar(bool bVertical, int nSize, QWidget* pParent)
    : QWidget(pParent), m_nFullLength(0), m_bVertical(bVertical), m_bOverflow(false)
{
    m_pBar = new CCustomBar(bVertical, nSize, this);
    m_pExpandBar = new CCustomExpandBar(bVertical, nSize, this);
    connect(m_pExpandBar, &CCustomExpandBar::closed, this, &CCustomToolBar::OnExpand);
    m_pExpandButton = new QPushButton(this);
    m_pExpandButton->hide();
    m_pExpandButton->setFocusPolicy(Qt::NoFocus);
    connect(m_pExpandButton, &QPushButton::released, this, &CCustomToolBar::OnExpand);
    const int icon = bVertical ? ICON_EXPAND_VERTICAL : ICON_EXPAND_HORIZONTAL;
    if (pSkinManager)
        m_pExpandButton->setIcon(QIcon(pSkinManager->m_listIcons16.value(icon)));
    m_pExpandButton->setIconSize(QSize(16, 16));

    QBoxLayout* layout = new QBoxLayout(bVertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBar);
    layout->addStretch();
    layout->addWidget(m_pExpandButton);
    if (bVertical) {
        m_pExpandButton->setFixedSize(nSize, BUTTON_ROOM);
        // Ignored along the bar lets the holder make it shorter than its content, which is what
        // produces an overflow; across, the size is fixed.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        setFixedWidth(nSize);
    } else {
        m_pExpandButton->setFixedSize(BUTTON_ROOM, nSize);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(nSize);
    }
}

void CCustomToolBar::AddWidget(QWidget* pWidget, int iRow, int iColumn, int nRowSpan, int nColumnSpan)
{
    m_pBar->AddWidget(pWidget, iRow, iColumn, nRowSpan, nColumnSpan);
    // The height or width is read now, so a widget needs its final size before it is added.
    // Widgets in further columns (or rows) lie beside counted ones and add nothing.
    if (m_bVertical && iColumn == 0)
        m_nFullLength += pWidget->height();
    else if (!m_bVertical && iRow == 0)
        m_nFullLength += pWidget->width();
    // The five lists run in parallel: index i describes the same widget in all of them.
    m_listWidgets.append(pWidget);
    m_listRows.append(iRow);
    m_listColumns.append(iColumn);
    m_listRowSpans.append(nRowSpan);
    m_listColumnSpans.append(nColumnSpan);
}

void CCustomToolBar::AddSeparator(int iRow, int iColumn, int nRowSpan, int nColumnSpan)
{
    // In the first column (or row) a separator adds its 10 pixels to the full length like any
    // other widget.
    AddWidget(new CCustomSeparator(m_bVertical, 10, 4), iRow, iColumn, nRowSpan, nColumnSpan);
}

// Both grids are emptied first, whichever way the toggle goes, and then filled again from the
// lists. Clear() also sets the pop-up's length back to its start value before new widgets are
// added to it.
void CCustomToolBar::OnExpand()
{
    m_bOverflow = false;
    for (QWidget* pWidget : m_listWidgets)
        m_pBar->m_pGrid->removeWidget(pWidget);
    m_pExpandBar->Clear();

    if (m_pExpandBar->isVisible()) {
        m_pExpandBar->hide();
        for (int i = 0; i < m_listWidgets.size(); i++)
            m_pBar->AddWidget(m_listWidgets[i], m_listRows[i], m_listColumns[i], m_listRowSpans[i],
                              m_listColumnSpans[i]);
        return;
    }

    // The expand button takes its 16 pixels from the end of the bar, so the widgets have to do
    // with the rest.
    const int limit = (m_bVertical ? height() : width()) - BUTTON_ROOM;
    int running = 0;
    int shift = 0;
    for (int i = 0; i < m_listWidgets.size(); i++) {
        QWidget* pWidget = m_listWidgets[i];
        const int row = m_listRows[i];
        const int column = m_listColumns[i];
        if (m_bVertical ? column == 0 : row == 0)
            running += m_bVertical ? pWidget->height() : pWidget->width();
        // `running` does not shrink, so once a widget is over the limit all later ones leave too.
        // This relies on widgets being added in order along the bar, with those beside a
        // first-column (or first-row) widget right after it.
        if (running <= limit) {
            m_pBar->AddWidget(pWidget, row, column, m_listRowSpans[i], m_listColumnSpans[i]);
            continue;
        }
        if (!m_bOverflow) {
            // The first widget that leaves starts the pop-up's first column (or row).
            m_bOverflow = true;
            // Example for a horizontal bar 100 wide with five 24-pixel widgets in row 0: the limit
            // is 84, columns 0 to 2 end at 72 and stay, column 3 would end at 96. The shift is
            // then 3, and columns 3 and 4 become 0 and 1 in the pop-up.
            shift = m_bVertical ? row : column;
        }
        m_pExpandBar->AddWidget(pWidget, m_bVertical ? row - shift : row, m_bVertical ? column : column - shift,
                                m_listRowSpans[i], m_listColumnSpans[i]);
    }
    m_pExpandBar->Show(mapToGlobal(m_bVertical ? QPoint(0, height()) : QPoint(width(), 0)));
}

void CCustomToolBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A bar exactly as long as its content needs no button.
    m_bOverflow = (m_bVertical ? height() : width()) < m_nFullLength;
    m_pExpandButton->setVisible(m_bOverflow);
    m_pExpandBar->hide();
}

// The full length is applied here because the widgets are added after construction.
void CCustomToolBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The bar keeps its full length: what does not fit is cut off until the pop-up takes it.
    if (m_bVertical)
        m_pBar->setMinimumHeight(m_nFullLength);
    else
        m_pBar->setMinimumWidth(m_nFullLength);
}

void CCustomToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Without a skin manager the bar is painted as for skin 1, with the gradient.
    const int skin = pSkinManager ? pSkinManager->m_iSkin : 1;
    if (skin == 2 || skin == 3) {
        painter.fillRect(rect(), KitColor(4));
        if (skin == 3) {
            // The leading edge stays open: the bar continues the window's frame there.
            const QPoint start = m_bVertical ? QPoint(0, -1) : QPoint(-1, 0);
            DrawKitFrame(painter, start, QPoint(width() - 2, height() - 2), KitColor(12));
        }
        return;
    }
    // The end point lies a whole thickness across but one pixel along, so the colour changes
    // practically across the bar alone.
    QLinearGradient gradient(0, 0, m_bVertical ? width() - 1 : 1, m_bVertical ? 1 : height() - 1);
    gradient.setColorAt(0, KitColor(4));
    gradient.setColorAt(1, KitColor(5));
    painter.fillRect(rect(), gradient);
}
