#ifndef MATRIXPANESTEPS_H
#define MATRIXPANESTEPS_H

#include <QString>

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

// The video files by suffix, any case.
bool IsVideoFile(const QString& fileName);
// The open dialogs' patterns of video files ("*.avi *.m4v ...").
QString VideoPatterns();

#endif
