/*
 * Puts the effects window, the split bar and the presets into one row and takes them out again,
 * showing or hiding the container along with them.
 */
#include "mainwindow/FixedPresetsWnd.h"

#include <QHBoxLayout>

#include "widgets/OBSplitBar.h"

namespace orbena {

CFixedPresetsWnd::CFixedPresetsWnd(QWidget* effects, QWidget* presets, QWidget* parent)
    : QWidget(parent), pSplitBar(new COBSplitBar(this)), m_effects(effects), m_presets(presets),
      m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void CFixedPresetsWnd::AddPresets()
{
    m_layout->addWidget(m_effects);
    m_layout->addWidget(pSplitBar);
    m_layout->addWidget(m_presets);
    // A widget that leaves another parent comes hidden.
    m_presets->show();
    pSplitBar->show();
    show();
}

void CFixedPresetsWnd::RemovePresets()
{
    // This ends only the layout's hold: the widgets stay children of this window until they get
    // another parent.
    for (QWidget* widget : {m_effects, static_cast<QWidget*>(pSplitBar), m_presets})
        m_layout->removeWidget(widget);
    hide();
}

} // namespace orbena
