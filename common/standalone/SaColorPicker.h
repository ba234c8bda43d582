#ifndef SACOLORPICKER_H
#define SACOLORPICKER_H

#include <QWidget>

#include <functional>

#include "frame/OBColor.h"

// The colour picker with its white field as the stand-alone colour dialog sees it; the
// dialog's caller reads the picked colour after OK.
class CSaColorPicker : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Shows the colour (white byte included) without reporting it.
    virtual void SetColor(const COBColor& color) = 0;
    virtual COBColor Color() const = 0;

signals:
    void colorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW);
};

using SaColorPickerFactory = std::function<CSaColorPicker*(QWidget* parent)>;
// The program's own picker unless another factory is set (a test's); null puts it back.
void SetSaColorPickerFactory(SaColorPickerFactory factory);
CSaColorPicker* CreateSaColorPicker(QWidget* parent);

#endif
