#ifndef EFFECTCOLORPICKER_H
#define EFFECTCOLORPICKER_H

#include <QObject>

#include "fixtures/OBTypes.h"
#include "frame/OBColor.h"
#include "frame/OBColorConv.h"

// What an effect editor uses of a colour control of the presets window: the window's own
// effect colour picker, or the first colour control of the selection's panel. The editor
// shows the colour it edits on the control's wheel and follows the control's colour and
// automatic-white mode. The control is a widget of the presets panel; it hands out this
// face (an object of its own that relays its signals), so that the editors and the show
// never depend on the panel's widgets.
class IEffectColorPicker : public QObject
{
    Q_OBJECT

public:
    explicit IEffectColorPicker(QObject* parent = nullptr) : QObject(parent) {}
    ~IEffectColorPicker() override = default;

    // The plan paint tool the control has active (PAINT_NONE when painting is off) and the
    // drawing tool it had before; the pick tool never becomes the previous one.
    virtual ePaintToolType GetPaintTool() const = 0;
    virtual ePaintToolType GetLastPaintTool() const = 0;
    // Selecting the active tool again switches painting off.
    virtual void SelectPaintTool(ePaintToolType tool) = 0;
    // Shows the colour on the control's colour wheel.
    virtual void SetWheelColor(const COBColor& color) = 0;
    // True when the control shows a white channel.
    virtual bool HasWhite() const = 0;
    // The control's colour model; an editor converts the picker's colours by it.
    virtual obColorType GetColorType() const = 0;
    // The whole-colour flag the effect editor host clears; a plain flag, off at first.
    void SetWholeColor(bool bWhole) { m_bWholeColor = bWhole; }
    bool IsWholeColor() const { return m_bWholeColor; }

private:
    bool m_bWholeColor = false;

signals:
    void wModeChanged(eWChanMode mode);
    // Each component is followed by its fine (low) byte.
    void colorChanged(unsigned char r, unsigned char fineR, unsigned char g, unsigned char fineG, unsigned char b,
                      unsigned char fineB, unsigned char w, unsigned char fineW);
};

#endif
