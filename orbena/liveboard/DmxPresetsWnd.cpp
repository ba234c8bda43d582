/*
 * Builds and refreshes the preset panels for the show's selected fixtures: colour pickers,
 * pan/tilt panels, and either dimmer panels or a row of other presets. AddPresets() creates what
 * the selection calls for, and Clear() takes it away again, keeping the rows for reuse. Levels,
 * trigger marks and activ modes flow from the show into the panels through the Update methods, the
 * first two read from the first selected fixture. User changes flow back through the slots at the
 * end, which hand them to the show with a flag for beam or master.
 */
#include "liveboard/DmxPresetsWnd.h"

#include <QHBoxLayout>

#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/OBColor.h"
#include "frame/OBColorConv.h"
#include "frame/OBTrigger.h"
#include "liveboard/ColorPresetCtrl.h"
#include "liveboard/DimmerPresetWnd.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/PanTiltWnd.h"
#include "liveboard/SelPresetsWnd.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/ColorCircleCtrl.h"
#include "widgets/PresetControlRoutes.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// The show's activ states, in the order CShow::activModes keeps them.
enum { ACTIV_RED = 0, ACTIV_MASTER_RED = 4, ACTIV_PAN = 8, ACTIV_MASTER_PAN = 10, ACTIV_DIMMER = 12,
       // The colour states take four places per set, so ACTIV_MASTER_RED + 2 is entry 6. Each pan
       // state is followed directly by its tilt state, so master tilt is entry 11.
       ACTIV_MASTER_DIMMER = 13 };

// Makes a channel that belongs to no profile, with one preset spanning 0 to 255. The caller owns
// it.
COBChannel* NewDimmerChannel(const QString& name)
{
    auto* channel = new COBChannel;
    channel->type = CHANNEL_DIMMER;
    channel->name = name;
    channel->AddDimmerPreset(0, 255, true);
    return channel;
}

// Takes the pointer by reference so that the member itself becomes null; the null tests elsewhere
// in the class rely on that to tell whether a panel exists.
template <class T> void Drop(QHBoxLayout* layout, T*& control)
{
    if (!control)
        return;
    layout->removeWidget(control);
    delete control;
    control = nullptr;
}

// Reads the scene level at the fixture's address plus the channel's index: a fixture at 100 and a
// channel of index 3 read slot 103. A null channel, no show or a slot outside the show gives 0, so
// callers can pass the result of an empty list's value(0).
unsigned char Level(const CFixture* fixture, const COBChannel* channel)
{
    if (!channel || !pShow)
        return 0;
    const int address = fixture->address + channel->index;
    return pShow->HasSlot(fixture->universe, address) ? pShow->sceneDmxLevels[fixture->universe][address] : 0;
}

// Repaints only when a mark changes, so a refresh costs nothing where nothing moved.
void MarkTrigger(CSliderTriggerCtrl* button, const CFixture* fixture, const COBChannel* channel)
{
    if (!button)
        return;
    // Without a channel or a trigger both marks end up false, which clears those left by an
    // earlier fixture.
    const COBTrigger* trigger =
        channel && pShow ? pShow->GetChannelTrigger(fixture->address + channel->index, fixture->universe) : nullptr;
    const bool midi = trigger && trigger->midiTrigger.IsBound();
    const bool dmx = trigger && trigger->dmxTrigger.IsBound();
    button->SetMarks(midi, dmx);
}

// Sets the state directly and repaints only on a change, so that a refresh from the show does not
// go out again as a user's change of mode.
void SetMode(CPresetModeCtrl* mode, int state)
{
    if (!mode || mode->m_nMode == state)
        return;
    mode->m_nMode = state;
    mode->update();
}

void ShowMode(CPresetModeCtrl* mode, bool shown)
{
    if (mode)
        mode->setVisible(shown);
}

} // namespace

CDmxPresetsWnd::CDmxPresetsWnd(QWidget* parent)
    : QWidget(parent),
      m_pLayout(new QHBoxLayout(this)),
      m_pDimmerChannel(NewDimmerChannel(tr("Dimmer"))),
      m_pMasterDimmerChannel(NewDimmerChannel(tr("Master Dim.")))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // Panels are inserted in front of this stretch, so they stay packed together at the start of
    // the layout.
    m_pLayout->addStretch();
}

