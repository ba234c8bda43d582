#ifndef COLORCHASEWND_H
#define COLORCHASEWND_H

#include <QList>
#include <QString>

#include "effecteditors/PreviewedEffectWnd.h"
#include "effects/Effect.h"

class CCustomGroupBox;
class CEffectCheckBox;
class CEffectControl;
class CEffectDirection;
class CEffectSlider;
class CTrichroPreviewWnd;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QScrollArea;

// What the colour chase and the matrix animation panes share: a pattern chosen in a combo,
// up to 20 colours, a row of parameter tiles that the pattern picks from, the red warning
// of too many steps and a preview that plays the frames into the edit layer. Each pane
// builds its own copy of the effect and its pattern table; the tiles' slots that mean the
// same in both live here.
//
// Sources: ColorChaseWnd.cpp (building, placing tiles, tick), ColorChaseWndSlots.cpp.
class CColorChaseWnd : public CPreviewedEffectWnd
{
    Q_OBJECT

public:
    using CPreviewedEffectWnd::CPreviewedEffectWnd;

    // Recomputes the frames; with `reset` the preview starts again from step 0.
    void UpdateEffect(bool reset);
    void AddSlider(QWidget* control, int& n);

    // The pane's copy (a colour chase or a matrix animation, held by the generator), seen as
    // both of its parts, and its step time field; the pane sets them before BuildChase.
    CColorEffect* colorEffect = nullptr;
    CColorChase* chase = nullptr;
    int* stepTime = nullptr;
    // The fixture or matrix preview, also the base's player.
    CTrichroPreviewWnd* preview = nullptr;
    QScrollArea* scrollArea;
    CCustomGroupBox* paramsBox;
    CCustomGroupBox* previewBox;
    QComboBox* combo;
    QLabel* warning;
    CEffectDirection* direction;
    CEffectSlider* numSlider;
    CEffectSlider* sizeSlider;
    CEffectSlider* spaceSlider = nullptr;   // the panes whose patterns have a space
    CEffectSlider* fadeSlider;
    CEffectSlider* stepSlider;
    CEffectSlider* speedSlider;
    CEffectSlider* intensitySlider;
    CEffectCheckBox* loopCheck;
    CEffectCheckBox* paramCheck;
    CEffectCheckBox* colorCheck;
    CEffectCheckBox* timeCheck;
    QHBoxLayout* upperRow;
    QHBoxLayout* lowerRow;
    // Every tile, in the pane's order.
    QList<QWidget*> controls;
    bool colorLock = false;
    // Set while the pane fills its own controls: their change signals are ignored.
    bool busy = false;

public slots:
    void OnCheckComeBack(bool bState);
    void OnCheckTimeFade(bool bState);
    void OnCheckColorFade(bool bState);
    void OnNumValueChanged(int value);
    void OnSizeValueChanged(int value);
    void OnFadeValueChanged(int value);
    void OnStepCoeffValueChanged(int value);
    void OnSpeedValueChanged(int value);
    void OnIntensityChanged(int value);
    void OnWModeChanged(eWChanMode eMode) override;
    void OnSelColorChanged(int iSel);
    void OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                        unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW) override;

protected:
    // The tiles a pattern shows besides Number, Speed, Intensity and Time.
    struct STileSet {
        bool size = false;
        bool space = false;
        bool fade = false;
        bool fadeSlider = false;   // the Fade tile, else the Color check box
        bool step = false;
        bool loop = false;
        bool param = false;
        bool direction = false;
        int colors = 0;            // a fixed number of colours, 0 for the Number tile
    };
    // Rebuilds both rows with the tiles of `set`, in the panes' order, showing the effect's
    // values without signals; the pane sets up its Fade slider, Param tile and direction
    // first (PrepareFadeSlider, PrepareParam, PrepareDirection).
    void PlaceTiles(const STileSet& set);
    virtual void PrepareFadeSlider() = 0;
    virtual void PrepareParam() = 0;
    virtual void PrepareDirection() {}
    // The effect's space, for the panes that have it.
    virtual int Space() const { return 0; }

    // The combo's items, then the colours, tiles and layout (the pane's own tiles, made
    // before, are in `controls` already in their place).
    void BuildChase(const QStringList& items, int current, bool fourWayDirection);
    // Takes every tile out of the rows and hides it; the cursor fader lets go.
    void ClearRows();
    // The Fade tile follows the size: range 0 to half the size (at least 1), showing that.
    void ResetFadeToSize();
    // Whether the Fade tile follows the Size tile for the current pattern.
    virtual bool FadeFollowsSize() const = 0;
    // The generator's too-many-steps flag for this kind of effect.
    virtual bool StepsExceeded() const = 0;
    CEffectCheckBox* MakeCheck(const QString& title, int icon, bool state);

private:
    void BuildLayout();
};

#endif
