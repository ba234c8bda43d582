#ifndef SKINKIT_H
#define SKINKIT_H

#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"

// Publishes a loaded skin (and the word tables) as the main window does, for tests that
// build the kit's controls. Each skin is loaded once per test binary and kept: windows
// hold no copies, so sharing it is safe. Returns the manager now in `pSkinManager`.
inline CSkinManager* UseTestSkin(int nSkin = 1)
{
    static CSkinManager* skins[5] = {};
    const int slot = nSkin >= 1 && nSkin <= 4 ? nSkin : 0;
    if (!skins[slot]) {
        InitOBResources();
        COBTranslate::Init(QStringLiteral(":/Dravik/Resources/"));
        skins[slot] = new CSkinManager;  // kept past the application: never destroyed
        skins[slot]->LoadSkin(nSkin);
    }
    pSkinManager = skins[slot];
    return pSkinManager;
}

#endif