CDmxPresetsWnd::~CDmxPresetsWnd()
{
    // The dimmer panels point at the synthetic channels: they go first.
    Clear();
    // Clear() only hides the current row, so the kept rows have to be deleted separately.
    ReleasePresetsWnd();
    delete m_pDimmerChannel;
    delete m_pMasterDimmerChannel;
}

bool CDmxPresetsWnd::Percent() const { return LiveSettings().m_bDisplayPercent; }

// Deletes the panels made for the selection but only detaches and hides the current row, which
// stays in m_rows for the next fixture of the same profile and mode.
void CDmxPresetsWnd::Clear()
{
    m_bColorShown = m_bMasterColorShown = m_bPanTiltShown = m_bMasterPanTiltShown = false;
    m_bDimmerShown = m_bMasterDimmerShown = false;
    Drop(m_pLayout, m_pColorPicker);
    Drop(m_pLayout, m_pMasterColorPicker);
    Drop(m_pLayout, m_pPanTiltWnd);
    Drop(m_pLayout, m_pMasterPanTiltWnd);
    Drop(m_pLayout, m_pDimmerWnd);
    Drop(m_pLayout, m_pMasterDimmerWnd);
    // The row has to be fetched before m_iCurRow is reset, since the index is what identifies it.
    if (CSelPresetsWnd* row = CurrentRow()) {
        m_pLayout->removeWidget(row);
        row->hide();
    }
    m_iCurRow = -1;
}

// Deletes all kept rows, not just the current one. The next AddPresets() that needs a row then
// builds it from the profile afresh.
void CDmxPresetsWnd::ReleasePresetsWnd()
{
    if (CSelPresetsWnd* row = CurrentRow())
        m_pLayout->removeWidget(row);
    qDeleteAll(m_rows);
    m_rows.clear();
    m_iCurRow = -1;
}

// Expects Clear() to have run. Resetting the index here does not hide a row still on display, and
// a panel still present would not be created again, leaving its shown flag false and its levels
// unrefreshed.
void CDmxPresetsWnd::AddPresets()
{
    m_bColorShown = m_bMasterColorShown = m_bPanTiltShown = m_bMasterPanTiltShown = false;
    m_bDimmerShown = m_bMasterDimmerShown = false;
    m_iCurRow = -1;
    if (!pShow)
        return;
    // value(0) gives null for an empty selection, so no row or dimmer panel is made then.
    CFixture* first = pShow->selFixtures.value(0);
    CFixtureProfile* profile = first ? static_cast<CFixtureProfile*>(first->profile) : nullptr;
    if (pShow->selOther && profile) {
        // A row is reused when both the profile name and the mode match. The same profile in
        // another mode gets a row of its own, as its channels can differ.
        for (int i = 0; i < m_rows.size() && m_iCurRow < 0; ++i)
            if (m_rows.at(i)->GetName() == profile->GetName() && m_rows.at(i)->GetModeIndex() == profile->currentMode)
                m_iCurRow = i;
        if (m_iCurRow < 0) {
            auto* row = new CSelPresetsWnd(first, this);
            if (m_bActivModeShown)
                row->ShowActivMode();
            else
                row->HideActivMode();
            m_rows << row;
            m_iCurRow = m_rows.size() - 1;
        }
        // Each panel is inserted at position 0, so the one created last comes first. The layout
        // ends up as master colour, colour, master pan/tilt, pan/tilt, then the row or the dimmer
        // panels, master before beam.
        m_pLayout->insertWidget(0, CurrentRow());
        CurrentRow()->show();
    } else if (profile) {
        CreateDimmerWnds(profile);
    }
    CreatePanTiltWnds();
    CreateColorPickers();
}

