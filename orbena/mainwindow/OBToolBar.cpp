#include "mainwindow/OBToolBar.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace orbena {

COBToolBar::COBToolBar(QWidget* parent) : QWidget(parent), m_nColumns(2), m_pGrid(new QGridLayout)
{
    // Fixed width, any height: the row gives the strip its full height and exactly the
    // width the strip sets on itself.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    m_pGrid->setContentsMargins(0, 0, 0, 0);
    m_pGrid->setSpacing(0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(m_pGrid);
    column->addStretch();
}

COBToolBar::~COBToolBar()
{
    // A button is adopted when the strip first places it: one never placed (a strip never
    // tall enough for a row) is still the strip's to free.
    for (QToolButton* button : m_listButtons)
        if (!button->parent())
            delete button;
}

void COBToolBar::AddButton(QToolButton* button)
{
    m_listButtons.append(button);
}

void COBToolBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int height = event->size().height();
    // Too short for one row: keep what is shown rather than fold everything away.
    if (height < CELL_SIZE)
        return;
    const int rows = height / CELL_SIZE;
    const int count = m_listButtons.size();
    m_nColumns = count / rows + (count % rows ? 1 : 0);
    UpdateButtonsLayout();
}

void COBToolBar::UpdateButtonsLayout()
{
    for (QToolButton* button : m_listButtons)
        m_pGrid->removeWidget(button);
    for (int i = 0; m_nColumns > 0 && i < m_listButtons.size(); ++i) {
        QToolButton* button = m_listButtons.at(i);
        m_pGrid->addWidget(button, i / m_nColumns, i % m_nColumns);
        // Adopted while the strip is shown, a button would show only at the next event
        // loop turn; one its window hid on purpose stays hidden.
        if (!(button->isHidden() && button->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            button->setVisible(true);
    }
    setFixedWidth(m_listButtons.isEmpty() ? 0 : m_nColumns * CELL_SIZE);
}

} // namespace orbena
