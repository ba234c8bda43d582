#ifndef PANTILTOFFSETWND_H
#define PANTILTOFFSETWND_H

#include <QDialog>

class CDrvSlider;
class COffsetPreset;
class QPushButton;

// The tool window of a pan/tilt control that fans the selected heads out: a pan and a tilt
// offset (-64 to 64 levels between neighbours) and the reference fixture that starts the
// row, with ten stored combinations. The control reads the three sliders and hears their
// moves.
class CPanTiltOffsetWnd : public QDialog
{
    Q_OBJECT
public:
    CPanTiltOffsetWnd(int nDx, int nDy, int iRef, QWidget* pParent);

    // The selection changed: the reference starts again at its first fixture, silently.
    void Update();

    CDrvSlider* pPanSlider;
    CDrvSlider* pTiltSlider;
    CDrvSlider* pRefSlider;
    QPushButton* pPanReset;
    QPushButton* pTiltReset;
    QPushButton* pRefReset;
    COffsetPreset* pOffsetPresets;

protected slots:
    void OnDefaultPanOffset();
    void OnDefaultTiltOffset();
    void OnDefaultRefOffset();
    void OnOffsetPos(int nDx, int nDy, int iRef);
};

#endif
