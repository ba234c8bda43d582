/*
 * Builds one sub-tab of gobo presets for each row of a fixed folder table, using folder caches
 * that outlive the tab.
 */
#include "patch/GoboTab.h"

namespace {

const struct {
    const char* title;
    const char* folder;
} kFolders[] = {
    {"Generic", "System/Gobos"},  {"Classic", "System/Gobos/Classic"}, {"Color", "System/Gobos/Color"},
    {"Filter", "System/Gobos/Filter"}, {"Glass", "System/Gobos/Glass"},
};
// Must equal the number of rows in kFolders, as the loops index by it.
const int kNbFolders = 5;

} // namespace

// Created on first use and shared by all instances of the tab.
CPresetListsTab::SFolderCache* CGoboTab::Caches()
{
    static SFolderCache caches[kNbFolders];
    return caches;
}

void CGoboTab::ForgetFolders()
{
    for (int i = 0; i < kNbFolders; i++)
        Caches()[i] = SFolderCache();
}

CGoboTab::CGoboTab(QWidget* parent)
    : CPresetListsTab(parent)
{
    for (int i = 0; i < kNbFolders; i++)
        AddFolder(AddSubTab(QString::fromLatin1(kFolders[i].title), true), PRESET_GOBO,
                  QString::fromLatin1(kFolders[i].folder), Caches()[i]);
}
