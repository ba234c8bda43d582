/*
 * Builds one titled sub-tab per eOtherSubTab value; the title words must stay in the order of that
 * enum.
 */
#include "patch/OtherTab.h"

#include "frame/OBTranslate.h"

COtherTab::COtherTab(QWidget* parent)
    : CPresetListsTab(parent)
{
    // Sub-tab titles: Beam, Rotation, Prism, Colors, Other.
    const int words[NB_OTHER_SUBTABS] = {233, 234, 235, 113, 232};
    for (int i = 0; i < NB_OTHER_SUBTABS; i++)
        AddItems(AddSubTab(GetOBWord(words[i]), false), OtherTabItems(static_cast<eOtherSubTab>(i)));
}
