#ifndef PRESETCTRL_H
#define PRESETCTRL_H

#include <QWidget>

#include "fixtures/OBTypes.h"
#include "widgets/PresetMenus.h"

class CFixtureProfile;
class COBChannel;
class COBTrigger;
class CSelPresetsWnd;
class CSliderTriggerCtrl;
class QAction;
class QActionGroup;
class QMenu;
struct CPresetConfig;

// What every control of the presets panel shares: its id in the panel, its presentation
// (display type and size, kept in the show's presentation record so that the next
// selection shows it alike), the options menu, minimising into the panel's strip,
// reordering by drag and drop, and the editing and echo of its triggers. A bare control
// is the spacer that fills the lower half of a column.
class CPresetCtrl : public QWidget
{
    Q_OBJECT
public:
    // Control ids: 0 and above channel controls, -2000 to -1 colour controls, -4000 to
    // -2001 pan/tilt controls, below -4000 spacers.
    enum { COLOR_CTRL_MIN = -2000, PANTILT_CTRL_MIN = -4000 };
    enum eDisplayType { DISPLAY_CURSOR = 0, DISPLAY_PRESET = 1, DISPLAY_DEFAULT = 2 };
    enum eDisplaySize { SIZE_BIG = 0, SIZE_NORMAL = 1 };
    enum { BIG_HEIGHT = 328, NORMAL_HEIGHT = 164 };

    CPresetCtrl(int nId, CFixtureProfile* pProfile, obChannelType eType, int nIndex, bool b16Bit, bool bMaster,
                CSelPresetsWnd* pPanel);

    // The `resize(int)` signal would hide the widget's own.
    using QWidget::resize;

    int GetId() const { return m_nId; }
    bool IsSpacer() const { return m_nId < PANTILT_CTRL_MIN; }
    bool IsChannelCtrl() const { return m_nId >= 0; }
    bool IsColorCtrl() const { return m_nId < 0 && m_nId >= COLOR_CTRL_MIN; }
    eDisplayType GetDisplayType() const { return m_eDisplayType; }
    eDisplaySize GetDisplaySize() const { return m_eDisplaySize; }
    bool IsMinimized() const { return m_bMinimized; }
    bool Is16BitShown() const { return m_b16BitShown; }
    QString GetTitle() const { return m_strTitle; }
    COBChannel* GetChannel() const { return m_pChannel; }
    CFixtureProfile* GetProfile() const { return m_pProfile; }
    obChannelType GetChannelType() const { return m_eChannelType; }
    int GetChannelIndex() const { return m_nIndex; }
    CPresetConfig* GetConfig() const { return m_pConfig; }
    QAction* GetMinimizeAction() const { return m_pMinimizeAct; }
    QMenu* GetMenu() const { return m_pMenu; }
    QAction* Get16BitAction() const { return m_p16BitAct; }
    QAction* GetCursorAction() const { return m_pCursorAct; }
    QAction* GetPresetAction() const { return m_pPresetAct; }
    QAction* GetDefaultAction() const { return m_pDefaultAct; }
    QAction* GetBigAction() const { return m_pBigAct; }
    QAction* GetMergeAction() const { return m_pMergeAct; }

    virtual void CreatePresetCtrlActions();
    virtual void UpdatePresetCtrlTypeActions();
    void UpdatePresetCtrlSizeActions();
    virtual void Show16Bit();
    virtual void UpdateLanguage();
    virtual void UpdateSize(bool bNeighbour);
    virtual void SetDisplayType(eDisplayType eType);
    virtual void SetDisplaySize(eDisplaySize eSize, bool bUpdateActions);
    void UpdateDisplayCommonAct();
    // The panel's column: this control and its neighbour take the larger of their widths.
    void SetPresetCtrlSize(int nWidth, int nHeight, bool bNeighbour);

    // Back from the strip of minimised controls, in its size of before.
    void Maximize();
    // Put in the strip by the panel, as its stored position says.
    void SetMinimized()
    {
        hide();
        m_bMinimized = true;
    }

    // Opens the trigger dialog on the (fine) trigger of `eType` at this control's index,
    // making the record first; true when the user accepted.
    bool EditTrigger(obChannelType eType, bool bFine);
    // Echoes a level through the (fine) trigger's feedback, when the record exists.
    void TriggerOut(obChannelType eType, bool bFine, int nValue, int nMin, int nMax);
    // The show's (fine) trigger record of `eType` at this control's index; null when the
    // show has none there or the type is outside the trigger lists.
    COBTrigger* GetPresetTrigger(obChannelType eType, bool bFine) const;

    static const char* const kDragFormat;  // "ob-presetwnd"

    // Runs the MSB/LSB menu of a 16-bit trigger button at a screen position; tests replace it.
    MenuRunner menuRunner = ExecMenuRunner();

signals:
    void mergeChannels(obChannelType eType, bool bMerge);
    void dropPreset(int nTypeSrc, int nTypeDest);
    void minimize(int nType);
    void resize(int nType);

public slots:
    void OnShow16Bit();
    void OnDisplayCursor();
    void OnDisplayPreset();
    void OnDisplayDefault();
    void OnDisplaySize();
    void OnDisplayCommon();
    void OnMinimize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Builds the options menu; `pExtra`, when given, goes between Big and the merge entry.
    void BuildPresetCtrlActions(QAction* pExtra);
    bool ConfigAllowed() const;
    // A display command of the menu: applied when the lock allows, else the ticks go back.
    void ApplyDisplayType(eDisplayType eType);
    void SetDropHover(bool bHover);
    // The marks of a trigger button follow the inputs bound to the (fine) records of `eType`.
    void ShowTriggerMarks(CSliderTriggerCtrl* pButton, obChannelType eType) const;
    // `EditTrigger`, and when the user accepted: the show's preset triggers rebuilt and the
    // main window told the triggers changed.
    bool EditPresetTrigger(obChannelType eType, bool bFine);

    QAction* m_pMinimizeAct = nullptr;
    QAction* m_p16BitAct = nullptr;
    QAction* m_pCursorAct = nullptr;
    QAction* m_pPresetAct = nullptr;
    QAction* m_pDefaultAct = nullptr;
    QAction* m_pBigAct = nullptr;
    QAction* m_pMergeAct = nullptr;
    QActionGroup* m_pDisplayGroup = nullptr;
    QMenu* m_pMenu = nullptr;
    bool m_b16BitShown = false;
    bool m_bMinimized = false;
    bool m_bUpdating = false;  // the control moves its own widgets: their signals are not the user's
    CFixtureProfile* m_pProfile;
    CSelPresetsWnd* m_pPanel;
    int m_nId;
    obChannelType m_eChannelType;
    int m_nIndex;
    bool m_b16Bit;
    bool m_bMaster;
    bool m_bDropHover = false;
    QString m_strTitle;
    eDisplayType m_eDisplayType;
    eDisplaySize m_eDisplaySize;
    COBChannel* m_pChannel = nullptr;
    CPresetConfig* m_pConfig = nullptr;
};

#endif
