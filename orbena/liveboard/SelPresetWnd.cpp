/*
 * Builds and drives the panel of one channel. The constructor stacks the name, an optional colour
 * preview, the preset list beside one or two faders, the trigger button, the mode control and the
 * channel number. Data runs both ways: a fader move reaches a value slot, is turned from the shown
 * scale into a DMX level and goes to `pShow`, while UpdateDmxLevels reads the scene layer and sets
 * the faders from it. `m_bUpdating` keeps these two paths apart: it is raised while the code
 * itself moves a fader, and the value slots return at once while it is up.
 */
#include "liveboard/SelPresetWnd.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "engine/Show.h"
#include "fixtures/ChannelPixmaps.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/ShowQuery.h"
#include "liveboard/ColorPreview.h"
#include "liveboard/SelPresetPick.h"
#include "liveboard/SelPresetsList.h"
#include "liveboard/SelectionTriggers.h"
#include "widgets/OBSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// `name` in `room` pixels: whole on one line, else on two lines broken at the blank that
// leaves the longer line shortest, else shortened with an ellipsis.
QString FittedName(const QFontMetrics& fm, const QString& name, int room)
{
    if (fm.horizontalAdvance(name) <= room)
        return name;
    int best = -1;
    // One above `room`, so only a break whose longer line fits is taken. With room 50, a break
    // giving 51 is refused, one giving 45 is taken, and a later one giving 38 replaces it.
    int bestWidth = room + 1;
    for (int at = name.indexOf(QLatin1Char(' ')); at > 0; at = name.indexOf(QLatin1Char(' '), at + 1)) {
        const int width = qMax(fm.horizontalAdvance(name.left(at)), fm.horizontalAdvance(name.mid(at + 1)));
        if (width < bestWidth) {
            best = at;
            bestWidth = width;
        }
    }
    if (best > 0)
        return name.left(best) + QLatin1Char('\n') + name.mid(best + 1);
    return fm.elidedText(name, Qt::ElideRight, room);
}

// The LSB half of a colour dimmer gets no preview; the colour follows the coarse channel alone.
bool IsColorDimmer(const COBChannel* channel)
{
    return channel->type == CHANNEL_COLOR_DIMMER && !channel->lsb;
}

QLabel* FramedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    return label;
}

// The scene layer's level of `channel` in `fixture`; 0 outside the show's layers.
int SceneLevel(const CFixture* fixture, const COBChannel* channel)
{
    // `index` counts from 0 within the fixture: a fixture at address 10 has its channel of index 3
    // at 13. HasSlot is asked before the level array is indexed with the result.
    const int address = fixture->address + channel->index;
    return pShow && pShow->HasSlot(fixture->universe, address) ? pShow->sceneDmxLevels[fixture->universe][address] : 0;
}

} // namespace

