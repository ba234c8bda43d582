#ifndef ORBENA_TEXTEFFECTWND_H
#define ORBENA_TEXTEFFECTWND_H

#include <QFont>

#include "effects/Effect.h"
#include "effectwindows/EffectEditorArgs.h"
#include "effectwindows/EffectFrameWnd.h"

class CDirectionCtrl;
class CSliderCtrl;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace orbena {

// The text effect editor: a text in a chosen font on the matrix's beam grid, still or
// scrolling, in a text colour on a background, shifted by two offsets.
class CTextEffectWnd : public CEffectFrameWnd
{
    Q_OBJECT

public:
    // `picker` may be null; the editor always works on a matrix.
    CTextEffectWnd(CEffectGenerator* generator, CMatrix* matrix, IEffectColorPicker* picker, QWidget* parent);
    static CEffectWnd* Create(const CEffectEditorArgs& args);

    void UpdateLanguage() override;
    // The offset that scrolling moves is 0 and locked; the other is free.
    void UpdateOffset();

    CMatrixTextEffect* text = nullptr;   // the generator's once bound
    QLineEdit* textEdit = nullptr;
    QPushButton* fontButton = nullptr;
    QSpinBox* hOffsetBox = nullptr;
    QSpinBox* vOffsetBox = nullptr;
    QLabel* hOffsetLabel = nullptr;
    QLabel* vOffsetLabel = nullptr;
    CSliderCtrl* speedSlider = nullptr;
    CSliderCtrl* intensitySlider = nullptr;
    CDirectionCtrl* directionCtrl = nullptr;
    CCustomGroupBox* textBox = nullptr;
    CCustomGroupBox* colorsBox = nullptr;
    CCustomGroupBox* offsetBox = nullptr;
    CCustomGroupBox* parametersBox = nullptr;

public slots:
    void OnTextEdited(const QString& value);
    // The font dialog: the preview follows the font the user browses; a cancel puts the
    // font from before back.
    void OnFont();
    void OnFontChanged(const QFont& font);
    void OnHorzOffsetChanged(int value);
    void OnVertOffsetChanged(int value);
    void OnDirectionChanged(eDirection dir);

protected:
    void WriteSwatchColor(int index, const COBColor& color) override;

private:
    void BuildControls(const SMatrixTextValues& values, int time, int intensity, int rows, int columns);
    void LayOut();
    void FitText();
    static QString ParametersTitle();
};

} // namespace orbena

#endif
