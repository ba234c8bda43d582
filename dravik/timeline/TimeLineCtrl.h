#ifndef TIMELINECTRL_H
#define TIMELINECTRL_H

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <functional>

#include "frame/WindowLink.h"
#include "show/SceneTimeBlock.h"
#include "show/ShowWindows.h"
#include "show/TimeBlock.h"
#include "show/TimeLine.h"

class CMediaTimeBlock;
class CShow;
class CTimeMarker;
class CTimeScaleCtrl;
class ITimeLineHost;

// The block editor under the ruler: the tab's lines one under the other with their blocks
// placed by time. Blocks are selected, moved, stretched and snapped with the mouse, and
// scenes dragged from the page grid land on scene lines. The show reaches it as its
// time-line control (ITimeLineCtrl) while it exists.
class CTimeLineCtrl : public QWidget, public ITimeLineCtrl
{
    Q_OBJECT

public:
    enum { MEDIA_LINE_HEIGHT = 47, SCENE_LINE_HEIGHT = 32, RESIZE_AREA = 6, SNAP = 10 };

    CTimeLineCtrl(CShow& show, ITimeLineHost& host, CTimeScaleCtrl* ruler, QWidget* parent = nullptr);
    ~CTimeLineCtrl() override;

    // ITimeLineCtrl.
    void UpdateScene(CScene* old, CScene* replacement) override;
    void UpdateScenePage(CScene* scene, CPage* page) override;
    void RemoveScene(CScene* scene) override;
    void SetVolume(int volume) override;
    void AddRecordedScene(CPage* page, CScene* scene, bool on) override;
    int GetNbLines() const override { return lines.size(); }
    QString GetLineName(int line) const override;
    int GetLineType(int line) const override;
    void AddLine(int index) override;
    void DropScene(CPage* page, CScene* scene, int line, int time) override;

    // Block playback: while the time line plays, the scenes of the blocks under the play
    // time start and stop as a key bound to them would (without their own sound).
    void StartPlaying(int time);
    void StopPlaying();
    void Restart(bool all);
    void OnPlayTime(int t, bool bNoPause);
    // Recording: scene starts and stops made by hand become blocks at the cursor.
    void Record(bool on);
    // Markers added from here: at the mouse pointer when it lies over the editor (false
    // otherwise), or at a time.
    bool AddMarker();
    void AddMarker(int t);
    // The event list's removals: a block, or a block's end (it gets its natural length).
    void RemoveBlock(CTimeBlock* block);
    void RemoveBlockEnd(CTimeBlock* block);
    // Deletes the selected blocks (the event list drops their rows first).
    void RemoveSelected();

    // The block commands of the two menus. Each one that changes blocks asks the edition
    // lock first and does nothing when it is refused.
    void OnTimeStart();
    void OnTimeStop();
    void OnRemoveSelected();
    void OnCopy();
    void OnPaste();
    // Clipboard block `index` at `t` on `line`, when it came from a line of that kind.
    void PasteBlock(int t, int index, CTimeLine* line);
    void OnColorSelected();
    void OnDefaultColorSelected();
    // The scenes of the selected scene blocks take the skin's new-scene colour or one the
    // user picks.
    void ColorSelected(bool bDefault);
    void OnMediaDefaultSize();
    void OnMediaLoop();
    void OnMediaStereo();
    void OnMediaFilter();
    void OnUpdateMedia();
    void OnAddMarker();
    // The menus of a right press on a block and on free space.
    void ShowBlockMenu(CTimeBlock* block, const QPoint& globalPos);
    void ShowDefaultMenu(const QPoint& globalPos);
    int ClipboardSize() const { return m_clipboard.size(); }

    // The show's changes to scenes (beyond ISceneHolder): a new name, whether a block plays
    // a scene, the end of the DMX edit mode (the edited scene's length may have changed).
    void UpdateSceneName(CScene* scene);
    bool Contains(CScene* scene) const;
    void SetEditMode(bool edit);
    // The music and video lines' switches and the stored video window.
    void SetMusicSound(bool on);
    void SetVideoSound(bool on);
    void SetMusicWave(bool on);
    void SetVideoWave(bool on);
    void SetVideoVisible(bool bVisible, bool bInitPos);
    void OnVideoClosed();
    void OnSoundChanged();

    void Release();
    // Takes a tab's lines (owned from now on) and lays them out.
    void SetLines(const QList<CTimeLine*>& newLines);
    void UpdateShow();
    bool RemoveLine(int index);
    void DropLine(int from, int to);
    void UpdateRects();
    void UpdateBlocks(CTimeLine* line);
    void UpdateBackground();
    void ResetSelection();
    void ResetSelected(CTimeBlock* block);
    void UpdateLineBlocks(CTimeLine* line, bool redraw);
    void UpdateMarkers();
    // A block of the scene at `x` on `line` (x -1: at the cursor).
    void DropScene(CPage* page, CScene* scene, CTimeLine* line, int x);
    // The scene line under a point, the rectangle where a dropped scene would go.
    CTimeLine* TargetLine(const QPoint& p) const;
    QRect TargetSquare(const QPoint& p) const;
    CTimeLine* LineOf(const CTimeBlock* block) const;