// Builds a picker, sets its mode controls to the current visibility and connects it. The white
// component's mode control stays hidden when the picker has no white, even while the others are
// shown.
CColorPresetCtrl* CDmxPresetsWnd::NewColorPicker(int kind, bool white, bool b16, bool master)
{
    auto* picker = new CColorPresetCtrl(true, static_cast<obColorType>(kind), white, b16, master, Percent(), this);
    for (int c = 0; c < CColorPresetCtrl::NB_COMPONENTS; ++c)
        ShowMode(picker->m_pModes[c], m_bActivModeShown && (c != CColorPresetCtrl::WHITE || white));
    ConnectPresetControl(picker, &CColorPresetCtrl::colorChanged, this, master, &CDmxPresetsWnd::OnMasterColorChanged,
                         &CDmxPresetsWnd::OnColorChanged, &CDmxPresetsWnd::OnMasterColorChannelChanged,
                         &CDmxPresetsWnd::OnColorChannelChanged, &CDmxPresetsWnd::OnMasterColorModeChanged,
                         &CDmxPresetsWnd::OnColorModeChanged);
    m_pLayout->insertWidget(0, picker);
    return picker;
}

void CDmxPresetsWnd::CreateColorPickers()
{
    if (!pShow)
        return;
    // A picker already present is kept as it is, even if the selection's colour kind has changed;
    // Clear() has to drop it before another kind can appear.
    if (pShow->selTrichro && !m_pColorPicker) {
        m_pColorPicker = NewColorPicker(pShow->selTrichroKind, pShow->selW, pShow->selTrichro16, false);
        m_bColorShown = true;
    }
    if (pShow->selMasterTrichro && !m_pMasterColorPicker) {
        m_pMasterColorPicker = NewColorPicker(pShow->selTrichroKind, pShow->selW, pShow->selTrichro16, true);
        m_bMasterColorShown = true;
    }
}

// Reads the show without a test, so the caller must have checked pShow, as CreatePanTiltWnds()
// does.
CPanTiltWnd* CDmxPresetsWnd::NewPanTiltWnd(bool master, CFixtureProfile* profile)
{
    auto* wnd = new CPanTiltWnd(pShow->selPanTilt16, master, Percent(), profile, nullptr, this);
    ShowMode(wnd->m_pPanMode, m_bActivModeShown);
    ShowMode(wnd->m_pTiltMode, m_bActivModeShown);
    ConnectPresetControl(wnd, &CPanTiltWnd::posChanged, this, master, &CDmxPresetsWnd::OnMasterPanTiltChanged,
                         &CDmxPresetsWnd::OnPanTiltChanged, &CDmxPresetsWnd::OnMasterPanTiltChannelChanged,
                         &CDmxPresetsWnd::OnPanTiltChannelChanged, &CDmxPresetsWnd::OnMasterPanTiltModeChanged,
                         &CDmxPresetsWnd::OnPanTiltModeChanged);
    m_pLayout->insertWidget(0, wnd);
    return wnd;
}

void CDmxPresetsWnd::CreatePanTiltWnds()
{
    if (!pShow)
        return;
    CFixture* first = pShow->selFixtures.value(0);
    if (pShow->selPanTilt && !m_pPanTiltWnd) {
        m_pPanTiltWnd = NewPanTiltWnd(false, first ? static_cast<CFixtureProfile*>(first->profile) : nullptr);
        m_bPanTiltShown = true;
    }
    if (pShow->selMasterPanTilt && !m_pMasterPanTiltWnd) {
        m_pMasterPanTiltWnd = NewPanTiltWnd(true, nullptr);
        m_bMasterPanTiltShown = true;
    }
}

// Builds the panel on the matching synthetic channel but gives it the profile's own dimmers to act
// on. The profile must not be null.
CDimmerPresetWnd* CDmxPresetsWnd::NewDimmerWnd(CFixtureProfile* profile, bool master)
{
    const QList<COBChannel*>& channels = master ? profile->masterDimmers : profile->dimmers;
    const QList<COBPreset*>& presets = master ? profile->masterDimmerPresets : profile->dimmerPresets;
    auto* wnd = new CDimmerPresetWnd(master ? m_pMasterDimmerChannel : m_pDimmerChannel, channels, master, Percent(),
                                     this);
    // The synthetic channel only names the panel and lists its preset; the levels are the profile's.
    if (!channels.isEmpty())
        wnd->SetLevelChannel(channels.first(), presets.value(0));
    ShowMode(wnd->m_pModeCtrl, m_bActivModeShown);
    m_pLayout->insertWidget(0, wnd);
    return wnd;
}

