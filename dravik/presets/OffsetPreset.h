#ifndef OFFSETPRESET_H
#define OFFSETPRESET_H

#include "presets/OffsetSquares.h"

class CPanTiltOffsetWnd;

// The ten stored offset combinations of the offset window, in two columns of five; a click
// recalls one, a right click offers to save the window's sliders into it.
class COffsetPreset : public COffsetSquares
{
    Q_OBJECT
public:
    enum { NB_PRESETS = 10, SQUARE = SIDE };

    explicit COffsetPreset(CPanTiltOffsetWnd* pParent);

    QRect GetSquare(int i) const { return Square(i); }
    int GetPan(int i) const { return Dx(i); }
    int GetTilt(int i) const { return Dy(i); }
    int GetRef(int i) const { return Ref(i); }

private slots:
    void OnSaveOffset() override;

private:
    CPanTiltOffsetWnd* m_pWnd;
};

#endif
