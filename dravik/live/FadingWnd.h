#ifndef FADINGWND_H
#define FADINGWND_H

#include <QList>
#include <QWidget>

#include "frame/WindowLink.h"
#include "live/FadeSide.h"
#include "mainwindow/InputTargets.h"
#include "show/ShowWindows.h"

class CDravikIniFile;
class CFadingButtonsWnd;
class CFadingSceneList;
class CHWideSlider;
class COBTrigger;
class CPage;
class CScene;
class CShow;
class CTimeWidget;
class QAction;
class QLabel;
class QToolBar;
class QToolButton;

// The crossfade window: the fade-out list on the left, the fade-in list on the right, and
// between them the crossfader, the play bar and the fading buttons' area. One crossfade
// runs at a time: the checked fade-out scenes that play fade out and the checked fade-in
// scenes that do not play fade in, each with its own delay, fade time and type. The
// playback carries the fades out tick by tick; the window follows the display scene (the
// one taking longest) on the crossfader and the time display, and the crossfader, Pause,
// End and Stop steer the scenes' own counts.
class CFadingWnd : public QWidget, public IFadingWnd, public ITriggerTarget, public IFadingInput
{
    Q_OBJECT
public:
    CFadingWnd(CShow& show, CDravikIniFile& ini, QWidget* parent);

    // ---- IFadingWnd ----
    void StopFading(CScene* scene) override;
    void UpdateFadingTime(CScene* scene) override;
    void SetEditMode(bool edit) override;
    bool InFadeList(CScene* scene, bool fadeIn) const override;
    void DropScene(CPage* page, CScene* scene, bool fadeIn) override;
    void UpdateScene(CScene* old, CScene* replacement) override;
    void UpdateScenePage(CScene* scene, CPage* page) override;
    void RemoveScene(CScene* scene) override;

    // One input event of the main window's fan-out, on the play, stop and crossfader
    // bindings.
    void Trigger(const SInputEvent& in) override;

    // The Remove actions (also the Delete key's, by the list that was last selected).
    void DelOut() override;
    void DelIn() override;

    // After New, Open or an import.
    void UpdateShow();
    void UpdateLanguage();
    void UpdatePlayingScene(CScene* scene, bool playing);
    void UpdateSceneName(CScene* scene);
    bool IsFading() const { return m_fading; }
    bool IsPaused() const { return m_paused; }

    // While idle: chooses the scenes and starts the crossfade.
    void Play();
    void Stop();
    void End();
    // Pause and the Pause button's check both follow.
    void PausePlaying();
    // Picks the crossfade's scenes from the checked ones, in show order.
    void GetSelectedScenes();
    // True when a crossfade started.
    bool StartFading();
    // Back to idle.
    void StopPlaying();
    // Repaints the page grid shown with its buttons' states.
    void UpdateButtons();

    CFadingSceneList* OutList() const { return m_lists[0]; }
    CFadingSceneList* InList() const { return m_lists[1]; }
    CHWideSlider* Crossfader() const { return m_slider; }
    CTimeWidget* TimeDisplay() const { return m_time; }
    QToolButton* PlayStopButton() const { return m_playStop; }
    QToolButton* PauseButton() const { return m_pause; }
    QToolButton* EndButton() const { return m_end; }
    QToolButton* AddButton() const { return m_add; }
    QToolButton* InvertButton() const { return m_invert; }
    CFadingButtonsWnd* ButtonsWnd() const { return m_buttonsWnd; }
    QAction* CheckAction(int side) const { return m_actCheck[side]; }
    QAction* RemoveAction(int side) const { return m_actRemove[side]; }
    QAction* TimeAction(int side) const { return m_actTime[side]; }
    QAction* ImportAction(int side) const { return m_actImport[side]; }
    const QList<CScene*>& SelectedScenes(int side) const { return m_selected[side]; }
    CScene* DisplayScene() const { return m_display; }
    const QList<CScene*>& FadeOutScenes() const { return m_outScenes; }
    const QList<CScene*>& FadeInScenes() const { return m_inScenes; }

public slots:
    void PlayStop();
    void Pause();
    void OnSliderPressed();
    void OnSliderMoved(int value);
    void OnSliderReleased();
    void OnSceneOutChecked(int iScene, bool bChecked);
    void OnSceneInChecked(int iScene, bool bChecked);
    void AddFadingButton();
    // A fading button clicked: its selection recalled (and played) or cleared.
    void OnFadingButtonSel(int iBut, bool bPlay);
    void CheckOut();
    void CheckIn();
    void TimeOut();
    void TimeIn();
    void ImportScenesOut();
    void ImportScenesIn();
    void Invert();
    void OnTimeDelayOutChanged(const QTime& time);
    void OnTimeFadeOutChanged(const QTime& time);
    void OnTimeDelayInChanged(const QTime& time);
    void OnTimeFadeInChanged(const QTime& time);
    void OnComboFadeOutChanged(int index);
    void OnComboFadeInChanged(int index);
    void OnSelOutChanged();
    void OnSelInChanged();

private:
    QToolBar* CreateListBar(int side);
    QToolButton* NewButton(void (CFadingWnd::*slot)());
    void SetPlayIcon();
    void SetFadingScenesPause(bool pause);
    // The display scene's side and its delay plus fade time.
    SFadeSide DisplaySide() const;
    int DisplayTotal() const;
    // The crossfade's own scenes, dropped or replaced.
    void ForgetScene(CScene* scene);
    void OnSceneChecked(int side, int iScene, bool bChecked);
    // Either list holds the scene: it is rebuilt.
    void RebuildHolding(const CScene* scene);
    // The list actions of one side.
    void ConnectList(int side);
    void CheckSide(int side);
    void DelSide(int side);
    void TimeSide(int side);
    void ImportSide(int side);
    void OnSelChanged(int side);
    // The current row's scene gets an edited value.
    CScene* CurrentScene(int side) const;
    // The fading buttons' part of an input event.
    void TriggerButtons(const SInputEvent& in);

    CShow& m_show;
    CDravikIniFile& m_ini;
    bool m_fading = false;
    bool m_paused = false;
    bool m_held = false;
    CScene* m_display = nullptr;
    CScene* m_longestOut = nullptr;
    CScene* m_longestIn = nullptr;
    QList<CScene*> m_selected[2];
    QList<CScene*> m_outScenes;
    QList<CPage*> m_outPages;
    QList<CScene*> m_inScenes;
    QList<CPage*> m_inPages;

    CFadingSceneList* m_lists[2];
    QToolBar* m_listBars[2];
    QLabel* m_listLabels[2];
    QAction* m_actCheck[2];
    QAction* m_actRemove[2];
    QAction* m_actTime[2];
    QAction* m_actImport[2];
    CHWideSlider* m_slider;
    QToolBar* m_playBar;
    QToolButton* m_playStop;
    QToolButton* m_pause;
    QToolButton* m_end;
    CTimeWidget* m_time;
    QToolButton* m_add;
    QToolButton* m_invert;
    CFadingButtonsWnd* m_buttonsWnd;
    CWindowLink<IFadingWnd> m_link;
};

#endif
