#ifndef EFFECTSWND_H
#define EFFECTSWND_H

#include <QList>

#include "effects/EffectType.h"
#include "frame/WindowLink.h"
#include "pages/PageEditors.h"
#include "playback/EffectScene.h"
#include "show/ShowWindows.h"

class CEffect;
class CEffectGenerator;
class CEffectWnd;
class CMatrix;
class CMSMsTimeEdit;
class CTimeWidget;
class IPanTiltEffectWnd;
class QAction;
class QComboBox;
class QPushButton;
class QScrollArea;
class QToolBar;

// The frame around the editor of one effect: the editor window of the effect's type in a
// scroll area, the tool bar with the actions only some types use, the colour channel
// choice, the effect's length and loop time, and OK, Apply selected, Apply all and Cancel.
// The editor edits a copy held by the show's effect generator; applying hands that copy to
// the show, which builds it into the scene. A window lives for one effect edit.
//
// Sources: EffectsWnd.cpp (building, opening, selection, channel list, edit channels,
// tick), EffectsWndApply.cpp (applying, closing, default effects), EffectsWndActions.cpp
// (the tool-bar actions and DMX On/Off).
class CEffectsWnd : public CEffectsWndBase, public IEffectsWnd
{
    Q_OBJECT

public:
    CEffectsWnd(CEffectGenerator* generator, QWidget* parent);
    ~CEffectsWnd() override;

    // CEffectsWndBase
    void SetEffect(CScene* scene, eEffect type, bool bEdit) override;
    bool IsEdit() const override { return m_bEdit; }
    void OnParams() override;
    void UpdateSelection(CEffect* effect) override;
    void UpdateLanguage() override;
    void OnTimer(int ms) override;
    // IEffectsWnd
    void UpdateEditChannels(bool bPresets) override;
    void SetEffectColorPicker(IEffectColorPicker* picker, const COBColor& color, bool force) override;

    void UpdateEnableDmx();
    void UpdateButtons();
    void UpdateChannelList(CEffect* effect);
    void DisplayColorPicker();
    void ApplyEffect(int mode);
    // The type's default effect becomes a copy of `effect` (no default for some types).
    void CopyEffect(CEffect* effect);
    void Release();

    // The DMX On/Off blink, one for every effects window of the program.
    static int s_blinkCount;
    static bool s_blinkState;

    CEffectGenerator* generator;
    CEffectWnd* effectWnd = nullptr;    // owned
    CMatrix* curMatrix = nullptr;
    CScene* scene = nullptr;
    eEffect effectType = EFFECT_NONE;
    bool sceneIsEffect = false;
    QList<CEffectLevels> staticLevelsBackup;
    QList<channelLevel> rawLevelsBackup;
    bool fillingChannels = false;
    int previewSpeed = 50;
    // The pictures shown by Play, Switch direction and DMX On/Off.
    int playPicture = 40;
    int switchDirectionPicture = 18;
    int enableDmxPicture = 50;

    QToolBar* toolBar;
    QComboBox* channelCombo;
    CTimeWidget* timeWidget;
    CMSMsTimeEdit* timeEdit;
    QAction* actCopyLive;
    QAction* actApplySel;
    QAction* actEnableDmx;
    QAction* actOpen;
    QAction* actOptions;
    QAction* actLoop;
    QAction* actSelect;
    QAction* actPlay;
    QAction* actRecord;
    QAction* actStop;
    QAction* actSwitchDirection;
    QAction* actDefault;
    QAction* actStart;
    QAction* actMove;
    QAction* actAdd;
    QAction* actRemove;
    QAction* actChannelCombo;
    QAction* actTimeWidget;
    QAction* actTimeEdit;
    QScrollArea* scrollArea;
    QPushButton* okBtn;
    QPushButton* applySelBtn;
    QPushButton* applyAllBtn;
    QPushButton* cancelBtn;

public slots:
    void OnChannelChanged(int index);
    void OnEffectLenChanged(int nLen);
    void OnTimeEffectChanged(int nTime);
    void CopyLive();
    void ApplySelected();
    void EnableDmx();
    void Open();
    void Options();
    void Loop();
    void Select();
    void Play();
    void Record();
    void Stop();
    void SwitchDirection();
    void DefaultMode();
    void StartMode();
    void MoveMode();
    void AddMode();
    void RemoveMode();
    void UpdateMediaActions(bool bEnable, bool bSelect);
    void UpdateVideoActions(bool bLoop, bool bSelect);
    void OnOk();
    void OnApplySelected();
    void OnApplyAll();
    void OnCancel();

private:
    void CreateActions();
    void CreateToolBar();
    QPushButton* CreateButton(int picture);
    // The actions of each type's group.
    void ShowActions(eEffect type, bool show);
    void ShowMatrixActions(bool show);
    void ShowPanTiltActions(bool show);
    // The point mode actions: only `checked` stays checked.
    void CheckPointMode(QAction* checked);
    // A point mode of the pan/tilt editor, with its action checked alone.
    void PointMode(void (IPanTiltEffectWnd::*mode)(), QAction* action);
    void SetPlayPicture(int picture);
    void SetEnableDmxPicture(int picture);
    // After Play or Stop of a media or video editor: Play's picture and Open and Stop.
    void UpdatePlayerActions();
    // The compute-pending flag the generator takes before applying: a pan/tilt edit made
    // while its preview was stopped is not computed yet.
    void SetComputePending();
    // The effect scene's static levels as they were when the window opened, when they
    // differ now.
    void RestoreStaticLevels();
    CEffectScene* EffectScene() const;
    bool SameLevels(const QList<CEffectLevels>& levels) const;

    bool m_bEdit = false;
    CWindowLink<IEffectsWnd> m_effectsWndLink;
};

#endif
