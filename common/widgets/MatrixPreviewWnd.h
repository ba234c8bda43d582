#ifndef MATRIXPREVIEWWND_H
#define MATRIXPREVIEWWND_H

#include "widgets/TrichroPreviewWnd.h"

// The preview of an edited matrix effect: the generator's grid, each cell written only
// where its beam is selected on its fixture.
class CMatrixPreviewWnd : public CTrichroPreviewWnd
{
public:
    CMatrixPreviewWnd(CEffectGenerator* generator, QWidget* parent) : CTrichroPreviewWnd(generator, true, parent) {}

    void UpdateBackground() override;
    void OnTimer(bool write, int elapsed) override;
};

#endif
