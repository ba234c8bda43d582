#ifndef ORBENA_LIVEBUTTONSWND_H
#define ORBENA_LIVEBUTTONSWND_H

#include <QAudioDeviceInfo>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

#include "engine/Scene.h"
#include "engine/ShowWindows.h"
#include "frame/WindowLink.h"

class QDrag;
class QMenu;
class QMimeData;

namespace orbena {

// One panel of the live board: a grid of buttons for the live scenes of one area, or for the
// live programs. A click starts or stops a scene, a right click opens its beat-mode menu,
// Alt-click its properties dialog, Shift-drag moves its button to another cell. The panel
// keeps the list of its playing scenes, tells the board of every start and stop through
// sceneChanged, and hears from the show (ILiveButtonsWnd) when a scene stops on its own or
// jumps. It draws itself into a pixmap that paintEvent copies; each button's faces (unlit
// and lit) are kept and drawn again only when what they show changed, so a start, stop or
// jump during a tick costs the copy of the faces, not their texts.
class CLiveButtonsWnd : public QWidget, public ILiveButtonsWnd
{
    Q_OBJECT

public:
    // Cell sizes and minimum widths by button size.
    enum { CELL_WIDTH = 168, CELL_HEIGHT = 88, SMALL_HEIGHT = 48, BIG_WIDTH = 208, BIG_HEIGHT = 108 };
    enum { MIN_WIDTH = 176, BIG_MIN_WIDTH = 216 };
    // The beat mode that plays a scene on the beats while its on flag is set.
    enum { BEAT_ON_OFF = 5 };

    CLiveButtonsWnd(int area, bool programs, QWidget* parent);
    ~CLiveButtonsWnd() override;

    // Reads the settings (background picture, info display, button size), marks the panel
    // ready with nothing playing and lays the buttons out. The background picture opens
    // through the shared opener (frame/NamedFile.h): one it leaves out gives its reason.
    // Its header is read here, its pixels on a worker thread: it shows once decoded.
    QString Init();
    // A background picture is being decoded.
    bool BackgroundPending() const { return m_bBackgroundPending; }
    // The buttons of the scenes that take part on the board and their cells; then redraws.
    void UpdateRects();
    // Draws the panel again into its pixmap and schedules a repaint.
    void UpdateBackground();

    // The trigger entry point: a press starts, a release stops (both: a toggle).
    void ShortCut(int index, bool press, bool release, bool trigger);
    // Starts the scene at `index` (-1: the first button's); an area panel plays one scene.
    void StartPlayingScene(int index);
    // Asks the show to stop the scene at `index` and signals it; the button stays lit until
    // the show reports the stop.
    void StopPlayingScene(int index);
    // A beat on/off scene's on flag.
    void OnOffPlaying(CScene* scene, int index, bool on);
    void PlayScene(int index);
    void StopScene(int index);
    void ClearPlayingScenes();

    // ---- ILiveButtonsWnd ----
    void StopPlaying(CScene* scene) override;
    void Jump(CScene* from, CScene* to) override;

    // Position in the cells list of the cell equal to `rect`, or -1.
    int FindItem(const QRect& rect) const;
    // The complete grid cell under `point`, else an invalid rectangle.
    QRect TargetSquare(const QPoint& point) const;
    // The beat-mode menu of the button at `button` (its position in the buttons list).
    void ShowSceneMenu(int button, const QPoint& globalPos);

    // Sound is not played by this build.
    void SetAudioDevice(const QAudioDeviceInfo& device) {}
    void StopSound(int index) {}

    // Read by the board and the tests.
    bool IsReady() const { return m_bReady; }
    void SetReady(bool ready) { m_bReady = ready; }
    int Area() const { return m_iArea; }
    bool IsProgramsPanel() const { return m_bPrograms; }
    const QList<int>& Buttons() const { return m_listButtons; }
    const QList<QRect>& ButtonRects() const { return m_listRects; }
    const QList<int>& Playing() const { return m_listPlaying; }
    QSize CellSize() const { return QSize(m_iCellWidth, m_iCellHeight); }
    bool ShowsInfo() const { return m_bInfoDisplay; }
    const QPixmap& Rendered() const { return m_rendered; }
    // The cell of the button of scene `index`; invalid without a button.
    QRect ButtonRect(int index) const;