void CDmxPresetsWnd::CreateDimmerWnds(CFixtureProfile* profile)
{
    if (!pShow || !profile)
        return;
    // The selection flag alone is not enough: the first fixture's profile must have such dimmers
    // too, or the panel would have nothing to drive.
    if (pShow->selDimmer && !m_pDimmerWnd && profile->HasDimmers()) {
        m_pDimmerWnd = NewDimmerWnd(profile, false);
        m_bDimmerShown = true;
    }
    if (pShow->selMasterDimmer && !m_pMasterDimmerWnd && profile->HasMasterDimmers()) {
        m_pMasterDimmerWnd = NewDimmerWnd(profile, true);
        m_bMasterDimmerShown = true;
    }
}

// Shows the first selected fixture's colour for the whole selection. It takes the selection and
// the profile as present, which UpdateDmxLevels() checks before calling.
void CDmxPresetsWnd::RefreshColor(CColorPresetCtrl* picker, bool master)
{
    CFixture* fixture = pShow->selFixtures.first();
    const CFixtureProfile* profile = fixture->profile;
    const QList<obColorGroup>& groups = master ? profile->masterColors : profile->colorBeams;
    if (!picker || groups.isEmpty())
        return;
    // The beam shown is the first one selected within the fixture, not necessarily the fixture's
    // first beam.
    const obColorGroup& group = groups.value(fixture->GetFirstSelectedTrichroChannel(master));
    unsigned char r = Level(fixture, group.channels[0]);
    unsigned char g = Level(fixture, group.channels[1]);
    unsigned char b = Level(fixture, group.channels[2]);
    const unsigned char w = Level(fixture, group.channels[3]);
    // The levels are in the fixture's own colour system, while the wheel is given RGB, so they are
    // converted in place. White is passed on unchanged.
    if (profile->colorType == COLOR_CMY)
        CMYtoRGB(r, g, b);
    else if (profile->colorType == COLOR_HSV)
        HSVtoRGB(r, g, b);
    picker->GetColorWheel()->SetOBColor(COBColor(r, g, b, w), true);
}

void CDmxPresetsWnd::RefreshPanTilt(CPanTiltWnd* wnd, bool master)
{
    CFixture* fixture = pShow->selFixtures.first();
    const CFixtureProfile* profile = fixture->profile;
    const QList<obPanTiltGroup>& groups = master ? profile->masterPanTilts : profile->panTiltBeams;
    if (!wnd || groups.isEmpty())
        return;
    // Several channels may share one movement, and the first of each list stands for them all. The
    // fine levels are 0 unless the profile is 16 bit.
    const obPanTiltGroup group = groups.value(fixture->GetFirstSelectedPanTiltChannel(master));
    const bool fine = profile->panTilt16Bit;
    wnd->SetPanTilt(Level(fixture, group.pans.value(0)), Level(fixture, group.tilts.value(0)),
                    fine ? Level(fixture, group.finePans.value(0)) : 0,
                    fine ? Level(fixture, group.fineTilts.value(0)) : 0);
}

// The guard covers the helpers too, as they read the first fixture and its profile untested.
void CDmxPresetsWnd::UpdateDmxLevels()
{
    if (!pShow || pShow->selFixtures.isEmpty() || !pShow->selFixtures.first()->profile)
        return;
    CFixture* fixture = pShow->selFixtures.first();
    // HideColorPicker() deletes the picker without lowering this flag, so RefreshColor() still has
    // to test for null.
    if (m_bColorShown)
        RefreshColor(m_pColorPicker, false);
    if (m_bMasterColorShown)
        RefreshColor(m_pMasterColorPicker, true);
    if (m_bPanTiltShown)
        RefreshPanTilt(m_pPanTiltWnd, false);
    if (m_bMasterPanTiltShown)
        RefreshPanTilt(m_pMasterPanTiltWnd, true);
    if (m_bDimmerShown && m_pDimmerWnd)
        m_pDimmerWnd->UpdateDmxLevels(fixture);
    if (m_bMasterDimmerShown && m_pMasterDimmerWnd)
        m_pMasterDimmerWnd->UpdateDmxLevels(fixture);
    if (CSelPresetsWnd* row = CurrentRow())
        row->UpdateDmxLevels(fixture);
}

