/*
 * Condenses the selected profiles into flags that tell which kinds of control the selection can
 * use. A single profile is copied directly, while several are folded together in one pass. The
 * result is a snapshot, so it must be run again once the profiles change.
 */
#include "programmer/Selection.h"

#include "fixtures/FixtureProfile.h"

void CSelection::UpdateSelection()
{
    if (profiles.size() == 1) {
        const CFixtureProfile* p = profiles.first();
        allBeamColor = beamColor = p->HasColorBeams();
        allMasterColor = masterColor = p->HasMasterColors();
        allBeamPanTilt = beamPanTilt = p->HasPanTiltBeams();
        allMasterPanTilt = masterPanTilt = p->HasMasterPanTilts();
        dimmer = p->HasDimmers();
        masterDimmer = p->HasMasterDimmers();
        colorDimmer = p->HasColorDimmers();
        white = p->hasWhite;
        color16Bit = p->color16Bit;
        panTilt16Bit = p->panTilt16Bit;
        colorModel = p->colorType;
        return;
    }

    // The all flags start true and can only be cleared, so an empty selection leaves them true
    // while the other flags stay false.
    allBeamColor = allMasterColor = allBeamPanTilt = allMasterPanTilt = true;
    beamColor = masterColor = beamPanTilt = masterPanTilt = false;
    dimmer = masterDimmer = colorDimmer = white = color16Bit = panTilt16Bit = false;
    // The model of the first profile with beam colour: a colourless profile ahead of it
    // has no model to share.
    int model = -1;
    for (const CFixtureProfile* p : qAsConst(profiles)) {
        if (p->HasColorBeams()) {
            beamColor = true;
            masterColor = p->HasMasterColors();
            if (model < 0)
                model = p->colorType;
            else if (p->colorType != model)
                model = 0;
            white = white || p->hasWhite;
            color16Bit = color16Bit || p->color16Bit;
            if (!p->HasMasterColors())
                allMasterColor = false;
        } else {
            // A profile without beam colour clears the master flag as well, whatever its master
            // groups are.
            allBeamColor = allMasterColor = false;
        }
        if (p->HasPanTiltBeams()) {
            beamPanTilt = true;
            masterPanTilt = p->HasMasterPanTilts();
            panTilt16Bit = panTilt16Bit || p->panTilt16Bit;
            if (!p->HasMasterPanTilts())
                allMasterPanTilt = false;
        } else {
            allBeamPanTilt = allMasterPanTilt = false;
        }
        dimmer = dimmer || p->HasDimmers();
        masterDimmer = masterDimmer || p->HasMasterDimmers();
        colorDimmer = colorDimmer || p->HasColorDimmers();
    }
    // Types 1, 2, 1 take the model to 1, then 0, where it stays because 1 no longer matches. With
    // no beam colour at all, -1 becomes 0 too.
    colorModel = model < 0 ? 0 : model;
}
