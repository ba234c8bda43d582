#ifndef MATRIXEFFECTMANAGER_H
#define MATRIXEFFECTMANAGER_H

#include "effects/TrichroEffectManager.h"

// The play position of an edited matrix effect: the generator's grid walked row by row,
// each cell written only where its beam is selected on its fixture.
class CMatrixEffectManager : public CTrichroEffectManager
{
public:
    using CTrichroEffectManager::CTrichroEffectManager;
    void OnTimer(bool write, int elapsed) override;
};

#endif
