/*
 * Builds the live colour panel by placing a picker under the inherited title bar, in one column
 * without margins or gaps.
 */
#include "live/ColorWnd.h"

#include <QToolBar>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "live/LiveColorPicker.h"
#include "pages/PageSkin.h"

CColorWnd::CColorWnd(QWidget* parent) : CLiveCmdWnd(TYPE_COLOR, GetOBWord(32), PageSkin::Icon16(125), parent)
{
    m_pPicker = new CLiveColorPicker(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(TitleBar());
    column->addWidget(m_pPicker);
}
