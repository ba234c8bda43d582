#ifndef PAGEWND_H
#define PAGEWND_H

#include <QAction>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <functional>
#include <vector>

#include "frame/WindowLink.h"
#include "pages/DigitStrip.h"
#include "playback/ButtonGrid.h"
#include "show/ShowWindows.h"

class CEffectScene;
class CPage;
class CPresetEffect;
class CScene;
class CShow;
class CTriggerButton;
class COBTrigger;
class COffsetSceneDlg;
class ILiveOptWnd;
class QDialog;
class QDrag;
class QMenu;

// The page grid: one page's scene and trigger buttons, or (effect mode) the show's effect
// scenes, on cells of 140 x 60 pixels. Positions and sizes live in the buttons themselves;
// the grid turns them into rectangles, places unplaced buttons, keeps its marks of what
// plays in step with the engine's callbacks and fires the trigger buttons. It never plays
// anything itself: it asks the page or the show.
//
// Sources: PageWnd.cpp (modes, selection), PageWndLayout.cpp (rectangles, placement, hit
// tests), PageWndPlay.cpp (starting, stopping, trigger buttons, sliders), PageWndDraw.cpp,
// PageWndRepaint.cpp and PageWndButtons.cpp (drawing), PageWndMenus.cpp (context menus), PageWndMenuSlots.cpp,
// PageWndSceneCopies.cpp and PageWndConvert.cpp (the menus' commands).
class CPageWnd : public QWidget, public IPageWnd, public ISceneHolder
{
    Q_OBJECT

public:
    enum { CELL_WIDTH = 140, CELL_HEIGHT = 60, START_STOP_MS = 1000 };

    CPageWnd(CShow& show, QWidget* parent);
    ~CPageWnd() override;

    // Modes.
    void SetCurPage(CPage* page);
    void SetEffectMode();
    // IPageWnd: the page reloads its buttons after one was removed.
    void Update() override;
    // Whether the Add Trigger command applies (a page is shown, not the effects).
    bool CanAddTrigger() const { return !bEffectMode; }
    // The grid shows that page's buttons (not the effects): its marks must follow the page.
    bool ShowsPage(const CPage* page) const { return !bEffectMode && pPage == page; }

    // Layout.
    void UpdateRects();
    void UpdateSelection(bool bRedraw) override;
    int GetNbButPerRow() const;
    CScene* GetCurScene() const override;
    bool IsEffectMode() const override { return bEffectMode; }
    CTriggerButton* GetCurTrigger() const;
    // -1 free, -2 half covering a button, else the index of the button covered exactly
    // (`bScene` then tells its kind). The dragged button (`iDragged` of kind `bScene`) never counts.
    int FindItem(int iDragged, const QRect& rect, bool& bScene) const;
    QRect TargetSquare(const QPoint& point) const;
    void GetTimeRect(const QRect& nameRect, QRect& timeRect) const;
    void GetFadingRects(CScene* scene, QRect& base, QRect& fadeIn, QRect& fadeOut) const;
    void EnsureVisible(bool bScene);
    void SetSceneButtonSize(int size);
    void SetTriggerButtonSize(int size);
    void UpdateLanguage() {}

    // Playing.
    void StartPlayingScene(int iScene);
    void StopPlayingScene(int iScene);
    // IPageWnd: the engine started or stopped a scene.
    void StartPlayingScene(CPage* page, CScene* scene) override;
    void StopPlayingScene(CPage* page, CScene* scene) override;
    void TriggerButton(int iTrigger, bool bOn);
    void ReleaseAll(CTriggerButton* button);
    void UpdateOnOffTriggers(CScene* scene);
    void SetPresetEffectSliderValue(CEffectScene* effectScene, int iValue);
    void UpdatePresetSliderValue(int iEffect, int x);
    // Start/stop firings whose second is not over yet.
    int PendingStartStop() const { return m_firings.size(); }

    // Drawing. The whole grid is rendered into pBackground after a layout or a change of
    // look; a button that changes its state alone is drawn again into it (RedrawScene,
    // RedrawTrigger). A repaint copies that picture and draws over it what moves from tick
    // to tick; Tick marks for repaint only the running times, fade marks and sliders that
    // changed since they were last painted (TickRects: the rectangles of the last tick).
    void UpdateBackground() override;
    void RedrawScene(int i);
    void RedrawTrigger(int k);
    void Tick();
    const std::vector<QRect>& TickRects() const { return m_tickRects; }
    // Paints the parts of the widget in `rects` (a repaint's region), the background and
    // what lies over it.
    void PaintRects(QPainter* painter, const QRect* rects, int count);
    void DrawButton(QPainter* painter, const QRect& rect, int piece, int size) const;
    void DrawScene(QPainter* painter, int i, bool bPlaying);
    void DrawEffect(QPainter* painter, int i, bool bPlaying);
    void DrawTriggerButton(QPainter* painter, int i, bool bActive);
    void DrawPresetEffect(QPainter* painter, CPresetEffect* effect, int i, bool bPlaying);
    // The binding's marks from `rect` on, as many as end left of `right`.
    void DrawTriggers(QPainter* painter, const COBTrigger& trigger, QRect& rect, int right) const;
    void DrawCurTime(QPainter* painter, int i);
    // true: the rectangle that takes clicks and holds the track; false: the knob's span.
    QRect GetPresetEffectSliderRect(int i, bool bTrack) const;

