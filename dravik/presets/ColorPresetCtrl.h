#ifndef COLORPRESETCTRL_H
#define COLORPRESETCTRL_H

#include <QColor>

#include "frame/OB16BitColor.h"
#include "frame/OBColorConv.h"
#include "presets/PresetCtrl.h"
#include "widgets/ColorCircleCtrl.h"
#include "widgets/ColorPickerControl.h"

class CColorPresetPicker;
class CDrvSlider;
class CMenuBar;
class CPresetModeCtrl;
class CSliderTriggerCtrl;
class CToolBarDragDrop;
class IEffectColorPicker;
class QActionGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QToolBar;
class QToolButton;

// The control that colours the selected fixtures: a slider per component (RGB and white,
// CMY or HSV) with fine sliders, trigger and mode buttons, a wheel, static and saved colours
// and, on the plan's matrices, the paint tools. Every change leaves as a signal that the
// panel turns into levels, and is echoed through the components' triggers. Without a panel
// it is the effect editors' colour picker.
class CColorPresetCtrl : public CPresetCtrl, public IColorWheelOwner, public IColorPickerControl
{
    Q_OBJECT
public:
    // Component indexes: red (cyan, hue), green (magenta, saturation), blue (yellow, value),
    // white; -1 in `modeChanged` is the whole colour.
    enum { RED = 0, GREEN = 1, BLUE = 2, WHITE = 3, NB_COMPONENTS = 4, NB_STATIC = 8, NB_SAVED = 6 };

    CColorPresetCtrl(CFixtureProfile* pProfile, obColorType eType, int nIndex, bool bWhite, bool b16Bit, bool bMaster,
                     CSelPresetsWnd* pPanel);
    ~CColorPresetCtrl() override;

    void Show16Bit() override;
    void UpdateLanguage() override;
    void UpdateSize(bool bNeighbour) override;
    void SetDisplayType(eDisplayType eType) override;
    void SetDisplaySize(eDisplaySize eSize, bool bUpdateActions) override;

    // The wheel's colour: the sliders follow silently, then the whole colour goes out (or,
    // with `bEchoOnly`, is only echoed).
    void SetColorValue(unsigned char r, unsigned char g, unsigned char b, unsigned char w, bool bEchoOnly) override;

    void SetRChanMode(int eMode, bool bForce) { SetComponentMode(RED, eMode, bForce); }
    void SetGChanMode(int eMode, bool bForce) { SetComponentMode(GREEN, eMode, bForce); }
    void SetBChanMode(int eMode, bool bForce) { SetComponentMode(BLUE, eMode, bForce); }
    void SetWChanMode(int eMode, bool bForce) { SetComponentMode(WHITE, eMode, bForce); }
    void SetChanMode(int eR, int eG, int eB, int eW, bool bForce);
    void UpdateTrichroChanMode(bool bForce);
    void SetChannelEffectMode(obChannelType eType);
    void UpdateTriggers();

    // The panel's live-trigger entry points.
    void SetMsbChannelValue(int iChan, unsigned char ucLevel, bool bEmit);
    void SetLsbChannelValue(int iChan, unsigned char ucLevel, bool bEmit);

    // Paint tools.
    void SelectPaintTool(ePaintToolType eTool) override;
    void ResetPaintTool();
    void UpdatePaintToolSelection();
    ePaintToolType GetPaintTool() const override { return m_ePaintTool; }
    ePaintToolType GetLastPaintTool() const override { return m_eLastPaintTool; }

    // The face an effect editor takes of this control; owned by the control.
    IEffectColorPicker* GetPickerFace() const;

