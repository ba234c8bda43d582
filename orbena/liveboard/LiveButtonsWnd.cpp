// The panel's life, its settings and its grid.

#include "liveboard/LiveButtonsWnd.h"

#include <QDrag>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QResizeEvent>

#include "engine/Show.h"
#include "frame/NamedFile.h"
#include "liveboard/LiveBoardHost.h"
#include "mainwindow/OrbenaIniFile.h"

namespace orbena {

// The programs panel belongs to no area and keeps -1 whatever is passed in. The panel enters
// itself in the show's links so that StopPlaying and Jump reach it; the range test guards the
// index into liveButtonsWnds.
CLiveButtonsWnd::CLiveButtonsWnd(int area, bool programs, QWidget* parent)
    : QWidget(parent), m_bPrograms(programs), m_iArea(programs ? -1 : area)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
    menuRunner = [](QMenu* menu, const QPoint& at) { menu->exec(at); };
    if (pShow) {
        SShowLinks& links = pShow->links;
        if (m_bPrograms)
            m_showLink.Install(links.lifetime, links.liveProgramsWnd, static_cast<ILiveButtonsWnd*>(this));
        else if (m_iArea >= 0 && m_iArea < MAX_AREAS)
            m_showLink.Install(links.lifetime, links.liveButtonsWnds[m_iArea], static_cast<ILiveButtonsWnd*>(this));
    }
}

CLiveButtonsWnd::~CLiveButtonsWnd() = default;

// Can run again on a panel in use: it resets the background, the faces and the playing list before
// laying out. The returned note is empty unless opening the picture gave a reason.
QString CLiveButtonsWnd::Init()
{
    const COrbenaIniFile& settings = LiveSettings();
    const bool on = m_bPrograms ? settings.m_bProgramBack : settings.m_bSceneBack;
    const QString& file = m_bPrograms ? settings.m_strProgramBack : settings.m_strSceneBack;
    m_bHasBackground = false;
    m_background = QPixmap();
    QString note;
    // Numbers each call so that a late decode can be told apart: if Init runs twice, the first
    // picture arrives with job 1, finds the counter at 2 and is dropped.
    const int job = ++m_iBackgroundJob;
    m_bBackgroundPending = false;
    if (on && !file.isEmpty()) {
        // A picture that does not open leaves the plain background, as a missing one did.
        // The header here, for the reason to tell at once; the pixels on a worker thread,
        // so that a large picture never holds the board's opening.
        QFile header;
        if (NamedFile::OpenPicture(file, header, note)) {
            m_bBackgroundPending = true;
            NamedFile::ReadImageLater(file, this, [this, job](const QImage& image, const QString&) {
                if (job != m_iBackgroundJob)
                    return;
                m_bBackgroundPending = false;
                // The worker delivers a QImage, because a QPixmap belongs to the GUI thread.
                m_background = QPixmap::fromImage(image);
                UpdateBackground();
            });
        }
        // Set as soon as a picture is switched on and named; m_background stays null until the
        // decode ends, or for good if the file did not open.
        m_bHasBackground = true;
        m_iPictureMode = m_bPrograms ? settings.m_iProgramBackMode : settings.m_iSceneBackMode;
    }

    m_bInfoDisplay = settings.m_bLiveInfo;
    m_iButtonSize = settings.m_iLiveButtonSize;
    switch (m_iButtonSize) {
    case LIVE_BUTTON_SMALL:
        m_iCellWidth = CELL_WIDTH;
        m_iCellHeight = SMALL_HEIGHT;
        m_bInfoDisplay = false;   // no room for the marks and the times
        break;
    case LIVE_BUTTON_MEDIUM:
        m_iCellWidth = BIG_WIDTH;
        m_iCellHeight = BIG_HEIGHT;
        break;
    default:
        // An unknown size from the settings is stored as large, so that later tests of
        // m_iButtonSize agree with the cell size.
        m_iButtonSize = LIVE_BUTTON_LARGE;
        m_iCellWidth = CELL_WIDTH;
        m_iCellHeight = CELL_HEIGHT;
        break;
    }
    // Both minimums are 8 more than their cell width (176 for 168, 216 for 208), so one column
    // fits.
    setMinimumWidth(m_iButtonSize == LIVE_BUTTON_MEDIUM ? BIG_MIN_WIDTH : MIN_WIDTH);

    // The skin or the settings may have changed since the last opening.
    m_faces.clear();
    m_bReady = true;
    m_listPlaying.clear();
    UpdateRects();
    return note;
}

