#ifndef GOBOTAB_H
#define GOBOTAB_H

#include "patch/PresetListsTab.h"

// The Gobos tab: the gobo pictures of five folders beside the program.
class CGoboTab : public CPresetListsTab
{
    Q_OBJECT
public:
    explicit CGoboTab(QWidget* parent = nullptr);

    // Empties the folder caches, as a restart does (tests).
    static void ForgetFolders();

private:
    static SFolderCache* Caches();
};

#endif
