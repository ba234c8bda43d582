#ifndef MATRIXPANESTEPS_H
#define MATRIXPANESTEPS_H

#include <QRect>
#include <QString>

class CEffectSlider;
class CEffectWnd;
class CMatrix;
class CMatrixColorEffect;
class CTrichroEffectManager;

// What the media and video panes do alike.

// A new matrix for the effect: the player stops, the effect takes the matrix and its
// fixtures from the selection, the generator binds and computes it, the player goes on
// where it was, and the length is reported. Nothing for a null matrix.
void BindMatrixEffect(CEffectWnd* wnd, CMatrixColorEffect* effect, CTrichroEffectManager* manager,
                      CMatrix* matrix);

// A parameter tile of the pane with its caption word, icon, range and value; a press on
// it lends it the pane's cursor fader.
CEffectSlider* MakePaneSlider(CEffectWnd* wnd, int word, int icon, int min, int max, int value);

// A newly chosen file: an area selected in the old one no longer applies.
template <class Values>
void TakeMediaFile(Values& values, const QString& file)
{
    values.file = file;
    values.area = false;
    values.areaRect = QRect();
    values.displayRect = QRect();
}

// The video files by suffix, any case.
bool IsVideoFile(const QString& fileName);
// The open dialogs' patterns of video files ("*.avi *.m4v ...").
QString VideoPatterns();

#endif
