/*
 * Keeps a pan/tilt figure in two forms: 16-bit values in the effect and pixel points cached here
 * for drawing and hit tests. An edit writes the effect's control values first, then the generator
 * rebuilds the path, the pixel lists are refilled from the effect, and the host gets the current
 * point. Without an effect, one cached point and the current pan and tilt stand alone. During
 * play, painting shows a stored picture of the canvas with a moving mark on top, so edits have to
 * renew that picture.
 */
#include "widgets/PanTiltGrid.h"

#include <algorithm>

#include <QPainter>

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "frame/OBOem.h"
#include "widgets/PanTiltGridHost.h"
#include "widgets/SkinManager.h"

namespace {

QColor SkinColor(int n)
{
    return pSkinManager ? pSkinManager->m_listColors.value(n, QColor(Qt::gray)) : QColor(Qt::gray);
}

// Common picture 6 ("Cursor.png") or 7 ("CursorSel.png").
QPixmap CursorPicture(bool selected)
{
    // The skin's picture comes first; a missing index yields a null pixmap here, which leads to
    // the built-in resource below.
    const int index = selected ? 7 : 6;
    if (pSkinManager && !pSkinManager->m_listPictures.value(index).isNull())
        return pSkinManager->m_listPictures.at(index);
    return QPixmap(GetResourcePrefix() + (selected ? QStringLiteral("Images/Common/CursorSel.png")
                                                   : QStringLiteral("Images/Common/Cursor.png")));
}

} // namespace

CPanTiltGrid::CPanTiltGrid(CEffectGenerator* generator, CPanTiltEffect* effect, IPanTiltGridHost* host,
                           QWidget* parent)
    : QWidget(parent), m_pGenerator(generator ? &generator->panTiltGenerator : nullptr), m_pEffect(effect),
      m_pHost(host)
{
    // `start` counts path points while the grid counts control points: a start of 40 with 20 path
    // points per control point is control point 2. TakeStart does the reverse.
    if (m_pEffect && m_pEffect->nbPtsPerCtrl > 0)
        m_iStartCtrl = m_pEffect->start / m_pEffect->nbPtsPerCtrl;
    if (m_pEffect) {
        // Filled directly rather than through UpdatePositions, which would already call the host
        // from inside the constructor.
        for (int i = 0; i < qMin(m_pEffect->ctrlX.size(), m_pEffect->ctrlY.size()); i++)
            m_ctrlPts.append(QPoint(PanToX(m_pEffect->ctrlX.at(i)), TiltToY(m_pEffect->ctrlY.at(i))));
        for (int i = 0; i < qMin(m_pEffect->shapePan.size(), m_pEffect->shapeTilt.size()); i++)
            m_pathPts.append(QPoint(PanToX(m_pEffect->shapePan.at(i)), TiltToY(m_pEffect->shapeTilt.at(i))));
    }
    // Also catches a start left over from a figure with more points.
    if (m_iStartCtrl < 0 || m_iStartCtrl >= CtrlCount())
        m_iStartCtrl = 0;
    if (CtrlCount() > 0) {
        m_iPan = m_pEffect->ctrlX.at(0);
        m_iTilt = m_pEffect->ctrlY.at(0);
    }
    // The level pad's one point, at pan 0 and tilt 0.
    if (!m_pEffect)
        m_ctrlPts.append(QPoint(PanToX(0), TiltToY(0)));
    setFixedSize(m_iWidth, m_iHeight);
    UpdateBackground();
}

// The shorter list decides, so an index below this count is valid in both; 0 without an effect.
int CPanTiltGrid::CtrlCount() const
{
    return m_pEffect ? qMin(m_pEffect->ctrlX.size(), m_pEffect->ctrlY.size()) : 0;
}

// Falls back to the pan and tilt values when the index has no cached point.
QPoint CPanTiltGrid::CurPoint() const
{
    if (m_iCurCtrl >= 0 && m_iCurCtrl < m_ctrlPts.size())
        return m_ctrlPts.at(m_iCurCtrl);
    return QPoint(PanToX(m_iPan), TiltToY(m_iTilt));
}

