#ifndef CHANNELPRESETCTRL_H
#define CHANNELPRESETCTRL_H

#include <QList>

#include "presets/PresetCtrl.h"

class CDrvSlider;
class CFixture;
class COBPreset;
class CPresetModeCtrl;
class CPresetPreview;
class CScrollPresetList;
class CSliderTriggerCtrl;
class CToolBarDragDrop;
class QToolBar;

// The control of one channel of the selected fixtures (dimmer, gobo wheel, strobe, colour
// dimmer ...), or of same-type channels of several profiles or beams merged into one: its
// presets as pictures, a level slider (and a fine one for 16-bit channels), a preview, a
// trigger button and a mode button. A picked preset or a moved slider goes to the show,
// which routes it to the selected fixtures, and is echoed through the channel's feedback.
class CChannelPresetCtrl : public CPresetCtrl
{
    Q_OBJECT
public:
    // One channel of one profile.
    CChannelPresetCtrl(int nId, CFixtureProfile* pProfile, COBChannel* pChannel, CSelPresetsWnd* pPanel);
    // Same-type channels merged: `bProfileConfig` keys the presentation by this profile
    // (otherwise the control keeps none); `bAcrossBeams` counts the same channel of other
    // beams as this one.
    CChannelPresetCtrl(int nId, CFixtureProfile* pProfile, QList<COBChannel*>& channels, bool bProfileConfig,
                       bool b16Bit, bool bAcrossBeams, QList<COBPreset*>& presets, CSelPresetsWnd* pPanel);

    void UpdatePresetCtrlTypeActions() override;
    void Show16Bit() override;
    void UpdateLanguage() override;
    void UpdateSize(bool bNeighbour) override;
    void SetDisplayType(eDisplayType eType) override;

    // The panel's entry points.
    void SetChanMode(int eMode, bool bForce);
    void ClearSelection();
    void SetMsbDmxLevel(unsigned char ucLevel);
    void SetLsbDmxLevel(unsigned char ucLevel);
    int GetMsbDmxLevel() const;
    int GetLsbDmxLevel() const;
    // Shows the fixture's level of this control's channel: rows of levels per universe, and
    // of flags (null: every level counts; a clear flag reads 0).
    void UpdateDmxLevel(CFixture* pFixture, const unsigned char* const* levels, const unsigned char* const* flags);
    void UpdateTrigger();
    void UpdatePreview();

    int GetCurrentPreset() const { return m_iCurrentPreset; }
    int GetRememberedValue(int i) const { return m_listValues.value(i); }
    bool IsCommon() const { return m_bCommon; }
    bool IsAcrossBeams() const { return m_bAcrossBeams; }
    const QList<COBChannel*>& GetChannels() const { return m_listChannels; }
    const QList<COBPreset*>& GetPresets() const { return m_listPresets; }
    bool IsDisabledByEffect() const { return m_bDisabledByEffect; }
    int GetPresetListMode() const { return m_iPresetListMode; }
    CScrollPresetList* GetPresetList() const { return m_pPresetList; }
    CPresetPreview* GetPreview() const { return m_pPreview; }
    CDrvSlider* GetSlider() const { return m_pSlider; }
    CDrvSlider* GetFineSlider() const { return m_pFineSlider; }
    CSliderTriggerCtrl* GetTriggerButton() const { return m_pTriggerCtrl; }
    CPresetModeCtrl* GetModeButton() const { return m_pModeCtrl; }
    CToolBarDragDrop* GetHandle() const { return m_pHandle; }
    QToolBar* GetToolBar() const { return m_pToolBar; }
    QAction* GetDisplayAllAction() const { return m_pDisplayAllAct; }

public slots:
    void OnDisplayAllPreset();
    void OnPresetChanged(int iPreset, bool bRightClick);
    void OnValueChanged(int value);
    void OnMValueChanged(int value);
    void OnTriggerPressed();
    void EditTrigger();
    void EditMTrigger();
    void OnModeChanged(bool bActiv);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Init();
    void CreateActions();
    void CreateToolBar();
    COBPreset* CurrentPreset() const;
    // The coarse level sent to the show for a slider value: a percentage of the preset's
    // range on a common control with a preset, else the value.
    int CoarseLevel(int value) const;
    void SendCoarse(int level);
    void SendFine(int value);
    void ApplyEditMode();
    void EditTriggerOf(bool bFine);
    void ClearSelectionSilently();
    bool HasPresets() const { return !m_listPresets.isEmpty(); }

    int m_iCurrentPreset = -1;
    QList<unsigned char> m_listValues;
    bool m_bDisabledByEffect = false;
    QAction* m_pDisplayAllAct = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CScrollPresetList* m_pPresetList = nullptr;
    CPresetPreview* m_pPreview = nullptr;
    CDrvSlider* m_pSlider = nullptr;
    CDrvSlider* m_pFineSlider = nullptr;
    CSliderTriggerCtrl* m_pTriggerCtrl = nullptr;
    CPresetModeCtrl* m_pModeCtrl = nullptr;
    bool m_bCommon = false;
    bool m_bAcrossBeams = false;
    int m_iPresetListMode = 0;
    bool m_bSizing = false;  // inside UpdateSize: the resizes it makes do not start another
    CToolBarDragDrop* m_pHandle = nullptr;
    CFixtureProfile* m_pCtrlProfile;
    QList<COBChannel*> m_listChannels;
    QList<COBPreset*> m_listPresets;
};

#endif