    int GetBlockStartTimeMin(CTimeLine* line = nullptr, CTimeBlock* block = nullptr) const;
    int GetBlockStartTimeMax(CTimeBlock* block = nullptr) const;
    int GetBlockStopTimeMin(CTimeBlock* block = nullptr) const;
    int GetBlockStopTimeMax(CTimeLine* line = nullptr, CTimeBlock* block = nullptr) const;
    int GetBlockLenMax(CTimeLine* line = nullptr, CTimeBlock* block = nullptr) const;
    int GetAllBlocksMaxTime() const;

    bool IsBlockLocked() const { return blockLock; }
    void SetBlockLock(bool lock) { blockLock = lock; }
    QList<CTimeBlock*> SelectedBlocks() const;

    QList<CTimeLine*> lines;
    CMediaTimeLine* musicLine = nullptr;
    CMediaTimeLine* videoLine = nullptr;
    CTimeScaleCtrl* ruler;
    CTimeBlock* curBlock = nullptr;
    CTimeLine* curLine = nullptr;
    bool blockLock = false;
    bool moveMarker = true;             // blocks follow their markers

    // Right presses: the block menu and the default menu (ShowBlockMenu, ShowDefaultMenu).
    std::function<void(CTimeBlock* block, const QPoint& globalPos)> blockMenu;
    std::function<void(const QPoint& globalPos)> defaultMenu;
    // The window's pause at a pause marker and its adding of a line (with its header).
    std::function<void()> pauseAtMarker;
    std::function<void(int index)> addLineAtEnd;
    // The window's event list shows block titles in their scenes' colours.
    std::function<void()> refreshEvents;

signals:
    void undoPoint();
    void eventPoint(int nType, CTimeBlock* pBlock);
    void markerAdded();
    void selChanged(bool bSelected);
    void timeBlockChanged();
    void headerChanged();

public slots:
    void OnTimeChanged();
    void OnCurPosChanged(int time);
    void OnMarkerChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A copied block and the line it came from (null once that line is gone).
    struct SClip {
        CTimeBlock* block;
        CTimeLine* line;
        eLineType type;
    };

    struct SSelected {
        CTimeBlock* block;
        CTimeLine* line;
        int offset;                     // press x minus the x of the block's start
    };

    // The current block and its line when `block` is null.
    void OrCurrent(CTimeLine*& line, CTimeBlock*& block) const;
    template <typename F>
    void ForEachSceneBlock(F f)
    {
        for (CTimeLine* line : qAsConst(lines))
            if (!line->IsMedia())
                for (CTimeBlock* block : qAsConst(line->blocks))
                    f(static_cast<CSceneTimeBlock*>(block));
    }
    void MagnetBlock(const QPoint& p, int mode);
    // Another block of the scene plays at `t`.
    bool CoveredByOther(const CSceneTimeBlock* block, int t) const;
    void SetOffsets(int x);
    int SelectedIndex(const CTimeBlock* block) const;
    CTimeMarker* MarkerNear(int x) const;
    bool InLeftArea(const CTimeBlock* block, const QPoint& p) const;
    bool InRightArea(const CTimeBlock* block, const QPoint& p) const;
    void SetModified();
    // The edition lock of the time line.
    static bool EditAllowed();
    void ClearClipboard();
    // Scene blocks of the lines and of the clipboard.
    template <typename F>
    void ForEachHeldSceneBlock(F f)
    {
        ForEachSceneBlock(f);
        for (const SClip& clip : qAsConst(m_clipboard))
            if (clip.type == LINE_SCENE)
                f(static_cast<CSceneTimeBlock*>(clip.block));
    }
    // `f` on each held scene block of `scene`; whether there was one.
    template <typename F>
    bool ForEachBlockOf(CScene* scene, F f)
    {
        bool any = false;
        ForEachHeldSceneBlock([&](CSceneTimeBlock* block) {
            if (block->scene == scene) {
                f(block);
                any = true;
            }
        });
        return any;
    }
    // The lines whose scene blocks play `scene` get their stops again.
    void ReLayScene(CScene* scene);
    CMediaTimeBlock* CurMediaBlock() const;
    void PaintLines(QPainter& p);
    void PaintSceneBlock(QPainter& p, const CSceneTimeBlock* block, bool selected);
    void PaintMediaBlock(QPainter& p, const CMediaTimeLine* line, const CMediaTimeBlock* block, bool selected);
    void PaintWave(QPainter& p, const CMediaTimeBlock* block, const QRect& area, int channel);

    CShow& m_show;
    ITimeLineHost& m_host;
    CWindowLink<ITimeLineCtrl> m_link;
    QList<SSelected> m_selected;
    QList<SClip> m_clipboard;
    QString m_mediaFolder = QStringLiteral("Media");
    QPixmap m_background;

    bool m_buttonDown = false;
    bool m_moved = false;
    bool m_band = false;
    bool m_leftResize = false;
    bool m_rightResize = false;
    bool m_resizeCursor = false;
    QPoint m_pressPos;
    Qt::KeyboardModifiers m_pressMods;
    QRect m_bandRect;
    bool m_dropHighlight = false;
    bool m_processing = false;          // the scenes that start now are the time line's own
    QRect m_dropTarget;
};

#endif
