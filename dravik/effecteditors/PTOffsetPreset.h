#ifndef PTOFFSETPRESET_H
#define PTOFFSETPRESET_H

#include "presets/OffsetSquares.h"

class CPanTiltWnd;

// Eight stored effect offsets in two columns of four: a click applies one to the pan/tilt
// host, a right click offers to save the host's current offsets into it.
class CPTOffsetPreset : public COffsetSquares
{
    Q_OBJECT
public:
    enum { NB_PRESETS = 8, CELL = SIDE };

    explicit CPTOffsetPreset(CPanTiltWnd* host);

    QRect GetCell(int i) const { return Square(i); }
    int GetDx(int i) const { return Dx(i); }
    int GetDy(int i) const { return Dy(i); }
    int GetRef(int i) const { return Ref(i); }

public slots:
    void OnSaveOffset() override;

private:
    CPanTiltWnd* m_pHost;
};

#endif
