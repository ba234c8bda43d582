/*
 * Spreads a page's faders over boxes and works out which of them are in view. NextBox hands out
 * places in order of creation, and InView answers from the rectangle TakeView last stored, so a
 * scroll counts only after TakeView has run again.
 */
#include "widgets/FaderBoxes.h"

#include <QHBoxLayout>
#include <QWidget>

CFaderBoxes::CFaderBoxes(QWidget& page) : m_page(page), m_row(new QHBoxLayout())
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(1);
}

QWidget* CFaderBoxes::NextBox()
{
    // Faders 0 to 31 give box 0, fader 32 gives box 1.
    const int box = m_nCreated / kBoxSize;
    if (box >= m_boxes.size()) {
        auto* widget = new QWidget(&m_page);
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        m_row->addWidget(widget);
        m_boxes.append(widget);
    }
    ++m_nCreated;
    return m_boxes.at(box);
}

void CFaderBoxes::TakeView()
{
    m_bViewShown = m_page.isVisible();
    m_viewRect = m_bViewShown ? ShownRect() : QRect();
}

bool CFaderBoxes::InView(const QWidget* fader) const
{
    if (!m_bViewShown)
        return true;
    const QWidget* box = fader->parentWidget();
    // A fader's geometry is relative to its box: x 20 in a box at 640 is 660 on the page.
    return m_viewRect.intersects(fader->geometry().translated(box ? box->pos() : QPoint()));
}

QRect CFaderBoxes::ShownRect() const
{
    QRect shown = m_page.rect();
    QPoint offset;
    const QWidget* widget = &m_page;
    while (!widget->isWindow() && widget->parentWidget()) {
        offset += widget->pos();
        widget = widget->parentWidget();
        shown &= widget->rect().translated(-offset);
    }
    return shown;
}
