/*
 * Draws a narrow strip that shows up to two 16-pixel marks and reports a mouse press through
 * `pressed`. The two flags are its state: SetMarks changes them and asks for a repaint, and
 * paintEvent picks the marks, or three dots, from them. Code that writes the flags directly has to
 * call update itself.
 */
#include "widgets/SliderTriggerCtrl.h"

#include <QPainter>

#include "frame/OBOem.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

CSliderTriggerCtrl::CSliderTriggerCtrl(QWidget* pParent) : CSliderTriggerCtrl(true, pParent) {}

CSliderTriggerCtrl::CSliderTriggerCtrl(bool bFramed, QWidget* pParent)
    : QWidget(pParent), m_bMidi(false), m_bDmx(false), m_bFramed(bFramed)
{
    // Orbena's strip is a pixel taller: its 16-pixel marks sit 2 pixels from its top and bottom.
    setFixedHeight(IsOrbena() ? 20 : 19);
    setFocusPolicy(Qt::NoFocus);
}

void CSliderTriggerCtrl::SetMarks(bool midi, bool dmx)
{
    if (m_bMidi == midi && m_bDmx == dmx)
        return;
    m_bMidi = midi;
    m_bDmx = dmx;
    update();
}

void CSliderTriggerCtrl::mousePressEvent(QMouseEvent*)
{
    emit pressed();
}

void CSliderTriggerCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintKitFace(painter, this);
    const int w = width();
    const bool orbena = IsOrbena();
    // `value` gives a null pixmap for an icon the list lacks, and drawing a null pixmap paints
    // nothing, so no check is needed below.
    const QPixmap dmx = pSkinManager ? pSkinManager->m_listIcons16.value(orbena ? ORBENA_ICON_DMX : ICON_DMX) : QPixmap();
    const QPixmap midi = pSkinManager ? pSkinManager->m_listIcons16.value(orbena ? ORBENA_ICON_MIDI : ICON_MIDI) : QPixmap();
    if (m_bDmx && m_bMidi) {
        painter.drawPixmap(4, 2, dmx);
        // The 21 is the mark's 16 pixels and a gap of 5: in a strip 50 wide it covers x = 29 to
        // 44.
        painter.drawPixmap(w - 21, 2, midi);
    } else if (m_bDmx) {
        painter.drawPixmap((w - 16) / 2, 2, dmx);
    } else if (m_bMidi) {
        painter.drawPixmap((w - 16) / 2, 2, midi);
    } else {
        // Orbena writes it in the widget's own text colour.
        painter.setPen(orbena ? palette().color(QPalette::WindowText) : KitColor(8));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("..."));
    }
    if (m_bFramed)
        DrawKitFrame(painter, QPoint(0, 0), QPoint(w - 2, height() - 1), KitFrameColor());
}
