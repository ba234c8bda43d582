#ifndef ORBENA_MATRIXEFFECTWND_H
#define ORBENA_MATRIXEFFECTWND_H

#include "effectwindows/ChaseEffectWnd.h"
#include "effectwindows/EffectEditorArgs.h"

class CMatrixAnimEffect;

namespace orbena {

// The matrix animation editor: seventeen animations drawn over the matrix's beam grid.
class CMatrixEffectWnd : public CChaseEffectWnd
{
    Q_OBJECT

public:
    // `picker` may be null; the editor always works on a matrix.
    CMatrixEffectWnd(CEffectGenerator* generator, CMatrix* matrix, IEffectColorPicker* picker, QWidget* parent);
    static CEffectWnd* Create(const CEffectEditorArgs& args);

    void UpdateCtrls(bool size, bool space, bool fade, bool fadeSizeMode, bool step, bool direction, bool vertical,
                     bool comeBack, int colours);
    void UpdateLanguage() override;

    CMatrixAnimEffect* anim = nullptr;   // the generator's once bound

public slots:
    void OnComboChanged(int index) override;

protected:
    QStringList TypeItems() const override;
    // The fade size is left as it is: only the size slider moves it.
    void FadeSizeRange(int& min, int& max) override;
    int OptionWord() const override;
    bool* OptionFlag() override;
    bool* VerticalFlag() override;
    void SizeChanged(int size) override;
    bool StepsExceeded() const override;
};

} // namespace orbena

#endif