// Rebuilds both lists together, in scene order, from each scene's stored position. Without room
// for one whole cell they stay empty, which also keeps columns from being a zero divisor below.
void CLiveButtonsWnd::UpdateRects()
{
    const int n = Count();
    m_listButtons.clear();
    m_listRects.clear();
    const int columns = width() / m_iCellWidth;
    const int rows = height() / m_iCellHeight;
    int bottom = -1;
    if (rows > 0 && columns >= 1) {
        for (int i = 0; i < n; ++i) {
            if (!TakesPart(i))
                continue;
            CScene* scene = SceneAt(i);
            m_listButtons.append(i);
            // A negative position means none has been given yet; the show assigns one, so position
            // is read only after this.
            if (scene->position < 0) {
                if (m_bPrograms)
                    pShow->InitProgramPos(i);
                else
                    pShow->InitScenePos(m_iArea, i);
            }
            const int position = scene->position;
            // Position 7 with 3 columns of 168 by 88 lands in column 1, row 2, at (168, 176).
            const QRect cell((position % columns) * m_iCellWidth, (position / columns) * m_iCellHeight, m_iCellWidth,
                             m_iCellHeight);
            m_listRects.append(cell);
            // QRect::bottom() is the last row inside the cell, so 1 is added to get a height: a
            // cell at y 176 with height 88 ends at 263 and needs 264.
            bottom = std::max(bottom, cell.bottom() + 1);
        }
    }
    // Cells may lie below the present height; the panel is made to grow until the lowest one fits.
    if (bottom > 0)
        setMinimumHeight(bottom);
    UpdateBackground();
}

void CLiveButtonsWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width can change the number of columns, so the buttons flow into other cells while
    // their stored positions stay the same.
    UpdateRects();
}

int CLiveButtonsWnd::FindItem(const QRect& rect) const
{
    return m_listRects.indexOf(rect);
}

QRect CLiveButtonsWnd::TargetSquare(const QPoint& point) const
{
    // Integer division rounds towards zero, so without this test a point at x -5 would fall into
    // column 0.
    if (point.x() < 0 || point.y() < 0)
        return QRect(0, 0, -1, -1);
    const QRect cell((point.x() / m_iCellWidth) * m_iCellWidth, (point.y() / m_iCellHeight) * m_iCellHeight,
                     m_iCellWidth, m_iCellHeight);
    // Refuses a cell cut off by the edge: at width 520, x 510 falls in the cell from 504 to 671,
    // beyond the last pixel at 519.
    if (!rect().contains(cell.bottomRight()))
        return QRect(0, 0, -1, -1);
    return cell;
}

QRect CLiveButtonsWnd::ButtonRect(int index) const
{
    const int i = m_listButtons.indexOf(index);
    return i >= 0 && i < m_listRects.size() ? m_listRects.at(i) : QRect();
}

CScene* CLiveButtonsWnd::SceneAt(int index) const
{
    if (!pShow || index < 0)
        return nullptr;
    if (m_bPrograms)
        return index < pShow->programs.size() ? pShow->programs.at(index) : nullptr;
    // The area is checked before it is used to fetch the list whose size bounds the index.
    if (m_iArea < 0 || m_iArea >= pShow->areas.size() || index >= pShow->areas.at(m_iArea).size())
        return nullptr;
    return pShow->areas.at(m_iArea).at(index);
}

int CLiveButtonsWnd::Count() const
{
    if (!pShow)
        return 0;
    return m_bPrograms ? int(pShow->programs.size()) : pShow->GetNbScenesLive(m_iArea);
}

bool CLiveButtonsWnd::TakesPart(int index) const
{
    const CScene* scene = index < Count() ? SceneAt(index) : nullptr;
    return scene && scene->IsLivePlayable();
}

int CLiveButtonsWnd::IndexOf(const CScene* scene) const
{
    const int n = Count();
    // Scenes are matched by address. A null scene also ends in -1, since TakesPart refuses an
    // index without a scene.
    for (int i = 0; i < n; ++i)
        if (SceneAt(i) == scene)
            return TakesPart(i) ? i : -1;
    return -1;
}

int CLiveButtonsWnd::LiveId(int index) const
{
    return pShow ? pShow->GetLiveSceneId(m_iArea, index) : 0;
}

QString CLiveButtonsWnd::Format() const
{
    return m_bPrograms ? QStringLiteral("ob-progbut") : QStringLiteral("ob-scenebut");
}

void CLiveButtonsWnd::SetModified()
{
    if (pShow)
        pShow->mainWndFlags.modified = true;
}

} // namespace orbena
