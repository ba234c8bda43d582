#ifndef LASERTAB_H
#define LASERTAB_H

#include "patch/PresetListsTab.h"

// The Laser tab: the laser figures and rollings, and the pattern pictures beside the program.
class CLaserTab : public CPresetListsTab
{
    Q_OBJECT
public:
    explicit CLaserTab(QWidget* parent = nullptr);

    // Empties the pattern folder's cache, as a restart does (tests).
    static void ForgetFolders();

private:
    static SFolderCache& Cache();
};

#endif
