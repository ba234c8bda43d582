/*
 * Hands the parent to QWidget; the current list starts out null.
 */
#include "patch/PresetTab.h"

CPresetTab::CPresetTab(QWidget* parent)
    : QWidget(parent)
{
}