// Marks the triggers of the profile's first colour group, whichever beam is selected, unlike
// RefreshColor(). The white button is skipped on a picker without white.
void CDmxPresetsWnd::MarkColorTriggers(CColorPresetCtrl* picker, bool master)
{
    if (!picker)
        return;
    const CFixture* fixture = pShow->selFixtures.first();
    const QList<obColorGroup>& groups = master ? fixture->profile->masterColors : fixture->profile->colorBeams;
    const obColorGroup group = groups.value(0);
    for (int c = 0; c < CColorPresetCtrl::NB_COMPONENTS; ++c)
        if (c != CColorPresetCtrl::WHITE || picker->HasWhite())
            MarkTrigger(picker->m_pTriggers[c], fixture, group.channels[c]);
}

void CDmxPresetsWnd::MarkPanTiltTriggers(CPanTiltWnd* wnd, bool master)
{
    if (!wnd)
        return;
    const CFixture* fixture = pShow->selFixtures.first();
    const QList<obPanTiltGroup>& groups = master ? fixture->profile->masterPanTilts : fixture->profile->panTiltBeams;
    const obPanTiltGroup group = groups.value(0);
    MarkTrigger(wnd->m_pPanTrigger, fixture, group.pans.value(0));
    MarkTrigger(wnd->m_pTiltTrigger, fixture, group.tilts.value(0));
}

// Refreshes the marks on the colour and movement panels and on the current row. The dimmer panels
// are left out because they bind no trigger.
void CDmxPresetsWnd::UpdateTriggers()
{
    if (!pShow || pShow->selFixtures.isEmpty() || !pShow->selFixtures.first()->profile)
        return;
    MarkColorTriggers(m_pColorPicker, false);
    MarkColorTriggers(m_pMasterColorPicker, true);
    MarkPanTiltTriggers(m_pPanTiltWnd, false);
    MarkPanTiltTriggers(m_pMasterPanTiltWnd, true);
    if (CSelPresetsWnd* row = CurrentRow())
        row->UpdateTriggers();
}

// Does nothing outside programs mode, so the mode controls then keep their last state.
void CDmxPresetsWnd::UpdateActivChannels()
{
    if (!pShow || !pShow->mainWndFlags.programsMode || pShow->selFixtures.isEmpty())
        return;
    const int* modes = pShow->activModes;
    // One pass serves both pickers: for component 2 the beam picker takes state 2 and the master
    // picker state 6.
    for (int c = 0; c < CColorPresetCtrl::NB_COMPONENTS; ++c) {
        if (m_pColorPicker)
            SetMode(m_pColorPicker->m_pModes[c], modes[ACTIV_RED + c]);
        if (m_pMasterColorPicker)
            SetMode(m_pMasterColorPicker->m_pModes[c], modes[ACTIV_MASTER_RED + c]);
    }
    if (m_pPanTiltWnd) {
        SetMode(m_pPanTiltWnd->m_pPanMode, modes[ACTIV_PAN]);
        SetMode(m_pPanTiltWnd->m_pTiltMode, modes[ACTIV_PAN + 1]);
    }
    if (m_pMasterPanTiltWnd) {
        SetMode(m_pMasterPanTiltWnd->m_pPanMode, modes[ACTIV_MASTER_PAN]);
        SetMode(m_pMasterPanTiltWnd->m_pTiltMode, modes[ACTIV_MASTER_PAN + 1]);
    }
    if (m_pDimmerWnd)
        SetMode(m_pDimmerWnd->m_pModeCtrl, modes[ACTIV_DIMMER]);
    if (m_pMasterDimmerWnd)
        SetMode(m_pMasterDimmerWnd->m_pModeCtrl, modes[ACTIV_MASTER_DIMMER]);
    if (CSelPresetsWnd* row = CurrentRow())
        row->UpdateActivChannels();
}

// Remembers the choice for panels created later and applies it to those that exist. Rows not on
// display are included, because AddPresets() shows a kept row again without setting its visibility
// anew.
void CDmxPresetsWnd::SetActivModeShown(bool shown)
{
    m_bActivModeShown = shown;
    for (CColorPresetCtrl* picker : {m_pColorPicker, m_pMasterColorPicker})
        if (picker)
            for (int c = 0; c < CColorPresetCtrl::NB_COMPONENTS; ++c)
                ShowMode(picker->m_pModes[c], shown && (c != CColorPresetCtrl::WHITE || picker->HasWhite()));
    for (CPanTiltWnd* wnd : {m_pPanTiltWnd, m_pMasterPanTiltWnd})
        if (wnd) {
            ShowMode(wnd->m_pPanMode, shown);
            ShowMode(wnd->m_pTiltMode, shown);
        }
    for (CDimmerPresetWnd* wnd : {m_pDimmerWnd, m_pMasterDimmerWnd})
        if (wnd)
            ShowMode(wnd->m_pModeCtrl, shown);
    for (CSelPresetsWnd* row : qAsConst(m_rows)) {
        if (shown)
            row->ShowActivMode();
        else
            row->HideActivMode();
    }
}

