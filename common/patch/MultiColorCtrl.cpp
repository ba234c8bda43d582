/*
 * Joins the preset list, the count box and the colour squares into one control. A colour announced
 * by the list goes to the selected square, which stores it and sends it back with its index for
 * the list to store and redraw. The list's slot emits nothing, so the exchange ends there. The
 * count goes to both.
 */
#include "patch/MultiColorCtrl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "patch/MultiColorList.h"
#include "patch/MultiColorSelect.h"
#include "patch/PatchSkin.h"

namespace {

QHBoxLayout* Row()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

} // namespace

CMultiColorCtrl::CMultiColorCtrl(QWidget* parent)
    : QWidget(parent), m_pList(new CMultiColorList(this)), m_pCount(new QComboBox(this)),
      m_pSelect(new CMultiColorSelect(this))
{
    m_pCount->setFixedWidth(58);
    m_pCount->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    m_pCount->setCurrentIndex(0);
    connect(m_pList, &CMultiColorList::currentColorChanged, m_pSelect, &CMultiColorSelect::OnCurrentColorChanged);
    connect(m_pSelect, &CMultiColorSelect::colorChanged, m_pList, &CMultiColorList::OnColorChanged);
    // Connected after the box is filled, so construction does not run the slot; both children
    // start with two colours by themselves.
    connect(m_pCount, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CMultiColorCtrl::OnNbColorsChanged);

    QHBoxLayout* list = Row();
    list->addSpacing(16);
    list->addWidget(m_pList);
    QHBoxLayout* count = Row();
    count->addWidget(m_pCount);
    QHBoxLayout* select = Row();
    select->addSpacing(6);
    select->addWidget(m_pSelect);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(list);
    column->addLayout(count);
    column->addLayout(select);
}

void CMultiColorCtrl::OnNbColorsChanged(int index)
{
    // The box reports -1 when it has no current entry.
    if (index < 0)
        return;
    const int count = index + 2;
    m_pList->SetNbColors(count);
    m_pSelect->SetNbShown(count);
    // Going from 4 to 3 colours with square 3 selected would leave a hidden square taking the
    // colours.
    if (m_pSelect->Selected() >= count)
        m_pSelect->SetSelected(0);
    m_pSelect->update();
}

void CMultiColorCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), PatchSkinColor(4, Qt::white));
    painter.setPen(PatchSkinColor(12, Qt::black));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
