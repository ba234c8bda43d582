/*
 * Paints a fader's preset cell and lets the user pick a preset from a menu. The owner sets the
 * channel, its colour addresses and m_ucValue; at paint time FillColor reads the current output
 * levels through the source, and when it gives no valid colour the cell shows the preset picture
 * for m_ucValue instead. A press builds the menu, whose actions carry preset indexes back to
 * OnContextMenu, which stores the value, repaints and emits it. The setters do not repaint, so a
 * caller must follow them with update().
 */
#include "widgets/DmxPresetCtrl.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "fixtures/FaderPage.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/OBColor.h"
#include "frame/OBColorConv.h"
#include "frame/OBOem.h"
#include "widgets/ColorMix.h"
#include "widgets/FaderBackground.h"
#include "widgets/KeptPainter.h"
#include "widgets/FaderColors.h"

namespace {

constexpr int kIconSize = 24;
// Orbena's colour table: 11 outlines the fixtures, 18 fills a beam that is not selected.
constexpr int ORBENA_COLOR_FRAME = 11;
constexpr int ORBENA_COLOR_BACKGROUND = 18;

} // namespace

CDmxPresetCtrl::CDmxPresetCtrl(const IDmxPresetSource& source, int universe, QWidget* parent)
    : QWidget(parent), m_iUniverse(universe), m_source(source)
{
    if (IsOrbena()) {
        setFixedSize(33, 33);
        return;
    }
    setFixedHeight(32);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CDmxPresetCtrl::Update(COBChannel* channel)
{
    m_pChannel = channel;
}

void CDmxPresetCtrl::SetColorGroup(const SFaderPageEntry& entry)
{
    // A colour dimmer needs only its own address, kept in m_iRed; the other addresses and the
    // colour type then keep their earlier values.
    if (entry.colorGroup || entry.colorDimmer)
        m_iRed = entry.red;
    if (entry.colorGroup) {
        m_iGreen = entry.green;
        m_iBlue = entry.blue;
        m_iWhite = entry.white;
        m_iColorType = entry.colorType;
    }
}

unsigned char CDmxPresetCtrl::OutputLevel(int address) const
{
    // Colour addresses may be -1 for none, so the range is checked before the source is asked;
    // such a colour part reads as 0.
    if (m_iUniverse < 0 || address < 0 || address >= 512)
        return 0;
    return m_source.OutputLevel(m_iUniverse, address);
}

QColor CDmxPresetCtrl::FillColor() const
{
    if (!m_pChannel)
        return QColor();
    if (m_pChannel->IsColorChannel()) {
        unsigned char r = OutputLevel(m_iRed);
        unsigned char g = OutputLevel(m_iGreen);
        unsigned char b = OutputLevel(m_iBlue);
        // CMY and HSV levels arrive in the same three variables and are converted in place, so
        // that from here on r, g and b are RGB.
        if (m_iColorType == COLOR_CMY)
            CMYtoRGB(r, g, b);
        else if (m_iColorType == COLOR_HSV)
            HSVtoRGB(r, g, b);
        if (m_iWhite < 0)
            return QColor(r, g, b);
        return WhiteMixedColor(COBColor(r, g, b, OutputLevel(m_iWhite)));
    }
    if (m_pChannel->IsColorDimmerChannel()) {
        const float f = OutputLevel(m_iRed) / 255.0f;
        auto blend = [f](int zero, int full) {
            // Runs from zero at level 0 to full at 255: with zero 100, full 200 and level 128, f
            // is about 0.502 and the result 150. Equal ends return early, since cutting off the
            // fraction of the float sum could give one less.
            return full == zero ? full : static_cast<int>(full * f + (1.0f - f) * zero);
        };
        const QColor& z = m_pChannel->colorMin;
        const QColor& u = m_pChannel->colorMax;
        return QColor(blend(z.red(), u.red()), blend(z.green(), u.green()), blend(z.blue(), u.blue()));
    }
    return QColor();
}

void CDmxPresetCtrl::update()
{
    CFaderBackground::Repaint(*this, m_pBackdrop);
}

bool CDmxPresetCtrl::event(QEvent* event)
{
    // The base class handles the event first, so Follow sees the widget in the state that results,
    // such as its new size or visibility.
    const bool done = QWidget::event(event);
    if (m_pBackdrop)
        CFaderBackground::Follow(*this, *event);
    return done;
}

void CDmxPresetCtrl::paintEvent(QPaintEvent*)
{
    CKeptPainter kept(this);
    QPainter& painter = kept;
    // What lies beneath shows only where the cell leaves some of the widget unfilled.
    if (m_pBackdrop && CFaderBackground::PaintsUnder(*this) && (IsOrbena() || !m_pChannel))
        m_pBackdrop->PaintUnder(painter, *this);
    PaintOnFace(painter);
}

bool CDmxPresetCtrl::Covers() const
{
    return m_pChannel && !IsOrbena();
}

void CDmxPresetCtrl::PaintOnFace(QPainter& painter)
{
    const bool orbena = IsOrbena();
    // Orbena's cell is a 32-pixel square framed in the fixtures' outline colour on the
    // unselected beams' colour, with its last column and row left to what lies beneath as
    // the gap to its neighbour; Dravik's strip fills and frames the whole widget.
    const QRect cell = orbena ? QRect(0, 0, width() - 1, height() - 1) : rect();
    const QColor frame = FaderSkinColor(orbena ? ORBENA_COLOR_FRAME : 12);
    if (m_pChannel) {
        const QColor fill = FillColor();
        if (fill.isValid()) {
            painter.fillRect(cell, fill);
        } else {
            painter.fillRect(cell, FaderSkinColor(orbena ? ORBENA_COLOR_BACKGROUND : 7));
            // Pan and tilt channels keep the plain background: no preset picture is looked up for
            // them.
            if (m_pChannel->type != CHANNEL_PAN && m_pChannel->type != CHANNEL_TILT) {
                if (COBPreset* preset = m_pChannel->GetPresetFromDmx(m_ucValue)) {
                    // Centres the picture in Dravik's strip: a width of 40 gives (40 - 1 - 23) / 2
                    // = 8, leaving 8 pixels on each side.
                    const int left = orbena ? 4 : (width() - 1 - (kIconSize - 1)) / 2;
                    const QRect target(left, 4, kIconSize, kIconSize);
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                    painter.drawPixmap(target, m_source.PresetPicture(m_pChannel, preset, kIconSize));
                }
            }
        }
    }
    // The one-pixel outline of the cell's own edge pixels, as four fills: a rectangle's
    // stroke costs as much as the rest of the repaint.
    const int w = cell.width();
    const int h = cell.height();
    // The top and bottom rows take the corners, so the side fills start one row lower and are two
    // shorter: a cell 32 high gets sides of 30. The checks keep a cell of one row or column from
    // being filled twice and heights from going negative.
    painter.fillRect(cell.left(), cell.top(), w, 1, frame);
    if (h > 1)
        painter.fillRect(cell.left(), cell.bottom(), w, 1, frame);
    if (h > 2) {
        painter.fillRect(cell.left(), cell.top() + 1, 1, h - 2, frame);
        if (w > 1)
            painter.fillRect(cell.right(), cell.top() + 1, 1, h - 2, frame);
    }
}

void CDmxPresetCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!m_pChannel || m_pChannel->presets.isEmpty())
        return;
    // popup() returns at once, so the menu must outlive this call. It is kept until the next
    // press, which replaces it, or until the widget goes.
    delete m_pMenu;
    m_pMenu = new QMenu(this);
    // Walks backwards, so the last preset stands on top; the action's data still holds the
    // preset's own index in the list.
    for (int i = m_pChannel->presets.size() - 1; i >= 0; --i) {
        COBPreset* preset = m_pChannel->presets.at(i);
        QAction* action = m_pMenu->addAction(QIcon(m_source.PresetPicture(m_pChannel, preset, kIconSize)), preset->name);
        action->setData(i);
        connect(action, &QAction::triggered, this, &CDmxPresetCtrl::OnContextMenu);
    }
    m_pMenu->popup(event->globalPos());
}

void CDmxPresetCtrl::OnContextMenu()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !m_pChannel)
        return;
    const int index = action->data().toInt();
    // The menu stays open while other code runs, and Update may have set another channel since;
    // the index is therefore checked against the present list.
    if (index < 0 || index >= m_pChannel->presets.size())
        return;
    // The value is stored before the signal, so a slot that reads m_ucValue finds the new one.
    m_ucValue = m_pChannel->presets.at(index)->dmxDefault;
    update();
    emit presetChanged(m_ucValue);
}