    // Runs a drag to its end; a test drives the drop while it runs.
    std::function<Qt::DropAction(QDrag*)> dragRunner;
    // The menu at a point; a test picks an entry instead.
    std::function<void(QMenu*, const QPoint&)> menuRunner;

signals:
    void sceneChanged(int iArea, int nId, bool bState);

public slots:
    void OnSceneHTP();
    void OnSceneBeatSteps();
    void OnSceneBeatFadeHold();
    void OnSceneBeatLoops();
    void OnSceneBeatRestart();
    void OnSceneBeatOnOff();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What a button's face shows; the face is drawn again only when this changes.
    struct SFace
    {
        const CScene* scene = nullptr;
        bool lit = false;
        bool infos = false;
        bool useDefaultPic = true;
        qint64 picKey = 0;
        QString name;
        QString key;
        int marks = 0;
        int button = 0;
        int fade = 0;
        int loops = 0;
        int jumpMode = 0;
        bool operator==(const SFace& o) const;
    };
    struct SCachedFace
    {
        SFace what;
        QPixmap face;
    };

    // The scene or program at `index`, null beyond the lists.
    CScene* SceneAt(int index) const;
    // The number of scenes (or programs) the panel examines.
    int Count() const;
    // Index of `scene` among the examined ones when it takes part on the board, else -1.
    int IndexOf(const CScene* scene) const;
    // Whether the scene at `index` has a button: it takes part on the board.
    bool TakesPart(int index) const;
    int LiveId(int index) const;
    // Toggles a beat mode from the menu (0 when the scene already has it).
    void SetBeatMode(int mode);
    // The first picture of a button size's group in "Buttons.png".
    static int FaceGroup(int size);
    // The drag's format: programs and scenes never mix.
    QString Format() const;
    // The face of button `i` for its scene as it is now.
    const QPixmap& Face(int i);
    SFace Describe(const CScene* scene, bool lit) const;
    void DrawFace(QPainter& p, const CScene* scene, const SFace& what) const;
    void DrawMarks(QPainter& p, const CScene* scene, const QRect& row, const SFace& what) const;
    void DrawInfoLine(QPainter& p, const CScene* scene, const QRect& t) const;
    // Starts the drag of the button at `button` from `pos`.
    void StartDrag(int button, const QPoint& pos);
    void EndDrag();
    // Whether a drop carries this panel's own running drag.
    bool IsOwnDrag(const QMimeData* mime) const;
    void SetModified();

    QPixmap m_background;
    QPixmap m_rendered;
    QRect m_rcDropTarget;
    bool m_bPrograms;
    bool m_bInfoDisplay = true;
    bool m_bDragging = false;
    bool m_bHasBackground = false;
    bool m_bBackgroundPending = false;
    int m_iBackgroundJob = 0;     // the last decode asked for; an older one is dropped
    int m_iButtonSize = 0;
    int m_iPictureMode = 0;
    int m_iArea;
    int m_iCellWidth = CELL_WIDTH;
    int m_iCellHeight = CELL_HEIGHT;
    int m_iPressedIndex = -1;
    int m_iDraggedIndex = -1;
    QList<int> m_listButtons;
    QList<QRect> m_listRects;
    bool m_bReady = false;
    QList<int> m_listPlaying;

    // The faces of button i at 2 i (unlit) and 2 i + 1 (lit), once drawn.
    QList<SCachedFace> m_faces;
    // The mime data of the drag this panel runs now; null when none runs.
    const QMimeData* m_pDragMime = nullptr;
    CWindowLink<ILiveButtonsWnd> m_showLink;
};

} // namespace orbena

#endif