    obColorType GetColorType() const override { return m_eColorType; }
    bool HasWhite() const override { return m_bWhite; }
    CColorCircleCtrl* GetWheel() const { return m_pWheel; }
    CColorCircleCtrl* GetColorWheel() const override { return m_pWheel; }
    CDrvSlider* GetSlider(int i) const { return m_pSliders[i]; }
    CDrvSlider* GetFineSlider(int i) const { return m_pFineSliders[i]; }
    CSliderTriggerCtrl* GetTriggerButton(int i) const { return m_pTriggers[i]; }
    CPresetModeCtrl* GetModeButton(int i) const { return m_pModes[i]; }
    CPresetModeCtrl* GetColorModeButton() const { return m_pColorMode; }
    QCheckBox* GetWAutoCheck() const { return m_pWAuto; }
    unsigned char GetFineValue(int i) const { return m_ucFine[i]; }
    QAction* GetStaticAction(int i) const { return m_pStaticActs[i]; }
    QAction* GetSavedAction(int i) const { return m_pSavedActs[i]; }
    QAction* GetTool16BitAction() const { return m_pTool16BitAct; }
    QToolButton* GetToolButton(int eTool) const;  // 0 import, then the tools 1 to 6
    QGroupBox* GetToolBox() const { return m_pToolBox; }
    CMenuBar* GetTopBar() const { return m_pTopBar; }
    QToolBar* GetBottomBar() const { return m_pBottomBar; }
    int GetHoveredSaved() const { return m_iHoveredSaved; }
    CToolBarDragDrop* GetHandle() const { return m_pHandle; }
    // The saved colour's icon: lightened by its white on a control with white.
    QColor SavedIconColor(const COBColor& color) const;

signals:
    void wModeChanged(eWChanMode eMode);
    void modeChanged(int iChan, bool bActiv);
    void channelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel);
    void colorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG, unsigned char ucB,
                      unsigned char ucMB, unsigned char ucW, unsigned char ucMW);

public slots:
    void OnStaticColor();
    void OnDynamicColor();
    void OnDynamicColorHovered();
    void OnMenuBar();
    void OnSaveColor();
    void OnImport();
    void OnPenMode() { SelectPaintTool(PAINT_PEN); }
    void OnLineMode() { SelectPaintTool(PAINT_LINE); }
    void OnRectMode() { SelectPaintTool(PAINT_RECT); }
    void OnCircleMode() { SelectPaintTool(PAINT_CIRCLE); }
    void OnPickMode() { SelectPaintTool(PAINT_PICK); }
    void OnFillMode() { SelectPaintTool(PAINT_FILL); }
    void OnColorPicked();
    void OnRValueChanged(int value) { OnValueChanged(RED, value); }
    void OnGValueChanged(int value) { OnValueChanged(GREEN, value); }
    void OnBValueChanged(int value) { OnValueChanged(BLUE, value); }
    void OnWValueChanged(int value) { OnValueChanged(WHITE, value); }
    void OnMRValueChanged(int value) { OnFineValueChanged(RED, value); }
    void OnMGValueChanged(int value) { OnFineValueChanged(GREEN, value); }
    void OnMBValueChanged(int value) { OnFineValueChanged(BLUE, value); }
    void OnMWValueChanged(int value) { OnFineValueChanged(WHITE, value); }
    void OnCheckWChanAuto(int state);
    void OnRTriggerPressed() { OnTriggerPressed(RED); }
    void OnGTriggerPressed() { OnTriggerPressed(GREEN); }
    void OnBTriggerPressed() { OnTriggerPressed(BLUE); }
    void OnWTriggerPressed() { OnTriggerPressed(WHITE); }
    void EditRTrigger() { EditComponentTrigger(RED, false); }
    void EditMRTrigger() { EditComponentTrigger(RED, true); }
    void EditGTrigger() { EditComponentTrigger(GREEN, false); }
    void EditMGTrigger() { EditComponentTrigger(GREEN, true); }
    void EditBTrigger() { EditComponentTrigger(BLUE, false); }
    void EditMBTrigger() { EditComponentTrigger(BLUE, true); }
    void EditWTrigger() { EditComponentTrigger(WHITE, false); }
    void EditMWTrigger() { EditComponentTrigger(WHITE, true); }
    void OnRModeChanged(bool bActiv) { OnComponentModeChanged(RED, bActiv); }
    void OnGModeChanged(bool bActiv) { OnComponentModeChanged(GREEN, bActiv); }
    void OnBModeChanged(bool bActiv) { OnComponentModeChanged(BLUE, bActiv); }
    void OnWModeChanged(bool bActiv) { OnComponentModeChanged(WHITE, bActiv); }
    void OnTrichroModeChanged(bool bActiv);