// An index out of range is still stored, but pan and tilt then keep their previous values.
void CPanTiltGrid::LoadCurrent(int index)
{
    m_iCurCtrl = index;
    if (index >= 0 && index < CtrlCount()) {
        m_iPan = m_pEffect->ctrlX.at(index);
        m_iTilt = m_pEffect->ctrlY.at(index);
    }
}

// While playing, paintEvent shows only the stored picture, so a plain repaint would not show an
// edit.
void CPanTiltGrid::Refresh()
{
    if (m_bPlaying)
        UpdatePlayBackground();
    else
        update();
}

void CPanTiltGrid::SetArrowMode(int mode)
{
    m_iMode = mode;
    setMouseTracking(false);
    // The handles' shapes belong to move mode only.
    m_iScaleFunc = SCALE_NONE;
    setCursor(Qt::ArrowCursor);
    Refresh();
}

void CPanTiltGrid::SetDefaultMode()
{
    SetArrowMode(MODE_DEFAULT);
}

void CPanTiltGrid::SetStartMode()
{
    // The start point has to be current before the host is told, as UpdateCurPos sends the current
    // values.
    LoadCurrent(m_iStartCtrl);
    UpdateCurPos();
    SetArrowMode(MODE_START);
}

void CPanTiltGrid::SetAddMode()
{
    SetArrowMode(MODE_ADD);
}

void CPanTiltGrid::SetRemoveMode()
{
    SetArrowMode(MODE_REMOVE);
}

void CPanTiltGrid::SetMoveMode()
{
    m_iMode = MODE_MOVE;
    // Without tracking, Qt sends moves only while a button is down, and the hover could not find
    // the handles.
    setMouseTracking(true);
    // The arrow until the hover finds a handle.
    m_iScaleFunc = SCALE_NONE;
    setCursor(Qt::ArrowCursor);
    UpdateMoveRect();
}

void CPanTiltGrid::SetPrecision(int precision)
{
    // Precision 1 gives a factor of 1.0, the full mouse travel; 10 gives 0.1.
    m_fPrecision = float(11 - precision) / 10.0f;
}

void CPanTiltGrid::InitShape()
{
    if (!m_pGenerator)
        return;
    m_pGenerator->InitShape();
    UpdatePositions();
    if (m_iMode == MODE_MOVE)
        UpdateMoveRect();
}

// `bMoveRect` is false when the caller has placed the move rectangle itself: measuring it again
// from the points would replace the sides being dragged.
void CPanTiltGrid::UpdateShape(bool bMoveRect)
{
    if (!m_pEffect || !m_pGenerator)
        return;
    m_pGenerator->UpdateShape();
    UpdatePositions();
    if (bMoveRect && m_iMode == MODE_MOVE)
        UpdateMoveRect();
}

// The effect gets the values before the rebuild, which reads them back from there. With an effect
// and a generator the host is notified on the way; on the level pad only a repaint follows, so a
// position set from outside is not sent back.
void CPanTiltGrid::SetPanTilt(int pan, int tilt)
{
    m_iPan = pan;
    m_iTilt = tilt;
    if (m_iCurCtrl >= 0 && m_iCurCtrl < CtrlCount()) {
        m_pEffect->ctrlX[m_iCurCtrl] = pan;
        m_pEffect->ctrlY[m_iCurCtrl] = tilt;
    }
    UpdatePosition();
}

void CPanTiltGrid::SetPanTilt(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt)
{
    // Coarse 128 and fine 64 become 128 x 256 + 64 = 32832; UpdateCurPos splits it again with the
    // shift and the mask.
    SetPanTilt(int(pan) * 256 + mpan, int(tilt) * 256 + mtilt);
}

void CPanTiltGrid::UpdateCurPos()
{
    if (m_pHost)
        m_pHost->SetPos(m_iPan >> 8, m_iTilt >> 8, m_iPan & 255, m_iTilt & 255);
}

