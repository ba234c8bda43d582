#ifndef PANTILTPRESETWND_H
#define PANTILTPRESETWND_H

#include <QList>
#include <QWidget>

class CDrvSlider;
class CFixtureProfile;
class COBChannel;
class COBPreset;
class CScrollPresetList;

// The preset list of a pan or tilt channel that has ranges besides the positioning one
// (a rotation, a fixed position): a scrolling list beside a level slider limited to the
// current preset's DMX range. The control sends the slider's level.
class CPanTiltPresetWnd : public QWidget
{
    Q_OBJECT
public:
    CPanTiltPresetWnd(COBChannel* pChannel, CFixtureProfile* profile, bool b16Bit, bool bMaster, QWidget* pParent);

    // Shows a level: the preset holding it becomes current (only on a channel with a
    // positioning range), and the slider takes the level, emitting with `bEmit`.
    void SetValue(int value, bool bEmit);
    void ClearSelection();
    // The positioning range ("Pan" or "Tilt") is the current preset: the pad may move.
    bool IsPTPresetSelected() const;
    void Update();

    int GetCurrentPreset() const { return iCurPreset; }
    int GetPTPreset() const { return iPTPreset; }
    const COBPreset* GetRangePreset() const { return pPTPreset; }

    CScrollPresetList* pPresetList;
    CDrvSlider* pSlider;
    CDrvSlider* pFineSlider;

protected slots:
    void OnPresetChanged(int iPreset, bool bRightClick);

private:
    void SetRangeSilently(int min, int max);

    int iCurPreset = -1;
    int iPTPreset = -1;
    QList<unsigned char> defaultValues;
    COBChannel* pChannel;
    COBPreset* pPTPreset = nullptr;
    QList<COBPreset*> presets;
};

#endif
