#ifndef GRADIENTEDITING_H
#define GRADIENTEDITING_H

#include "effects/GradientPlayer.h"

class CEffectGenerator;
class CGradientCtrl;
class CGradientEffect;
class QPushButton;
class QWidget;

// What both programs' gradient editors do alike with the peg bar, the frames and the play
// position: each editor window derives from it next to its own window base, builds the bar
// and the delete button through it, and passes in where the two differ.
class CGradientEditing
{
public:
    // When a dynamic gradient plays from its first step again after its frames were
    // computed anew, besides on a restart: once its next step is gone and there are frames
    // (Dravik's editor), or once its current or its next step is gone (Orbena's).
    enum eReplay { REPLAY_NEXT_GONE = 0, REPLAY_STEP_GONE = 1 };

    // `firstFadeStep`: the step whose duration the first fade takes on a replay (Dravik's
    // editor 0, Orbena's 1).
    CGradientEditing(CEffectGenerator* generator, int firstFadeStep, eReplay replay);
    virtual ~CGradientEditing() = default;

    CGradientPlayer player;
    // Set while the record or the frames change: the tick then writes nothing.
    bool busy = false;
    QPushButton* deleteBtn = nullptr;
    CGradientCtrl* gradientCtrl = nullptr;

protected:
    // The delete button, off until an inner peg is selected; `icon` in the 32-pixel sheet.
    void MakeDeleteButton(int icon, QWidget* parent);
    // The bar over the effect's length, loaded with its pegs.
    void MakeGradientBar(const CGradientEffect& shown, bool hasWhite, QWidget* parent);
    // Another peg is selected: the delete button follows; true when the window loads the
    // peg's colour into its picker.
    bool SelectPeg(int iPeg, bool hasPicker);
    // The bar's pegs into `gradient`, its frames computed again, the play position replayed
    // with `restart` or by the window's rule.
    void Recompute(CGradientEffect* gradient, bool restart);
    // The frames rescaled by intensity and white mode, the tick held off meanwhile.
    void Rescale();
    // The effect's length on the bar's ruler.
    void ShowLength(int ms);

private:
    int firstFadeStep;
    eReplay replay;
};

#endif