    // Members, as the other parts of the pages name them.
    int iCurScene = -1;
    int iCurTrigger = -1;
    bool bDragging = false;
    // A drag that this grid started is running: only its drops move buttons.
    bool bOwnDrag = false;
    bool bSliderDrag = false;
    QList<QAction*> listSceneSizeActions;
    QList<QAction*> listTriggerSizeActions;
    QFont fontButton;
    QPixmap* pBackground = nullptr;
    int eDragSize = 0;
    QRect rectDrop;
    QList<QRect> listSceneRects;
    QList<QRect> listNameRects;
    QList<QRect> listBottomRects;
    QList<QRect> listLiveOptRects;
    QList<QRect> listTriggerRects;
    COffsetSceneDlg* pOffsetSceneDlg = nullptr;
    bool bEffectMode = true;
    CPage* pPage = nullptr;
    ILiveOptWnd* pLiveOptWnd = nullptr;
    QList<int> listPlaying;

    // What the press reaches beyond the grid. The context menus (scene or effect i, trigger
    // button k, the empty effects grid) open at a screen position: the grid's own menus
    // below unless replaced; unset, a right press does nothing. The live options window is
    // made by `liveOptFactory` the first time its corner square is pressed (the grid does
    // not own it). `dragStarter` runs a drag the grid built
    // (QDrag::exec has its own event loop, so tests put a recorder here).
    std::function<void(int iScene, const QPoint& screenPos)> sceneMenu;
    std::function<void(int iTrigger, const QPoint& screenPos)> triggerMenu;
    std::function<void(const QPoint& screenPos)> effectsMenu;
    std::function<ILiveOptWnd*(CScene* scene, QWidget* parent)> liveOptFactory;
    std::function<void(QDrag* drag)> dragStarter;

    // Context menus and their commands (PageWndMenus.cpp and the files it names). The menu
    // seams above run these unless a test replaced them.
    void ShowSceneMenu(int iScene, const QPoint& pos);
    void ShowTriggerMenu(int iTrigger, const QPoint& pos);
    void ShowEffectsMenu(const QPoint& pos);
    // Of scene `iCurScene` (eReleaseMode 0..4; ePriority 0 HTP, 1 LTP); the project changes.
    void SetSceneReleaseMode(int eReleaseMode);
    void SetScenePriority(int ePriority);
    // A new unplaced scene on page `iPage` copied from a playing effect (its live options
    // kept, preset-effect steps dropped), with the live levels over its steps when asked.
    CScene* ConvertEffectToScene(CEffectScene* effect, int iPage, bool bLiveLevels);
    // ISceneHolder: the open offset dialog never keeps a scene that is gone.
    void UpdateScene(CScene* old, CScene* replacement) override;
    void UpdateScenePage(CScene* scene, CPage* page) override;
    void RemoveScene(CScene* scene) override;
    // The release-list dialog of scene `scene` on `page`, window-modal over `parent`: its
    // checks edit the scene's release list at once; true when it ended with OK. Unset, the
    // "Release List" entry does nothing.
    std::function<bool(CPage* page, CScene* scene, QWidget* parent)> releaseListDlg;

signals:
    void editScene(int iScene);
    void editEffect(int iEffect);
    void editTrigger(int iTrigger);
    // The Add Trigger command applies or not (page shown, or the effects).
    void addTriggerEnabled(bool bEnabled);

public slots:
    void OnSceneButtonSize();
    void OnTriggerButtonSize();
    void SortEffects();
    // Ends the start/stop firings whose second is over (by the program clock).
    void StopTriggerButton();

