#ifndef DRAVIKMANUALS_H
#define DRAVIKMANUALS_H

#include "frame/OBOem.h"

// The two brandings of VESPIN_OEM_TYPE and FENDRO_OEM_TYPE ship their own manuals under
// their own titles (in place of words 475 to 484); the titles are also the manuals' file
// names.
constexpr int NB_VESPIN_MANUALS = 9;
constexpr int NB_FENDRO_MANUALS = 3;
constexpr const char* VESPIN_MANUALS[NB_VESPIN_MANUALS] = {
    "How to install the software and drivers",
    "How to manage fixtures",
    "How to patch profiles",
    "How to use the live controls",
    "How to use scenes",
    "How to use the effects",
    "How to use fades",
    "How to use the general options",
    "Troubleshooting",
};
constexpr const char* FENDRO_MANUALS[NB_FENDRO_MANUALS] = {
    "COMO CREAR PERFILES",
    "COMO PARCHAR PERFILES",
    "COMO USAR LAS ESCENAS",
};

#endif
