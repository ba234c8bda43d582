#ifndef ORBENA_TRICHROEFFECTWND_H
#define ORBENA_TRICHROEFFECTWND_H

#include "effectwindows/ChaseEffectWnd.h"
#include "effectwindows/EffectEditorArgs.h"

class CTrichroEffect;

namespace orbena {

// The colour chase editor: twelve chase types over the targets, shown on a strip of the
// fixtures or, on a matrix, on its grid.
class CTrichroEffectWnd : public CChaseEffectWnd
{
    Q_OBJECT

public:
    // `matrix` and `picker` may be null.
    CTrichroEffectWnd(CEffectGenerator* generator, CMatrix* matrix, IEffectColorPicker* picker, QWidget* parent);
    static CEffectWnd* Create(const CEffectEditorArgs& args);

    void UpdateCtrls(bool size, bool fade, bool fadeSizeMode, bool step, bool direction, bool comeBack,
                     int colours);

    CTrichroEffect* trichro = nullptr;   // the generator's once bound

public slots:
    void OnComboChanged(int index) override;

protected:
    QStringList TypeItems() const override;
    void FadeSizeRange(int& min, int& max) override;
    int OptionWord() const override;
    bool* OptionFlag() override;
    void SizeChanged(int size) override;
    bool StepsExceeded() const override;
};

} // namespace orbena

#endif