void CPanTiltGrid::AddCtrlPoint(int pan, int tilt)
{
    if (!m_pEffect || !m_pGenerator)
        return;
    // A negative index means that no point became current, and the old one stays so.
    const int index = m_pGenerator->AddCtrlPoint(pan, tilt);
    if (index >= 0)
        m_iCurCtrl = index;
    UpdateShape(true);
}

void CPanTiltGrid::RemoveCtrlPoint(int index)
{
    if (!m_pEffect || !m_pGenerator)
        return;
    // The generator names the next current point; should that index be out of range,
    // UpdatePositions falls back to 0.
    m_iCurCtrl = m_pGenerator->RemoveCtrlPoint(index);
    if (m_iStartCtrl >= CtrlCount())
        m_iStartCtrl = 0;
    UpdateShape(true);
}

// Refills both pixel lists from the effect, then reloads the current pan and tilt from it. A value
// held only in `m_iPan` and `m_iTilt` is therefore lost here.
void CPanTiltGrid::UpdatePositions()
{
    if (!m_pEffect) {
        UpdatePosition();
        UpdateCurPos();
        return;
    }
    m_ctrlPts.clear();
    m_pathPts.clear();
    if (m_pEffect) {
        for (int i = 0; i < CtrlCount(); i++)
            m_ctrlPts.append(QPoint(PanToX(m_pEffect->ctrlX.at(i)), TiltToY(m_pEffect->ctrlY.at(i))));
        for (int i = 0; i < qMin(m_pEffect->shapePan.size(), m_pEffect->shapeTilt.size()); i++)
            m_pathPts.append(QPoint(PanToX(m_pEffect->shapePan.at(i)), TiltToY(m_pEffect->shapeTilt.at(i))));
    }
    if (m_iCurCtrl < 0 || m_iCurCtrl >= m_ctrlPts.size())
        m_iCurCtrl = 0;
    LoadCurrent(m_iCurCtrl);
    UpdateCurPos();
    Refresh();
}

// Moves the cached point, then rebuilds the figure if there is one. Callers store the new values
// in the effect beforehand.
void CPanTiltGrid::UpdatePosition()
{
    if (m_iCurCtrl >= 0 && m_iCurCtrl < m_ctrlPts.size())
        m_ctrlPts[m_iCurCtrl] = QPoint(PanToX(m_iPan), TiltToY(m_iTilt));
    if (m_pEffect)
        UpdateShape(true);
    else
        update();
}

