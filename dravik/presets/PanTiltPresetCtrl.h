#ifndef PANTILTPRESETCTRL_H
#define PANTILTPRESETCTRL_H

#include <QList>

#include "presets/PanTiltGridCtrl.h"
#include "presets/PresetCtrl.h"

class CDrvSlider;
class COBPreset;
class CPanTiltOffsetWnd;
class CPanTiltPresetWnd;
class CPosPreset;
class CPresetModeCtrl;
class CSliderTriggerCtrl;
class CToolBarDragDrop;
class QGridLayout;
class QToolBar;

// The control that aims the selected moving heads: an XY pad, rows of common positions and
// of the show's position memories, and a column of level widgets per pan and tilt channel
// of the profile's first beam. It writes no level itself: every change leaves as one of
// four signals that the panel spreads over the selected fixtures, and is echoed through the
// MIDI feedback of its triggers.
class CPanTiltPresetCtrl : public CPresetCtrl, public IPanTiltPadOwner
{
    Q_OBJECT
public:
    enum { PAN = 0, TILT = 1 };

    // The columns of one axis; entry i of each list belongs to column i, null where the
    // column has no such widget (a preset column has no sliders, a slider column no
    // preset window, an 8-bit control no fine sliders).
    struct SAxis {
        QList<CDrvSlider*> sliders;
        QList<CDrvSlider*> fineSliders;
        QList<CPanTiltPresetWnd*> presetWnds;
        QList<CSliderTriggerCtrl*> triggers;
        QList<CPresetModeCtrl*> modes;
        QList<unsigned char> fineLevels;
        QList<bool> hasPresets;
        int nChans = 0;
        bool bLocked = false;  // held by the edited effect: widgets disabled, pad axis at 0
        int nOffset = 0;       // the offset window's step between neighbouring heads
    };

    CPanTiltPresetCtrl(CFixtureProfile* pProfile, int iChan, bool b16Bit, bool bMaster, CSelPresetsWnd* pParent);
    ~CPanTiltPresetCtrl() override;

    void Show16Bit() override;
    void UpdateLanguage() override;
    void UpdateSize(bool bNeighbour) override;
    void SetDisplayType(eDisplayType eType) override;
    void SetDisplaySize(eDisplaySize eSize, bool bUpdateActions) override;

    // The pad's owner: the pad reports here (bFromPad), the panel shows the selection's
    // levels with bFromPad false.
    CPanTiltGridCtrl* GetPad() const override { return pGrid; }
    void SetPanTilt(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt,
                    bool bFromPad) override;
    void SetSubPan(int iRow, unsigned char ucLevel, unsigned char ucMLevel, bool bEmit);
    void SetSubTilt(int iRow, unsigned char ucLevel, unsigned char ucMLevel, bool bEmit);

    void SetPanChanMode(int iRow, int eMode, bool bForce);
    void SetTiltChanMode(int iRow, int eMode, bool bForce);
    void SetChanMode(int ePanMode, int eTiltMode, bool bForce);
    void SetChannelEffectMode(obChannelType eType);
    void UpdatePanTiltChanMode(bool bForce);
    void UpdateTriggers();

    void SetPrecision(int nPrecision);
    int GetPrecision() const;

    void UpdateOffsetWnd();
    void HideOffsetWnd();

    // The pad's coarse value for a column level inside a range preset, and back.
    static unsigned char LevelToPad(const COBPreset* pRange, int nLevel);
    static unsigned char PadToLevel(const COBPreset* pRange, int nPad);

    const SAxis& Axis(int nAxis) const { return m_axis[nAxis]; }
    bool IsFinePrecision() const { return bFinePrecision; }
    int GetOffsetRef() const { return iOffsetRef; }
    int GetSlidersWidth() const { return nSlidersWidth; }
    QAction* GetPrecisionAction() const { return pPrecisionAct; }
    QAction* GetOffsetAction() const { return pOffsetAct; }
    QAction* GetTool16BitAction() const { return pTool16BitAct; }
    QToolBar* GetToolBar() const { return pToolBar; }
    CPosPreset* GetCommonPos() const { return pCommonPos; }
    CPosPreset* GetFixturesPos() const { return pFixturesPos; }
    CPanTiltOffsetWnd* GetOffsetWnd() const { return pOffsetWnd; }
    CPresetModeCtrl* GetPanTiltMode() const { return pPanTiltMode; }
    CToolBarDragDrop* GetHandle() const { return pDragHandle; }
    // The icon the precision action shows: 48 fine, 49 normal.
    int GetPrecisionIcon() const { return m_nPrecisionIcon; }

signals:
    void modeChanged(int iChan, int iSubChan, bool bActiv);
    void channelChanged(int iChan, int iSubChan, unsigned char ucLevel, unsigned char ucMLevel, int nOffset,
                        int iOffsetRef);
    void posChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt,
                    int nPanOffset, int nTiltOffset, int iOffsetRef);
    void presetPos(int iPos);

