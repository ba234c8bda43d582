/*
 * Fills two sub-tabs, one from a list of items and one from the System/Patterns folder, whose
 * cache is a single static shared by every instance until ForgetFolders empties it.
 */
#include "patch/LaserTab.h"

#include "frame/OBTranslate.h"

namespace {
enum { WORD_BEAM = 233, WORD_PATTERNS = 466 };
}

CPresetListsTab::SFolderCache& CLaserTab::Cache()
{
    static SFolderCache cache;
    return cache;
}

void CLaserTab::ForgetFolders()
{
    Cache() = SFolderCache();
}

CLaserTab::CLaserTab(QWidget* parent)
    : CPresetListsTab(parent)
{
    AddItems(AddSubTab(GetOBWord(WORD_BEAM), true), LaserBeamItems());
    AddFolder(AddSubTab(GetOBWord(WORD_PATTERNS), true), PRESET_PATTERN, QStringLiteral("System/Patterns"), Cache());
}