void CPanTiltGrid::UpdateBackground()
{
    m_background = QPixmap(m_iWidth, m_iHeight);
    QPainter p(&m_background);
    const bool orbena = IsOrbena();
    p.fillRect(0, 0, m_iWidth, m_iHeight, orbena ? QColor(Qt::white) : SkinColor(54));
    p.setPen(orbena ? QColor(200, 200, 200) : SkinColor(55));
    // 256 / 51 truncates to 5, so the lattice lines run from 5 to 250 and the centre lines below
    // fall on 25 x 5 + 3 = 128.
    const int stepX = m_iWidth / 51, stepY = m_iHeight / 51;
    for (int k = 1; k <= 50; k++)
        p.drawLine(k * stepX, 0, k * stepX, m_iHeight);
    for (int k = 1; k <= 50; k++)
        p.drawLine(0, k * stepY, m_iWidth, k * stepY);
    p.setPen(QPen(SkinColor(orbena ? 9 : 12), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(25 * stepX + 3, 0, 25 * stepX + 3, m_iHeight);
    p.drawLine(0, 25 * stepY + 3, m_iWidth, 25 * stepY + 3);
    p.drawRect(0, 0, m_iWidth - 1, m_iHeight - 1);
    p.end();
    update();
}

void CPanTiltGrid::Draw(QPainter* painter)
{
    if (!m_background.isNull())
        painter->drawPixmap(0, 0, m_background);
    if (m_iMode == MODE_MOVE) {
        painter->setPen(QPen(QColor(0, 90, 160), 1, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        // The sides are inclusive and the pen adds one pixel: left 10 and right 50 give a width of
        // 40, which paints columns 10 to 50.
        painter->drawRect(m_moveRect.left, m_moveRect.top, m_moveRect.right - m_moveRect.left,
                          m_moveRect.bottom - m_moveRect.top);
    }
    painter->setPen(QColor(100, 100, 100));
    const int n = m_pathPts.size();
    // The modulo joins the last path point to the first and closes the figure.
    for (int i = 0; i < n; i++)
        painter->drawLine(m_pathPts.at(i), m_pathPts.at((i + 1) % n));
    for (const QPoint& pt : m_pathPts)
        painter->fillRect(pt.x() - 2, pt.y() - 2, 4, 4, SkinColor(26));
    // The level pad's point is the cursor picture alone.
    if (m_pEffect)
        for (const QPoint& pt : m_ctrlPts)
            painter->fillRect(pt.x() - 4, pt.y() - 4, 8, 8, SkinColor(25));
    // The 16 px cursor is centred on the point but kept inside the grid: at an end of the pan
    // or tilt range half of it would fall outside and read as a point off the grid.
    const QPoint cur = CurPoint();
    // A point at x 3 puts the picture at 0 instead of -5, and one at 255 puts it at 240 instead of
    // 247.
    const int x = qBound(0, cur.x() - 8, std::max(0, width() - 16));
    const int y = qBound(0, cur.y() - 8, std::max(0, height() - 16));
    painter->drawPixmap(x, y, CursorPicture(m_iMode == MODE_START));
}

void CPanTiltGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_bPlaying) {
        Draw(&p);
        return;
    }
    p.drawPixmap(0, 0, m_playPicture);
    p.setPen(QColor(100, 100, 100));
    p.setBrush(IsOrbena() ? QColor(240, 20, 20) : QColor(240, 40, 40));
    // With the pen's extra pixel the mark covers 8 x 8, the same box as a control point.
    p.drawRect(m_playPos.x() - 4, m_playPos.y() - 4, 7, 7);
}

void CPanTiltGrid::UpdatePlayBackground()
{
    m_playPicture = QPixmap(m_iWidth, m_iHeight);
    QPainter p(&m_playPicture);
    Draw(&p);
    p.end();
    update();
}

void CPanTiltGrid::StartPlaying()
{
    if (m_bPlaying)
        return;
    // The picture is made before the flag is set, so the first paint in play finds it ready.
    UpdatePlayBackground();
    m_bPlaying = true;
}

void CPanTiltGrid::StopPlaying()
{
    if (!m_bPlaying)
        return;
    m_bPlaying = false;
    update();
}

void CPanTiltGrid::UpdatePlayPos(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt)
{
    m_playPos = QPoint(PanToX(int(pan) * 256 + mpan), TiltToY(int(tilt) * 256 + mtilt));
    update();
}

void CPanTiltGrid::TakeStart(CPanTiltEffect& effect) const
{
    // The other modes leave the effect's start as it is. Control point 2 with 20 path points each
    // gives 40.
    if (m_iMode == MODE_START)
        effect.start = effect.nbPtsPerCtrl * m_iStartCtrl;
}

void CPanTiltGrid::PlayPreview(const CEffectGenerator& generator, SPanTiltPlayRefs pos, int stepDuration,
                               int elapsedMs, const PanTiltLevelWriter* writer, ePanTiltPlayMark markRule)
{
    // The tick works on a copy of the window's position, and all three values are written back
    // even when the mark has not moved.
    SPanTiltPreviewPos at;
    at.curStep = pos.curStep;
    at.nextStep = pos.nextStep;
    at.timeInStep = pos.timeInStep;
    QPoint mark;
    const bool moved = TickPanTiltPreview(generator, at, stepDuration, elapsedMs, writer, markRule, mark);
    pos.curStep = at.curStep;
    pos.nextStep = at.nextStep;
    pos.timeInStep = at.timeInStep;
    // The mark carries 16-bit pan and tilt, split here into the bytes that UpdatePlayPos joins
    // again.
    if (moved)
        UpdatePlayPos(mark.x() >> 8, mark.y() >> 8, mark.x() & 255, mark.y() & 255);
}
