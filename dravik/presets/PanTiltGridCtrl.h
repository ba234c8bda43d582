#ifndef PANTILTGRIDCTRL_H
#define PANTILTGRIDCTRL_H

#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include "widgets/PosPreset.h"

class CPanTiltGridCtrl;

// What the pad reports every move to, and what the position rows save from: the pan/tilt
// control. The rows save the pad's position; the memories are the show's, one position per
// selected fixture.
class IPanTiltPadOwner : public IPosPresetOwner
{
public:
    virtual CPanTiltGridCtrl* GetPad() const = 0;
    virtual void SetPanTilt(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt,
                            bool bEmit) = 0;

    // ---- IPosPresetOwner ----
    bool PositionToSave(QPoint& position) const override;
    bool MemoryPosition(int i, QPoint& position) const override;
    void SaveMemory(int i) override;
};

// The XY pad of a pan/tilt control: the marker's x is the 16-bit pan, its y the 16-bit tilt
// (growing upwards). A drag moves the marker relative to where it was, with the pointer
// hidden and a gain below one, so that 256 pixels reach all 65536 values; Shift switches to
// a finer gain; the right button puts the marker under the pointer.
class CPanTiltGridCtrl : public QWidget
{
    Q_OBJECT
public:
    // `pParent` is the owning pan/tilt control.
    explicit CPanTiltGridCtrl(QWidget* pParent);

    int GetPan() const { return nPan >> 8; }
    int GetTilt() const { return nTilt >> 8; }
    int GetPan16() const { return nPan; }
    int GetTilt16() const { return nTilt; }
    QPoint GetMarker() const { return ptCursor; }
    bool IsSmall() const { return bSmall; }
    const QPixmap* GetBackground() const { return pBackground; }

    void SetPanTilt(int nNewPan, int nNewTilt);
    void SetPanTilt(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt);
    void SetPan(unsigned char ucPan, unsigned char ucMPan);
    void SetTilt(unsigned char ucTilt, unsigned char ucMTilt);
    void LockPan(bool bLock);
    void LockTilt(bool bLock);
    void SetSize(bool bSmallPad);
    void SetGain(float gain) { fGain = gain; }
    float GetGain() const { return fGain; }

    ~CPanTiltGridCtrl() override;

signals:
    void shiftPressed(bool bPressed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdatePosition();
    void UpdateBackground();
    void MovePosition(QPoint p, Qt::KeyboardModifiers modifiers);

    int nMax = 65535;
    int nPan = 0;
    int nTilt = 0;
    QPoint ptPress;
    bool bPressed = false;
    bool bSmall = false;
    bool bRelative = false;
    bool bLockPan = false;
    bool bLockTilt = false;
    bool bShift = false;
    float fGain = 0.6f;
    float fFineGain = 0.1f;
    float fScaleX = 0.0f;
    float fScaleY = 0.0f;
    float fInvScaleX = 0.0f;
    float fInvScaleY = 0.0f;
    QPoint ptCursor;
    QPoint ptAnchor;
    QPoint ptOffset;
    QSize szGrid{-1, -1};
    QPixmap* pBackground = nullptr;
    IPanTiltPadOwner* m_pOwner;
};

#endif
