#ifndef ORBENA_STANDINEFFECTWND_H
#define ORBENA_STANDINEFFECTWND_H

#include "effectwindows/EffectEditorArgs.h"
#include "effectwindows/EffectFrameWnd.h"

namespace orbena {

// The editor of a kind whose own editor has not landed: it binds a record of its kind made
// for the generator's targets (the stored default when there is one) and computes it once,
// so that Generate and New have frames to write. It shows no control.
class CStandInEffectWnd : public CEffectFrameWnd
{
    Q_OBJECT

public:
    static CEffectWnd* Create(const CEffectEditorArgs& args);

    CStandInEffectWnd(const CEffectEditorArgs& args);

    eEffect kind;

protected:
    void WriteSwatchColor(int, const COBColor&) override {}

private:
    CEffect* MakeRecord() const;
};

} // namespace orbena

#endif
