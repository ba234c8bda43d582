#ifndef PANTILTGRID_H
#define PANTILTGRID_H

#include <QPixmap>
#include <QPoint>
#include <QVector>
#include <QWidget>

#include "effects/PanTiltPreview.h"

class CEffectGenerator;
class CPanTiltEffect;
class CPanTiltGenerator;
class IPanTiltGridHost;
class QPainter;

// Sides of a rectangle in pixels, all bounds inclusive; right below left is an empty one.
struct SPixelSides
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(const QPoint& p) const
    {
        return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
    }
};

// A window's play position in the generator's frames, under the window's own names.
struct SPanTiltPlayRefs
{
    int& curStep;
    int& nextStep;
    int& timeInStep;  // ms
};

// The 256 x 256 canvas on which the figure of a pan/tilt effect is drawn and edited: pan
// left to right, tilt bottom to top. It edits the effect's control points in place, has the
// generator rebuild the path, and reports the current point to its host. Built without an
// effect it is a level pad: one point, the position of the selected fixtures, that every
// press drags (the right button following the mouse, any other continuing from the point)
// and whose every move goes to the host. Orbena draws a light lattice and a brighter play
// mark; Dravik its skin's.
class CPanTiltGrid : public QWidget
{
public:
    enum { MODE_DEFAULT = 0, MODE_START = 1, MODE_MOVE = 2, MODE_ADD = 3, MODE_REMOVE = 4 };
    // The handle under the mouse in move mode.
    enum {
        SCALE_NONE = 0, SCALE_TOP, SCALE_BOTTOM, SCALE_LEFT, SCALE_RIGHT, SCALE_TOP_LEFT, SCALE_TOP_RIGHT,
        SCALE_BOTTOM_LEFT, SCALE_BOTTOM_RIGHT, SCALE_MOVE
    };

    CPanTiltGrid(CEffectGenerator* generator, CPanTiltEffect* effect, IPanTiltGridHost* host, QWidget* parent);

    void SetDefaultMode();
    void SetStartMode();
    void SetMoveMode();
    void SetAddMode();
    void SetRemoveMode();
    int GetMode() const { return m_iMode; }

    void InitShape();
    void UpdateShape(bool bMoveRect);
    void SetPanTilt(int pan, int tilt);
    void SetPanTilt(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt);
    int GetPan() const { return m_iPan >> 8; }
    int GetTilt() const { return m_iTilt >> 8; }
    // The current point's 16-bit values (coarse x 256 + fine).
    int GetPan16() const { return m_iPan; }
    int GetTilt16() const { return m_iTilt; }
    void UpdateCurPos();
    void AddCtrlPoint(int pan, int tilt);
    void RemoveCtrlPoint(int index);
    // Precision 1 .. 10 of a point's drag: 10 moves it a tenth of the mouse travel.
    void SetPrecision(int precision);
    float PrecisionFactor() const { return m_fPrecision; }
    int GetCurCtrl() const { return m_iCurCtrl; }
    int GetStartCtrl() const { return m_iStartCtrl; }
    // In the start mode, `effect`'s figure starts at the current start point.
    void TakeStart(CPanTiltEffect& effect) const;

    void UpdatePositions();
    void UpdatePosition();
    void UpdateMoveRect();
    void UpdateScaleRects();
    bool SetScaleFunc(const QPoint& p);
    void ScaleShape(const QPoint& c, bool bShift);
    QPoint GetCursorPos(const QPoint& p) const;

    void StartPlaying();
    void StopPlaying();
    bool IsPlaying() const { return m_bPlaying; }
    // Built without an effect: the level pad.
    bool IsLevelMode() const { return !m_pEffect; }
    void UpdatePlayPos(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt);
    // One tick of an editor's preview (TickPanTiltPreview) over the window's own play
    // position; the play mark follows when it moves.
    void PlayPreview(const CEffectGenerator& generator, SPanTiltPlayRefs pos, int stepDuration, int elapsedMs,
                     const PanTiltLevelWriter* writer, ePanTiltPlayMark markRule);

    void UpdateBackground();
    void UpdatePlayBackground();
    void Draw(QPainter* painter);

    // Value <-> pixel, truncating toward zero with the single-precision factors.
    int PanToX(int pan) const { return int(float(pan) * m_fSx); }
    int TiltToY(int tilt) const { return int(256.0f - float(tilt) * m_fSy); }
    int XToPan(int x) const { return int(float(x) * m_fIx); }
    int YToTilt(int y) const { return m_iMaxValue - int(float(y) * m_fIy); }

    const QVector<QPoint>& CtrlPoints() const { return m_ctrlPts; }
    const QVector<QPoint>& PathPoints() const { return m_pathPts; }
    const SPixelSides& MoveRect() const { return m_moveRect; }
    int ScaleFunc() const { return m_iScaleFunc; }
    QPoint PlayPos() const { return m_playPos; }
    // Where the current point is drawn.
    QPoint CurPoint() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int CtrlCount() const;
    // The first control point whose box (x-4, y-4)..(x+3, y+3) holds p, -1 for none.
    int HitCtrlPoint(const QPoint& p) const;
    // Makes control point `index` current and reads its values.
    void LoadCurrent(int index);
    // The play picture anew while playing, else a repaint.
    void Refresh();
    void SetArrowMode(int mode);
    // The control values of one axis stretched from `anchor`'s value as the side moved
    // from e0 to e1; an axis flat at the side's value keeps its values.
    void Rescale(QVector<int>& values, int anchor, int e0, int e1);
    void PlaceSides(const QPoint& c, bool bShift);
    // The position a drag gives the mouse at `p`: from the press at the chosen precision,
    // `offset` pixels away.
    void DragTo(const QPoint& p, const QPoint& offset);
    // The level pad's drag: the position under the mouse at `p`, sent to the host.
    void DragLevel(const QPoint& p);

    CPanTiltGenerator* m_pGenerator;
    CPanTiltEffect* m_pEffect;
    IPanTiltGridHost* m_pHost;
    QVector<QPoint> m_ctrlPts;
    QVector<QPoint> m_pathPts;
    int m_iCurCtrl = 0;
    int m_iStartCtrl = 0;
    int m_iPan = 0;
    int m_iTilt = 0;
    QPoint m_pressPos;
    int m_iLeftCtrl = 0;
    int m_iRightCtrl = 0;
    int m_iTopCtrl = 0;
    int m_iBottomCtrl = 0;
    bool m_bPressed = false;
    bool m_bPlaying = false;
    // Level mode: the drag continues from the point, `m_relOffset` away from the mouse.
    bool m_bRelative = false;
    QPoint m_relOffset;
    float m_fPrecision = 0.1f;
    const int m_iMaxValue = 65535;
    const float m_fSx = 256.0f / 65535.0f;
    const float m_fSy = 256.0f / 65535.0f;
    const float m_fIx = 65535.0f / 256.0f;
    const float m_fIy = 65535.0f / 256.0f;
    const int m_iWidth = 256;
    const int m_iHeight = 256;
    int m_iMode = MODE_DEFAULT;
    int m_iScaleFunc = SCALE_MOVE;
    QPixmap m_background;
    QPixmap m_playPicture;
    QPoint m_playPos;
    QPoint m_lastCursor;
    SPixelSides m_moveRect;
    SPixelSides m_pressRect;
    // Handles of scale functions 1 .. 8 at index function - 1.
    SPixelSides m_scaleRects[8];
};

#endif
