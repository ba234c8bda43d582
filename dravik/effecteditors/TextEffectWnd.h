#ifndef TEXTEFFECTWND_H
#define TEXTEFFECTWND_H

#include <QFont>

#include "effecteditors/PreviewedEffectWnd.h"
#include "effects/Effect.h"

class CCustomGroupBox;
class CDirectionCtrl;
class CEffectSlider;
class CMatrixPreviewWnd;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The pane of a matrix text: a line of text in a font, text and background colours, still
// or scrolling in one of four directions. It computes only once a matrix is selected.
class CTextEffectWnd : public CPreviewedEffectWnd
{
    Q_OBJECT

public:
    // `effect` (may be null) is copied; the window never deletes its copy.
    CTextEffectWnd(CMatrixTextEffect* effect, CEffectGenerator* generator, QWidget* parent);

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix* matrix) override;

    // A scrolling text keeps no offset along its direction: that tile shows 0, disabled.
    void UpdateOffset();
    void UpdateEffect(bool reset);

    CMatrixTextEffect* effect;   // the copy, owned by the generator
    CMatrixPreviewWnd* preview;
    QScrollArea* scrollArea;
    CCustomGroupBox* textBox;
    CCustomGroupBox* paramsBox;
    CCustomGroupBox* previewBox;
    QLineEdit* textEdit;
    QPushButton* fontBtn;
    CDirectionCtrl* direction;
    CEffectSlider* speedSlider;
    CEffectSlider* intensitySlider;
    CEffectSlider* hOffsetSlider;
    CEffectSlider* vOffsetSlider;
    // Set while a swatch is loaded into the picker and while the offsets are adjusted.
    bool lock = false;

public slots:
    void OnTextEdited(const QString& text);
    void OnFont();
    void OnFontChanged(const QFont& font);
    void OnHorzOffsetChanged(int value);
    void OnVertOffsetChanged(int value);
    void OnSpeedValueChanged(int value);
    void OnIntensityChanged(int value);
    void OnWModeChanged(eWChanMode eMode) override;
    void OnDirectionChanged(eDirection eDir);
    void OnSelColorChanged(int iSel);
    void OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                        unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW) override;

private:
    void BuildLayout();
};

#endif