void CDmxPresetsWnd::ShowActivMode() { SetActivModeShown(true); }

void CDmxPresetsWnd::HideActivMode() { SetActivModeShown(false); }

void CDmxPresetsWnd::UpdateDisplayMode()
{
    const bool percent = Percent();
    for (CColorPresetCtrl* picker : {m_pColorPicker, m_pMasterColorPicker})
        if (picker)
            picker->SetDisplayMode(percent);
    for (CPanTiltWnd* wnd : {m_pPanTiltWnd, m_pMasterPanTiltWnd})
        if (wnd)
            wnd->SetDisplayMode(percent);
    for (CDimmerPresetWnd* wnd : {m_pDimmerWnd, m_pMasterDimmerWnd})
        if (wnd)
            wnd->SetDisplayMode(percent);
    for (CSelPresetsWnd* row : qAsConst(m_rows))
        row->SetDisplayMode(percent);
    // The levels are read again once all the panels have switched mode.
    UpdateDmxLevels();
}

void CDmxPresetsWnd::UpdateLanguage()
{
    if (m_pColorPicker)
        m_pColorPicker->UpdateLanguage();
    if (m_pMasterColorPicker)
        m_pMasterColorPicker->UpdateLanguage();
}

// Moves to the fader assigned to a digit key, unless the show is playing. It returns false even
// when a fader was selected, so the caller cannot tell from the result that the key was used.
bool CDmxPresetsWnd::OnKeyPressed(int key, bool)
{
    if (!pShow || pShow->playing)
        return false;
    // The row counts only while the selection calls for one; otherwise the keys that address it do
    // nothing.
    CSelPresetsWnd* row = pShow->selOther ? CurrentRow() : nullptr;
    const auto rowFader = [row](obChannelType type) {
        if (row)
            row->SelectSlider(type);
    };
    switch (key) {
    case Qt::Key_0: rowFader(CHANNEL_ZOOM); break;
    case Qt::Key_1:
        if (pShow->selPanTilt && m_pPanTiltWnd)
            m_pPanTiltWnd->SelectPanSlider();
        break;
    case Qt::Key_2:
        if (pShow->selPanTilt && m_pPanTiltWnd)
            m_pPanTiltWnd->SelectTiltSlider();
        break;
    case Qt::Key_3:
        // The first dimmer found wins: master panel, then beam panel, then the dimmer fader in the
        // row.
        if (pShow->selMasterDimmer && m_pMasterDimmerWnd)
            m_pMasterDimmerWnd->SelectSlider();
        else if (pShow->selDimmer && m_pDimmerWnd)
            m_pDimmerWnd->SelectSlider();
        else
            rowFader(CHANNEL_DIMMER);
        break;
    case Qt::Key_4: rowFader(CHANNEL_SHUTTER); break;
    case Qt::Key_5: rowFader(CHANNEL_GOBO_WHEEL); break;
    case Qt::Key_6: rowFader(CHANNEL_GOBO_ROT); break;
    case Qt::Key_7: rowFader(CHANNEL_COLOR_WHEEL); break;
    case Qt::Key_8:
        if (pShow->selTrichro && m_pColorPicker)
            m_pColorPicker->SelectSlider();
        break;
    case Qt::Key_9: rowFader(CHANNEL_FOCUS); break;
    default: break;
    }
    return false;
}

// Opens a plain RGB picker, with neither white nor 16 bit, whatever the selection holds. An
// existing picker is left untouched.
void CDmxPresetsWnd::ShowColorPicker()
{
    if (m_pColorPicker)
        return;
    m_pColorPicker = NewColorPicker(COLOR_RGB, false, false, false);
}

void CDmxPresetsWnd::HideColorPicker() { Drop(m_pLayout, m_pColorPicker); }

