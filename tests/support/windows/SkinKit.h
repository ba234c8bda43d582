#ifndef SKINKIT_H
#define SKINKIT_H

#include "frame/OBOem.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"

// Publishes a loaded skin (and the word tables) as the main window does, for tests that
// build the kit's controls. Each skin is loaded once per program kind and test binary and
// kept: windows hold no copies, so sharing it is safe. The skin is the current program
// kind's (Orbena's under `SetSoftwareType(SOFT_ORBENA)`). Returns the manager now in
// `pSkinManager`.
inline CSkinManager* UseTestSkin(int nSkin = 1)
{
    static CSkinManager* skins[2][5] = {};
    const int kind = GetSoftwareType() == SOFT_ORBENA ? 1 : 0;
    const int slot = nSkin >= 1 && nSkin <= 4 ? nSkin : 0;
    CSkinManager*& skin = skins[kind][slot];
    if (!skin) {
        InitOBResources();
        COBTranslate::Init(QStringLiteral(":/Dravik/Resources/"));
        skin = new CSkinManager;  // kept past the application: never destroyed
        skin->LoadSkin(nSkin);
    }
    // The lower layers point at the manager loaded last: a kept one takes them back.
    skin->InstallInLowerLayers();
    pSkinManager = skin;
    return pSkinManager;
}

#endif
