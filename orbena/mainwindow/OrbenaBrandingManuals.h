#ifndef ORBENA_BRANDINGMANUALS_H
#define ORBENA_BRANDINGMANUALS_H

#include "frame/OBOem.h"

namespace orbena {

// The two brandings that ship a manual of their own. The Help menu offers it as the
// branding manual action: under one branding before the ten manuals, under the other in
// their place (the ten actions then do not exist). `slot` names the main window's slot
// that opens it (0 OnBrontelManual, 1 OnQuessaManual); `file` is its name under
// "Manuals/orbena/".
struct SBrandingManual {
    unsigned char oemType;
    int slot;
    bool withTenManuals;
    const char* file;
};

constexpr SBrandingManual BRANDING_MANUALS[] = {
    {VESPIN_OEM_TYPE, 0, true, "Orbena user manual.pdf"},
    {FENDRO_OEM_TYPE, 1, false, "Orbena manual de usuario.pdf"},
};

// The record of branding `oemType`; null for every other branding.
inline const SBrandingManual* FindBrandingManual(unsigned char oemType)
{
    for (const SBrandingManual& manual : BRANDING_MANUALS)
        if (manual.oemType == oemType)
            return &manual;
    return nullptr;
}

} // namespace orbena

#endif
