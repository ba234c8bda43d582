#ifndef ORBENA_PANTILTEFFECTWND_H
#define ORBENA_PANTILTEFFECTWND_H

#include "effectwindows/EffectWnd.h"

class CCustomGroupBox;
class CMSMsTimeEdit;
class COBSlider;
class CPanTiltEffect;
class CPanTiltGrid;
class CSliderCtrl;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;

namespace orbena {

class CPanTiltWnd;
struct CEffectEditorArgs;

// Orbena's pan/tilt figure editor: the moving heads of the targets follow a closed path
// through a few control points, each head phased along it. The user picks one of eight
// figures and its number of points, edits the points on the pan/tilt window's canvas, sets
// the step time, phasing and path points per control point, and plays the figure live: the
// pan/tilt window writes pan and tilt straight into the show's scene layer. Unlike the other
// editors it computes only while playing; edits of a stopped figure mark the generator's
// computePending, which the effects window honours before it writes the effect.
class CPanTiltEffectWnd : public CEffectWnd
{
    Q_OBJECT

public:
    CPanTiltEffectWnd(CEffectGenerator* generator, QWidget* parent);

    // The effects window's factory: the generator already holds the targets.
    static CEffectWnd* Create(const CEffectEditorArgs& args);

    void UpdateLanguage() override;
    void OnTimer(int elapsed) override;

    void CreateActions();
    void CreateToolBar();
    // Asks for the number of control points of the record's shape and rebuilds the figure
    // when the user confirms one.
    void InitShape();
    // The path anew after the precision changed; the play position restarts with `restart`
    // or when the step it heads for is gone.
    void UpdateShape(bool restart);
    // Recomputes at once while playing, else only marks the effect; the total follows.
    void UpdateEffect();
    void UpdateTimeTotal();
    bool IsPlaying() const { return playing; }

    CPanTiltEffect* record = nullptr;   // the generator's once bound
    QAction* playAction = nullptr;
    QAction* directionAction = nullptr;
    QAction* defaultModeAction = nullptr;
    QAction* startModeAction = nullptr;
    QAction* moveModeAction = nullptr;
    QAction* addModeAction = nullptr;
    QAction* removeModeAction = nullptr;
    QToolBar* toolBar = nullptr;
    COBSlider* canvasPrecision = nullptr;
    CCustomGroupBox* durationBox = nullptr;
    CCustomGroupBox* shapeBox = nullptr;
    QLabel* stepLabel = nullptr;
    QLabel* totalLabel = nullptr;
    CMSMsTimeEdit* stepTimeEdit = nullptr;
    CMSMsTimeEdit* totalTimeEdit = nullptr;
    CSliderCtrl* phiSlider = nullptr;
    CSliderCtrl* precSlider = nullptr;
    CPanTiltWnd* panTiltWnd = nullptr;
    enum { SHAPE_BUTTONS = 8 };
    int buttonShapes[SHAPE_BUTTONS] = {};
    QPushButton* shapeButtons[SHAPE_BUTTONS] = {};

public slots:
    void Play();
    void SwitchDirection();
    void DefaultMode();
    void StartMode();
    void MoveMode();
    void AddMode();
    void RemoveMode();
    void OnPanTiltShape();
    void OnPanTiltPrecValueChanged(int value);
    void OnPhiSliderMoved(int value);
    void OnPrecValueChanged(int value);
    // The step editor reports milliseconds; 0 becomes the shortest step, 40 ms.
    void OnTimeChanged(int ms);
    void OnPanTiltChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan, unsigned char ucMTilt);

private:
    void BuildLayout();
    // The action of `mode` checked, the other four cleared.
    void CheckMode(QAction* mode);
    QAction* MakeAction(int word, int icon, void (CPanTiltEffectWnd::*slot)(), bool checkable);

    bool playing = false;
};

} // namespace orbena

#endif
