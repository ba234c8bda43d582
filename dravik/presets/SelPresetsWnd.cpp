#include "presets/SelPresetsWnd.h"

CSelPresetsWnd::CSelPresetsWnd(QWidget* pParent) : QWidget(pParent)
{
}

CPresetCtrl* CSelPresetsWnd::GetNeighbour(CPresetCtrl*)
{
    return nullptr;
}
