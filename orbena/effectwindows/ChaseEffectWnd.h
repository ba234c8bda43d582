#ifndef ORBENA_CHASEEFFECTWND_H
#define ORBENA_CHASEEFFECTWND_H

#include <QStringList>

#include "effectwindows/EffectFrameWnd.h"

class CColorChase;
class CSliderCtrl;
class QCheckBox;
class QComboBox;
class QPushButton;

namespace orbena {

// What the colour chase and matrix animation editors share: a type combo that decides
// which of the fixed row of sliders show and which boxes are enabled, the switch-direction
// button, the loop and option boxes (and the matrix's vertical box), and the handlers of
// the chase's parameters. Each editor supplies its type table through OnComboChanged and
// says what its fade slider and option box mean.
class CChaseEffectWnd : public CEffectFrameWnd
{
    Q_OBJECT

public:
    // What one type shows: the sliders, the enabled button and boxes, and a fixed number of
    // colours (below 1: the number slider instead).
    struct SCtrls {
        bool size, space, fade, fadeSizeMode, step, direction, vertical, comeBack;
        int colours;
    };

    CChaseEffectWnd(CEffectGenerator* generator, CMatrix* matrix, IEffectColorPicker* picker, QWidget* parent);

    void UpdateLanguage() override;

    CColorChase* chase = nullptr;   // the bound record's chase parameters, null when declined
    int* space = nullptr;           // the matrix animation's space between figures
    QComboBox* typeCombo = nullptr;
    QPushButton* directionButton = nullptr;
    CSliderCtrl* numSlider = nullptr;
    CSliderCtrl* sizeSlider = nullptr;
    CSliderCtrl* spaceSlider = nullptr;   // the matrix animation's only
    CSliderCtrl* fadeSlider = nullptr;
    CSliderCtrl* stepSlider = nullptr;
    CSliderCtrl* speedSlider = nullptr;
    CSliderCtrl* intensitySlider = nullptr;
    QCheckBox* verticalCheck = nullptr;   // the matrix animation's only
    QCheckBox* loopCheck = nullptr;
    QCheckBox* optionCheck = nullptr;
    CCustomGroupBox* colorsBox = nullptr;
    CCustomGroupBox* parametersBox = nullptr;
    CCustomGroupBox* propertiesBox = nullptr;

public slots:
    virtual void OnComboChanged(int index) = 0;
    void OnCheckVertical(int state);
    void OnCheckComeBack(int state);
    void OnCheckParam(int state);
    void OnNumValueChanged(int value);
    void OnSizeValueChanged(int value);
    void OnSpaceValueChanged(int value);
    void OnFadeValueChanged(int value);
    void OnStepCoeffValueChanged(int value);
    void OnSwitchDirection();

protected:
    // Builds every control from the record's values (`chase` may be null: a declined record),
    // the combo at `type`; a `space` of 0 or more and `vertical` add the matrix's slider (with
    // range labels on Space, Fade and Step) and box; sizes run
    // from 1 to `sizeTop`. Each control is connected once it shows its value, so building
    // writes nothing into the record. `propertiesHeight`: the properties group's height.
    void BuildChaseCtrls(const CColorChase& values, int type, int stepTime, int intensity, int space,
                         bool vertical, int sizeTop, int propertiesHeight);
    // The combo's entries, in type order.
    virtual QStringList TypeItems() const = 0;
    // The two layouts: beside a strip preview (fixtures), or around a grid preview.
    void LayOutStrip();
    void LayOutGrid();
    // Sets the controls for the current type, with the updating-controls flag set. Boxes
    // that get disabled also clear the record flag they show, as their handlers would.
    void UpdateChaseCtrls(const SCtrls& ctrls);
    // The fade slider as a fade size: its range, the record's fade size adjusted as the type
    // wants.
    virtual void FadeSizeRange(int& min, int& max) = 0;
    // The option box of the current type: its word (0: none, the box disabled) and the
    // record flag it shows and sets (null: it sets nothing).
    virtual int OptionWord() const = 0;
    virtual bool* OptionFlag() = 0;
    // The record's vertical flag (the matrix animation's; null for the chase).
    virtual bool* VerticalFlag() { return nullptr; }
    // The size slider moved: what else follows it (with the updating-controls flag set).
    virtual void SizeChanged(int size) {}
    // The fade size half of `size` (at least 1), the fade slider from 0 to it, showing it.
    void FadeToHalfSize(int size);
    void WriteSwatchColor(int index, const COBColor& color) override;
    void ShowDirection();
    // The end of building: the record's type chosen (its controls, the first computation),
    // the show told an effect plays. A type past the `count` known ones is computed as it is.
    void StartChase(int type, int count);

private:
    CSliderCtrl* MakeSlider(const char* caption, bool rangeLabels, int min, int max, int value,
                            void (CChaseEffectWnd::*slot)(int));
    // Shows the record's flag in an enabled box, or clears the box and the flag disabled.
    void SetBox(QCheckBox* box, bool enabled, bool* flag);
    // A record flag from a box's state; the effect follows unless the editor set the box.
    void StoreCheck(bool* flag, int state);
    static void ShowValue(CSliderCtrl* slider, bool shown, int value);
};

} // namespace orbena

#endif
