#ifndef SELECTION_H
#define SELECTION_H

#include <QList>

class CFixtureProfile;

// The show's summary of the current group's selected fixtures: which kinds of control
// the selection can use.
class CSelection
{
public:
    // Every flag cleared, no profile.
    void Clear() { *this = CSelection(); }
    // The flags from the profiles: one profile's own, or what all and what some of them
    // have. The colour model is the one every profile with beam colour shares, else RGB.
    void UpdateSelection();

    bool allBeamColor = false;
    bool allMasterColor = false;
    bool allBeamPanTilt = false;
    bool allMasterPanTilt = false;
    bool beamColor = false;
    bool masterColor = false;
    bool beamPanTilt = false;
    bool masterPanTilt = false;
    bool dimmer = false;
    bool masterDimmer = false;
    bool colorDimmer = false;
    bool white = false;
    bool color16Bit = false;
    bool panTilt16Bit = false;
    int colorModel = 0;                 // 0 RGB, 1 CMY, 2 HSV
    int count = 0;                      // selected fixtures
    QList<CFixtureProfile*> profiles;   // distinct, in selection order; not owned
};

#endif
