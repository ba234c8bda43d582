#ifndef MATRIXPANESTEPS_H
#define MATRIXPANESTEPS_H

#include <QRect>
#include <QString>

#include <initializer_list>

#include "patch/OBFileDialogs.h"

class CCustomGroupBox;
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

// The pane's "Parameters" group: the tiles down a column, a stretch before each and after
// the last.
CCustomGroupBox* MakeParamsBox(CEffectWnd* wnd, std::initializer_list<CEffectSlider*> sliders);

// A pane's Open: the open dialog in the pane's remembered folder; a chosen file becomes the
// working effect's, an area selected in the old one no longer applies, and the pane updates.
template <class Pane>
void OpenPaneFile(Pane* pane, const QString& caption, const QString& filter)
{
    const QString file = GetOpenFileName(pane, caption, Pane::openFolder, filter);
    if (file.isEmpty())
        return;
    auto& values = *pane->effect;
    values.file = file;
    values.area = false;
    values.areaRect = QRect();
    values.displayRect = QRect();
    pane->Update();
}

#endif