CSelPresetWnd::CSelPresetWnd(COBChannel* channel, CFixtureProfile* profile, bool highlighted, bool percent,
                             QWidget* parent)
    : QWidget(parent), m_bHighlighted(highlighted), m_bPercent(percent), m_pChannel(channel)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // A colour dimmer is told apart by the colour of its text, its `colorMax`, since each one
    // carries the same word.
    if (channel->type == CHANNEL_COLOR_DIMMER) {
        m_pNameLabel = FramedLabel(QStringLiteral("Dimmer"), this);
        const QColor full = channel->colorMax;
        m_pNameLabel->setStyleSheet(
            QStringLiteral("QLabel { color: rgb(%1, %2, %3) }").arg(full.red()).arg(full.green()).arg(full.blue()));
    } else {
        m_pNameLabel = FramedLabel(channel->name, this);
    }
    column->addWidget(m_pNameLabel);
    if (IsColorDimmer(channel)) {
        m_pColorPreview = new CColorPreview(this);
        column->addWidget(m_pColorPreview, 0, Qt::AlignHCenter);
    }

    auto* faders = new QHBoxLayout();
    faders->setContentsMargins(0, 0, 0, 0);
    faders->setSpacing(0);
    // Without presets the list stays null, which ForgetPick tests and the panel's width below
    // depends on.
    if (!channel->presets.isEmpty()) {
        m_pPresetsList = new CSelPresetsList(this);
        // Added last to first, so the first preset ends up at the bottom: of three presets, row 0
        // shows preset 2 and row 2 shows preset 0. ForgetPick scrolls to the bottom for this
        // reason.
        for (int i = channel->presets.size() - 1; i >= 0; --i)
            AddPresetButton(channel->presets.at(i), profile);
        connect(m_pPresetsList, &QListWidget::itemPressed, this, &CSelPresetWnd::OnPresetChanged);
        faders->addWidget(m_pPresetsList);
    }
    // The fine fader exists only for an MSB channel with a partner. In other panels
    // `m_pFineSlider` stays null, and code that uses it has to allow for that.
    const bool pair = channel->msb && channel->partner;
    if (pair) {
        m_pValueSlider = new CSliderCtrl(QStringLiteral("MSB"), -1, this);
        m_pFineSlider = new CSliderCtrl(QStringLiteral("LSB"), -1, this);
        auto* stack = new QVBoxLayout();
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(0);
        stack->addWidget(m_pValueSlider);
        stack->addWidget(m_pFineSlider);
        faders->addLayout(stack);
        connect(m_pFineSlider, &CSliderCtrl::valueChanged, this, &CSelPresetWnd::OnPresetMValueChanged);
    } else {
        m_pValueSlider = new CSliderCtrl(QString(), true, this);
        faders->addWidget(m_pValueSlider);
    }
    connect(m_pValueSlider, &CSliderCtrl::valueChanged, this, &CSelPresetWnd::OnPresetValueChanged);
    SetFullRange(m_pValueSlider, percent);
    SetFullRange(m_pFineSlider, percent);
    column->addLayout(faders, 1);

    m_pTrigger = new CSliderTriggerCtrl(true, this);
    connect(m_pTrigger, &CSliderTriggerCtrl::pressed, this, &CSelPresetWnd::OnTriggerPressed);
    column->addWidget(m_pTrigger);
    m_pModeCtrl = new CPresetModeCtrl(this);
    connect(m_pModeCtrl, &CPresetModeCtrl::modeChanged, this, &CSelPresetWnd::OnActivModeChanged);
    column->addWidget(m_pModeCtrl);
    // The control is built in either case, so ShowActivMode of the row can bring it back later
    // without rebuilding the panel.
    if (!pShow || !pShow->mainWndFlags.programsMode)
        m_pModeCtrl->hide();
    // Shown counting from 1: a pair with the indexes 4 and 5 reads "#5 / #6".
    const QString number = pair ? QStringLiteral("#%1 / #%2").arg(channel->index + 1).arg(channel->partner->index + 1)
                                : QStringLiteral("#%1").arg(channel->index + 1);
    m_pNumberLabel = FramedLabel(number, this);
    column->addWidget(m_pNumberLabel);

    // The 53 pixels of the preset list plus 58 for the faders, or the 58 alone. It has to be set
    // before the name is fitted, because `width()` is read for that below.
    setFixedWidth(m_pPresetsList ? 111 : 58);
    // A profile's channel names run long: the name takes the faders' small type, one that
    // still does not fit goes on two lines at a blank ("Gobo" over "wheel"), and only what
    // fits neither way is shortened, the whole name in its tool tip.
    QFont small = m_pNameLabel->font();
    // A font sized in pixels reports a point size of -1 and gets 8 here; a smaller point size is
    // kept, a larger one comes down to 8.
    small.setPointSize(qMin(small.pointSize() > 0 ? small.pointSize() : 8, 8));
    m_pNameLabel->setFont(small);
    // Taken before the label's text is replaced, so that the tool tip gets the name without breaks
    // or ellipsis.
    const QString name = m_pNameLabel->text();
    const int room = width() - 2 * m_pNameLabel->frameWidth() - 2;
    m_pNameLabel->setText(FittedName(QFontMetrics(small), name, room));
    m_pNameLabel->setToolTip(name);
    // Every panel's name takes two lines' height, so the faders of a row stay level whether
    // a name needed one line or two.
    m_pNameLabel->setFixedHeight(2 * QFontMetrics(small).height() + 2 * m_pNameLabel->frameWidth());
}