// Only brings back a panel that HidePanTiltWnd() put away; it creates none.
void CDmxPresetsWnd::ShowPanTiltWnd()
{
    if (!m_pPanTiltWnd)
        return;
    // Position 1 keeps the panel behind a colour picker standing at position 0.
    m_pLayout->insertWidget(m_pColorPicker ? 1 : 0, m_pPanTiltWnd);
    m_pPanTiltWnd->show();
}

// Unlike HideColorPicker(), this keeps the panel alive, so ShowPanTiltWnd() can show it again with
// its state.
void CDmxPresetsWnd::HidePanTiltWnd()
{
    if (!m_pPanTiltWnd)
        return;
    m_pLayout->removeWidget(m_pPanTiltWnd);
    m_pPanTiltWnd->hide();
}

// Passes on a whole colour; the final false addresses the beam colours, where the master slot
// below passes true. The same flag separates the other pairs of slots.
void CDmxPresetsWnd::OnColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG, unsigned char ucMG,
                                    unsigned char ucB, unsigned char ucMB, unsigned char ucW, unsigned char ucMW)
{
    if (pShow)
        pShow->UpdateColorPresetLevels(ucR, ucMR, ucG, ucMG, ucB, ucMB, ucW, ucMW, false);
}

void CDmxPresetsWnd::OnMasterColorChanged(unsigned char ucR, unsigned char ucMR, unsigned char ucG,
                                          unsigned char ucMG, unsigned char ucB, unsigned char ucMB,
                                          unsigned char ucW, unsigned char ucMW)
{
    if (pShow)
        pShow->UpdateColorPresetLevels(ucR, ucMR, ucG, ucMG, ucB, ucMB, ucW, ucMW, true);
}

// Passes on a single component, identified by iChan, so the show need not be given the other
// components' levels.
void CDmxPresetsWnd::OnColorChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel)
{
    if (pShow)
        pShow->UpdateColorChannelLevels(iChan, ucLevel, ucMLevel, false);
}

void CDmxPresetsWnd::OnMasterColorChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel)
{
    if (pShow)
        pShow->UpdateColorChannelLevels(iChan, ucLevel, ucMLevel, true);
}

void CDmxPresetsWnd::OnPanTiltChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                      unsigned char ucMTilt)
{
    if (pShow)
        pShow->UpdatePanTiltPresetLevels(ucPan, ucTilt, ucMPan, ucMTilt, false);
}

void CDmxPresetsWnd::OnMasterPanTiltChanged(unsigned char ucPan, unsigned char ucTilt, unsigned char ucMPan,
                                            unsigned char ucMTilt)
{
    if (pShow)
        pShow->UpdatePanTiltPresetLevels(ucPan, ucTilt, ucMPan, ucMTilt, true);
}

// As with colour, a change on one axis goes out by channel number instead of as a full position.
void CDmxPresetsWnd::OnPanTiltChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel)
{
    if (pShow)
        pShow->UpdatePanTiltChannelLevels(iChan, ucLevel, ucMLevel, false);
}

void CDmxPresetsWnd::OnMasterPanTiltChannelChanged(int iChan, unsigned char ucLevel, unsigned char ucMLevel)
{
    if (pShow)
        pShow->UpdatePanTiltChannelLevels(iChan, ucLevel, ucMLevel, true);
}

// Reports a click on a component's mode control, which changes the activ state and carries no
// level. The show's result comes back to the control through UpdateActivChannels().
void CDmxPresetsWnd::OnColorModeChanged(int iChan, bool bActiv)
{
    if (pShow)
        pShow->SetSelectedColorActivMode(iChan, bActiv, false);
}

void CDmxPresetsWnd::OnMasterColorModeChanged(int iChan, bool bActiv)
{
    if (pShow)
        pShow->SetSelectedColorActivMode(iChan, bActiv, true);
}

void CDmxPresetsWnd::OnPanTiltModeChanged(int iChan, bool bActiv)
{
    if (pShow)
        pShow->SetSelectedPanTiltActivMode(iChan, bActiv, false);
}

void CDmxPresetsWnd::OnMasterPanTiltModeChanged(int iChan, bool bActiv)
{
    if (pShow)
        pShow->SetSelectedPanTiltActivMode(iChan, bActiv, true);
}

} // namespace orbena
