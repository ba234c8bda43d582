#ifndef EFFECTSLIDERSPINBOX_H
#define EFFECTSLIDERSPINBOX_H

#include "widgets/SliderSpinBox.h"

// The number box of an effect parameter tile; its range is the tile's range.
class CEffectSliderSpinBox : public CSliderSpinBox
{
    Q_OBJECT
public:
    explicit CEffectSliderSpinBox(QWidget* parent = nullptr);
};

#endif