    // The menus' commands; the page and line entries read the index from the action's data.
    void OnEditScene();
    void OnRemoveScene();
    void OnDefaultSpeed();
    void OnDefaultDimmer();
    void OnPriorityLTP();
    void OnPriorityHTP();
    void OnDuplicateEffect();
    void OnApplySelectedEffect();
    void OnConvEffectToScene();
    void OnDuplicateScene();
    void OnOffsetScene();
    void OnOffsetSceneOk();
    void OnOffsetSceneCancel();
    void OnSceneAlwaysTrigger();
    void OnDiplaySceneInfos();
    void OnSceneReleaseNone();
    void OnSceneReleaseChan();
    void OnSceneReleaseAuto();
    void OnSceneReleaseAll();
    void OnSceneReleaseList();
    void OnSceneBeatSteps();
    void OnSceneBeatFadeHold();
    void OnSceneBeatLoops();
    void OnSceneBeatRestart();
    void OnSceneBeatOnOff();
    void OnMoveSceneToPage();
    void OnAddSceneToFadeOut();
    void OnAddSceneToFadeIn();
    void OnAddSceneToLine();
    void OnEditTrigger();
    void OnRemoveTrigger();
    void OnTriggerAlwaysTrigger();
    void OnDiplayTriggersInfos();
    void OnTriggerModeStartStop();
    void OnTriggerModeOnOff();
    void OnTriggerModeAutoRelease();

    // A time as the buttons show it: minutes, seconds and hundredths, "%.2d:%.2d:%.2d".
    static QString FormatTime(int ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A resize renders the picture again; the buttons keep their cells.
    void resizeEvent(QResizeEvent* event) override;
    // The mouse (PageWndMouse.cpp): a preset slider follows the mouse while it is held; the
    // release lets go of auto-release scenes and trigger buttons.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Buttons dragged to other cells (PageWndDrop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // One firing of a start/stop button: the page it was fired on (a page may go within
    // the second), the button and when its second ends on the program clock.
    struct SFiring {
        QPointer<CPage> page;
        CTriggerButton* button;
        qint64 dueMs;
    };

    // The dragged button of a drag this grid started: its index, and whether it is a scene
    // or effect button (else a trigger button). -1 for any other drag: one from another
    // widget or program, or with a format of its own, indexes nothing here.
    // The press on scene (effect) button i, or on trigger button k (PageWndPress.cpp).
    void PressScene(QMouseEvent* event, int i, const QPoint& p);
    void PressTrigger(QMouseEvent* event, int k, const QPoint& p);
    void OpenLiveOptions(CScene* scene, const QPoint& p);
    // Starts the drag of the pressed button (rect) with `format`, its button size and the
    // hot spot at the press.
    void StartDrag(const QString& format, const QRect& rect, int size, const QPoint& p);

    int DraggedIndex(const QDropEvent* event, bool& bScene) const;
    // The spot where the dragged button would land at `pos`: its cell's top-left corner
    // with the button's size; null outside the grid's cells.
    QRect DropRect(const QPoint& pos, int iDragged, bool bScene) const;

    // Draws trigger button k after `button` (button k) switched on.
    void RedrawButtons(const CTriggerButton* button, int k);
    // Arms the timer for the oldest firing left.
    void ArmStartStopTimer();
    // The scene or effect scene of button i, null outside the list.
    CScene* SceneAt(int i) const;
    int SceneCount() const;

    // The menus' helpers: the index in the data of the action that sent the signal (-1
    // without one); the scene's beat mode n, or none when it is n already; a scene into a
    // crossfade list.
    int SenderData() const;
    void SetSceneBeatMode(int mode);
    void SetTriggerButtonMode(int mode);
    // Runs one of the menus' dialogs window-modal; true when it ended with OK.
    static bool RunDialog(QDialog& dlg);
    void AddSceneToFadeList(bool bFadeIn);
    void AddSizeMenu(QMenu* menu, QList<QAction*>& actions, int size, void (CPageWnd::*slot)());
    // The scene `iCurScene` of the page shown (null in effect mode or outside the list).
    CScene* CurPageScene() const;

    // The running time a playing scene shows, in hundredths of a second.
    static int ShownTime(const CScene* scene);
    // The parts of playing scene i's button that its running time and its fade marks take.
    QRect TimeArea(int i) const;
    QRect FadeMarksArea(int i) const;
    // The knob's part of effect i's slider.
    QRect KnobArea(int i) const;
    // Draws one button again by `draw` over the backdrop in its rectangle `r` of the cached
    // picture; false when there is no picture of the current size.
    bool RedrawButton(const QRect& r, const std::function<void(QPainter*)>& draw);
    // Sizes the last-painted tables to the buttons of the layout, nothing painted yet.
    void ForgetPainted();

    CShow& m_show;
    // The background colour, page picture and empty cells under the buttons; none kept (a
    // null pixmap) where the colour alone lies under them.
    QPixmap m_backdrop;
    QColor m_backdropColor;
    CDigitStrip m_digits;
    // What the last paint showed of each button: scene i's running time (ShownTime), effect
    // i's slider value; -1 when it is not painted since the last rendering.
    QVector<int> m_paintedTimes;
    QVector<int> m_paintedSliders;
    std::vector<QRect> m_tickRects;
    CWindowLink<IPageWnd> m_pageWndLink;
    CWindowLink<ISceneHolder> m_sceneHolderLink;
    QList<SFiring> m_firings;
    class QTimer* m_pStartStopTimer = nullptr;
};

#endif