// Appends one preset to the list, so the order of the calls is the order of the rows. The picture
// comes from the profile when there is one, is otherwise drawn from the preset, and falls back to
// the undefined picture when the result is null.
void CSelPresetWnd::AddPresetButton(COBPreset* preset, CFixtureProfile* profile)
{
    QPixmap picture;
    if (profile) {
        picture = profile->GetPixmap(m_pChannel, preset);
    } else {
        picture = CChannelPixmaps::DrawPreset(preset, CChannelPixmaps::SIZE,
                                              [](const QString& path) { return CChannelPixmaps::LoadPictureOrUndef(path); });
    }
    if (picture.isNull())
        picture = CChannelPixmaps::GetUndefPixmap();
    // Giving the list as parent both appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(QIcon(picture), QString(), m_pPresetsList);
    item->setToolTip(preset->name);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void CSelPresetWnd::SelectSlider()
{
    m_pValueSlider->m_pSlider->setFocus(Qt::OtherFocusReason);
}

void CSelPresetWnd::SetDisplayMode(bool percent)
{
    // Stored first because Level and Shown convert by it. Only the scale changes here;
    // UpdateDmxLevels is what puts the scene's levels into it.
    m_bPercent = percent;
    // A range that clamps a fader moves it: that is the display changing, not a level.
    m_bUpdating = true;
    SetFullRange(m_pValueSlider, percent);
    SetFullRange(m_pFineSlider, percent);
    m_bUpdating = false;
}

// `level` is a DMX level from 0 to 255, not the percentage a fader may be showing. Panels without
// a preview ignore the call.
void CSelPresetWnd::UpdateDimmerColor(unsigned char level)
{
    if (m_pColorPreview)
        m_pColorPreview->SetColor(CColorPreview::Interpolate(m_pChannel->colorMin, m_pChannel->colorMax, level));
}

// `value` is in the fader's shown scale. Setting it can come back through the value slots, so
// callers raise `m_bUpdating` first. A null fader is skipped, which lets callers pass
// `m_pFineSlider` unchecked.
void CSelPresetWnd::ShowValue(CSliderCtrl* fader, int value)
{
    if (fader && fader->m_pSlider->value() != value)
        fader->m_pSlider->setValue(value);
}

void CSelPresetWnd::ForgetPick()
{
    m_pSelectedItem = nullptr;
    if (m_pPresetsList) {
        m_pPresetsList->clearSelection();
        m_pPresetsList->scrollToBottom();
    }
}

// Without a fixture the panel keeps what it shows, the picked preset included.
void CSelPresetWnd::UpdateDmxLevels(CFixture* fixture)
{
    if (!fixture)
        return;
    // Keeps a mere display from being written back rounded. In percent a level of 200 shows as 200
    // * 100 / 255 = 78, and 78 would return as 78 * 255 / 100 = 198.
    m_bUpdating = true;
    ForgetPick();
    // The full range comes before the value, which a narrower range would clamp.
    SetFullRange(m_pValueSlider, m_bPercent);
    const int level = SceneLevel(fixture, m_pChannel);
    ShowValue(m_pValueSlider, Shown(level));
    UpdateDimmerColor(static_cast<unsigned char>(level));
    if (m_pFineSlider && m_pChannel->partner)
        ShowValue(m_pFineSlider, Shown(SceneLevel(fixture, m_pChannel->partner)));
    m_bUpdating = false;
}

// The pick gets the item remembered so far as well as the pressed one, and its result becomes the
// new memory. `m_bUpdating` is not raised, so a fader moved by the pick is handled like a move by
// hand.
void CSelPresetWnd::OnPresetChanged(QListWidgetItem* item)
{
    m_pSelectedItem =
        PickSelPreset(m_pPresetsList, m_pSelectedItem, item, m_pChannel, m_pValueSlider, m_pFineSlider, m_bPercent);
}

void CSelPresetWnd::MarkActiv()
{
    if (pShowQuery && pShowQuery->CanMarkActiv())
        SetActivMode(CPresetModeCtrl::MODE_ON);
}

// Sets the state without emitting `modeChanged`. MarkActiv can therefore switch the control on
// after a level edit without OnActivModeChanged writing the faders' levels a second time.
void CSelPresetWnd::SetActivMode(int mode)
{
    if (m_pModeCtrl->m_nMode != mode) {
        m_pModeCtrl->m_nMode = mode;
        m_pModeCtrl->update();
    }
}

void CSelPresetWnd::OnPresetValueChanged(int value)
{
    if (m_bUpdating || !pShow)
        return;
    // In percent, 50 becomes 50 * 255 / 100 = 127 and 100 becomes 255. The show and the preview
    // both get this converted level.
    const int level = Level(value);
    pShow->UpdatePresetLevels(m_pChannel, static_cast<unsigned char>(level));
    MarkActiv();
    UpdateDimmerColor(static_cast<unsigned char>(level));
}

// The fine fader edits the partner channel. The colour preview is left alone, since it follows the
// coarse level only.
void CSelPresetWnd::OnPresetMValueChanged(int value)
{
    if (m_bUpdating || !pShow || !m_pChannel->partner)
        return;
    pShow->UpdatePresetLevels(m_pChannel->partner, static_cast<unsigned char>(Level(value)));
    MarkActiv();
}

void CSelPresetWnd::SetTriggerMarks(bool midi, bool dmx)
{
    m_pTrigger->SetMarks(midi, dmx);
}

void CSelPresetWnd::OnTriggerPressed()
{
    // The panel's channel, at its place in every selected fixture's mode.
    if (pShow)
        BindSelectionTrigger(
            *pShow, [this](const CFixtureProfile*) { return QList<const COBChannel*>{m_pChannel}; }, m_pTrigger);
}

// Uses `pShow` unchecked: OnActivModeChanged has tested it before calling this or
// ResetActivChannels, and another caller would have to do the same.
void CSelPresetWnd::WriteFaderLevels()
{
    pShow->UpdatePresetLevels(m_pChannel, static_cast<unsigned char>(Level(m_pValueSlider->m_pSlider->value())));
    if (m_pChannel->partner && m_pFineSlider)
        pShow->UpdatePresetLevels(m_pChannel->partner,
                                  static_cast<unsigned char>(Level(m_pFineSlider->m_pSlider->value())));
}

void CSelPresetWnd::ResetActivChannels()
{
    pShow->ResetSelectedChannelsActivMode(m_pChannel->index);
}

void CSelPresetWnd::OnActivModeChanged(bool bActiv)
{
    if (!pShow)
        return;
    if (bActiv) {
        WriteFaderLevels();
        return;
    }
    // Raised so that the zeros shown below are not taken for level edits, which would also let
    // MarkActiv turn the control on again. The clearing in the show is left to ResetActivChannels.
    m_bUpdating = true;
    ForgetPick();
    SetFullRange(m_pValueSlider, m_bPercent);
    ShowValue(m_pValueSlider, 0);
    UpdateDimmerColor(0);
    ShowValue(m_pFineSlider, 0);
    ResetActivChannels();
    m_bUpdating = false;
}

void CSelPresetWnd::paintEvent(QPaintEvent* event)
{
    // A fader's repaint reaches the panel under it: unfilled, the panel has only its frame at
    // its edge to draw, and nothing where a repaint stays inside it.
    if (!m_bHighlighted && rect().adjusted(1, 1, -1, -1).contains(event->region().boundingRect()))
        return;
    // A highlighted panel always gets this far, because its background has to be filled again
    // wherever a repaint touched it. The frame is drawn after the fill, which would otherwise
    // cover it.
    QPainter painter(this);
    if (m_bHighlighted)
        painter.fillRect(rect(), KitColor(17));
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 1, height() - 1), KitColor(9));
}

} // namespace orbena
