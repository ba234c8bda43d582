#ifndef SAWHEELCOLORPICKER_H
#define SAWHEELCOLORPICKER_H

#include "standalone/SaColorPicker.h"

class CColorPicker;

// The program's colour picker (wheel, sliders and white level) as the stand-alone colour
// dialog uses it.
class CSaWheelColorPicker : public CSaColorPicker
{
    Q_OBJECT
public:
    explicit CSaWheelColorPicker(QWidget* parent = nullptr);

    void SetColor(const COBColor& color) override;
    COBColor Color() const override;
    QSize sizeHint() const override;
    CColorPicker* Picker() const { return m_picker; }

private:
    CColorPicker* m_picker;
};

#endif