private slots:
    void OnPrecision();
    void OnOffset();
    void OnCommonPos(int nPan, int nTilt);
    void OnFixturesPos(int iPos, int);
    void OnGridShiftPressed(bool bPressed);
    void OnPanValueChanged(int value);
    void OnMPanValueChanged(int value);
    void OnTiltValueChanged(int value);
    void OnMTiltValueChanged(int value);
    void OnCloseOffsetWnd();
    void OnPanOffsetChanged(int value);
    void OnTiltOffsetChanged(int value);
    void OnRefOffsetChanged(int value);
    void OnPanTriggerPressed();
    void EditPanTrigger();
    void EditMPanTrigger();
    void OnTiltTriggerPressed();
    void EditTiltTrigger();
    void EditMTiltTrigger();
    void OnPanModeChanged(bool bActiv);
    void OnTiltModeChanged(bool bActiv);
    void OnPanTiltModeChanged(bool bActiv);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using CPresetCtrl::TriggerOut;

    void CreateActions();
    void CreateToolBar();
    void AddColumns(int nAxis, const QList<COBChannel*>& channels, const QList<COBPreset*>& ranges,
                    QGridLayout* pGrid);
    void UpdatePresetLists();
    void SetPrecisionIcon(int nIcon);

    // Level flow (PanTiltPresetLevels.cpp).
    static obChannelType TypeOf(int nAxis) { return nAxis == PAN ? CHANNEL_PAN : CHANNEL_TILT; }
    const COBPreset* FirstRange(int nAxis) const;
    CDrvSlider* CoarseSlider(int nAxis, int i) const;
    CDrvSlider* FineSlider(int nAxis, int i) const;
    QWidget* CoarseWidget(int nAxis, int i) const;
    // The column of a sender among an axis's coarse (fine) sliders, the preset windows'
    // included; 0 for a sender not found.
    int CoarseColumnOf(int nAxis, QObject* pSender) const;
    int FineColumnOf(int nAxis, QObject* pSender) const;
    int CoarseValue(int nAxis, int i) const;
    unsigned char FirstFine(int nAxis) const { return m_axis[nAxis].fineLevels.value(0); }
    unsigned char PadCoarse(int nAxis) const;
    void SetPadAxis(int nAxis, unsigned char ucLevel, unsigned char ucFine);
    void ShowColumn(int nAxis, int i, int nLevel, int nFine, bool bEmit);
    void SetGridPos(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt);
    void UpdateSlidersValues(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt,
                             bool bFromPad);
    void SetSub(int nAxis, int iRow, unsigned char ucLevel, unsigned char ucMLevel, bool bEmit);
    void OnValueChanged(int nAxis, int value);
    void OnFineValueChanged(int nAxis, int value);
    void OnOffsetChanged(int nAxis, int value);
    void ChannelChanged(int iChan, int iSubChan, unsigned char ucLevel, unsigned char ucMLevel, int nOffset,
                        int iRef, bool bFine);
    void PosChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt,
                    int nPanOffset, int nTiltOffset, int iRef);
    void TriggerOut(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void TriggerOut(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt);
    void EchoFour();
    int EditMode() const;

    // Modes and triggers (PanTiltPresetModes.cpp).
    void SetAxisChanMode(int nAxis, int iRow, int eMode, bool bForce);
    void HoldColumn(int nAxis, int i);
    void OnAxisModeChanged(int nAxis, bool bActiv);
    void OnAxisTriggerPressed(int nAxis);
    void EditAxisTrigger(int nAxis, bool bFine);
    void UpdateAxisTrigger(int nAxis);
    template <class T>
    int ColumnOf(const QList<T*>& list, QObject* pSender) const;

    SAxis m_axis[2];
    bool bFinePrecision = false;
    int iOffsetRef = 0;
    int nSlidersWidth = 0;
    int m_nPrecisionIcon = 49;
    QAction* pPrecisionAct = nullptr;
    QAction* pOffsetAct = nullptr;
    QAction* pTool16BitAct = nullptr;  // the tool bar's 16-bit toggle; the menu has its own
    QToolBar* pToolBar = nullptr;
    CPosPreset* pCommonPos = nullptr;
    CPosPreset* pFixturesPos = nullptr;
    CPanTiltGridCtrl* pGrid = nullptr;
    CPanTiltOffsetWnd* pOffsetWnd = nullptr;
    CPresetModeCtrl* pPanTiltMode = nullptr;
    CToolBarDragDrop* pDragHandle = nullptr;
};

template <class T>
int CPanTiltPresetCtrl::ColumnOf(const QList<T*>& list, QObject* pSender) const
{
    const int i = list.indexOf(static_cast<T*>(pSender));
    return i < 0 ? 0 : i;
}

#endif
