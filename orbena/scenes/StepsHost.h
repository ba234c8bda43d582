#ifndef ORBENA_STEPSHOST_H
#define ORBENA_STEPSHOST_H

class QDialog;

namespace orbena {

class COffsetStepsDlg;

// What the steps windows ask of the main window; Orbena implements it and publishes it as
// `pStepsHost`, tests hand in a recording one.
class IStepsHost
{
public:
    virtual ~IStepsHost() = default;
    // The one offset-steps dialog of all steps windows; null: none open.
    virtual COffsetStepsDlg*& OffsetStepsDlg() = 0;
    // The length of the current scene changed: the area's scenes window (area -1: the
    // programs window) shows it.
    virtual void UpdateSceneLen(int area) = 0;
    // The active channels of the current program changed.
    virtual void UpdateActivChannels() = 0;
};

extern IStepsHost* pStepsHost;

} // namespace orbena

#endif
