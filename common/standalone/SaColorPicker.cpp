/*
 * Creates the picker from the factory held in a function-local static, or a wheel picker while
 * that factory is empty.
 */
#include "standalone/SaColorPicker.h"

#include "standalone/SaWheelColorPicker.h"

namespace {

SaColorPickerFactory& Factory()
{
    static SaColorPickerFactory factory;
    return factory;
}

} // namespace

void SetSaColorPickerFactory(SaColorPickerFactory factory) { Factory() = std::move(factory); }

CSaColorPicker* CreateSaColorPicker(QWidget* parent)
{
    return Factory() ? Factory()(parent) : new CSaWheelColorPicker(parent);
}
