#ifndef SACOLORPICKER_H
#define SACOLORPICKER_H

#include <QWidget>

#include <functional>

#include "frame/OBColor.h"

// The colour picker with its white field as the stand-alone colour dialog sees it. The
// program's picker registers a factory; the dialog reads the picked colour after OK.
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
// Null while the program has registered none: the dialog then shows no picker.
void SetSaColorPickerFactory(SaColorPickerFactory factory);
CSaColorPicker* CreateSaColorPicker(QWidget* parent);

#endif