private:
    // The white channel check box's words, broken into lines as wide as the wheel.
    void FitWhiteAutoText();
    using CPresetCtrl::TriggerOut;

    // Building and presentation (ColorPresetCtrl.cpp).
    void BuildSliders();
    void BuildLayout();
    int NbComponents() const { return m_bWhite ? NB_COMPONENTS : WHITE; }

    // Levels, modes and triggers (ColorPresetLevels.cpp).
    static obChannelType TypeOf(int i);
    void OnValueChanged(int i, int value);
    void OnFineValueChanged(int i, int value);
    // The wheel takes a slider's level of component `i` (CMY inverted, hue scaled).
    void SetWheelComponent(int i, int value);
    void SendColorMessage(int i, unsigned char ucLevel, unsigned char ucFine, bool bFine);
    void ChannelChanged(int i, unsigned char ucLevel, unsigned char ucFine, bool bFine);
    void ColorChanged(unsigned char r, unsigned char g, unsigned char b, unsigned char w);
    void TriggerOut(unsigned char r, unsigned char g, unsigned char b, unsigned char w);
    void TriggerOut(int i, unsigned char ucLevel, unsigned char ucFine);
    void EchoAll();
    bool ChangeMode(int i, int eMode, bool bForce);
    void UnlockIfChanged(int i, bool bChanged);
    void SetComponentMode(int i, int eMode, bool bForce);
    void OnComponentModeChanged(int i, bool bActiv);
    void OnTriggerPressed(int i);
    void EditComponentTrigger(int i, bool bFine);
    void LockWheel(int i, bool bLock);
    bool IsLocked(int i) const;
    int EditMode() const;

    // Quick colours and paint tools (ColorPresetTools.cpp).
    void CreateActions();
    void CreateToolBars();
    void CreateToolBox();
    void InitButton(QToolButton* pButton, const QIcon& icon, const QString& strTip);
    void UpdateSavedIcon(int i);
    // A paint tool is on: the slider and wheel changes colour the plan's tool instead.
    bool Painting() const { return m_ePaintTool != PAINT_NONE; }
    void UpdatePaintColor();

    QAction* m_pTool16BitAct = nullptr;
    QAction* m_pStaticActs[NB_STATIC] = {};
    QAction* m_pSavedActs[NB_SAVED] = {};
    QActionGroup* m_pSavedGroup = nullptr;
    QToolButton* m_pToolButtons[7] = {};  // import, pen, line, rectangle, circle, pick, fill
    CMenuBar* m_pTopBar = nullptr;
    QToolBar* m_pBottomBar = nullptr;
    QGroupBox* m_pToolBox = nullptr;
    CColorCircleCtrl* m_pWheel = nullptr;
    CDrvSlider* m_pSliders[NB_COMPONENTS] = {};
    CDrvSlider* m_pFineSliders[NB_COMPONENTS] = {};
    CSliderTriggerCtrl* m_pTriggers[NB_COMPONENTS] = {};
    CPresetModeCtrl* m_pModes[NB_COMPONENTS] = {};
    CPresetModeCtrl* m_pColorMode = nullptr;
    QCheckBox* m_pWAuto = nullptr;
    unsigned char m_ucFine[NB_COMPONENTS] = {0, 0, 0, 0};
    int m_iHoveredSaved = -1;
    QColor m_staticColors[NB_STATIC];
    ePaintToolType m_ePaintTool = PAINT_NONE;
    ePaintToolType m_eLastPaintTool = PAINT_NONE;
    obColorType m_eColorType;
    bool m_bWhite;
    CToolBarDragDrop* m_pHandle = nullptr;
    CColorPresetPicker* m_pFace = nullptr;
};

#endif
