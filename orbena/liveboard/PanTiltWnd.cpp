// The pan/tilt window's construction, layout, settings and look.

#include "liveboard/PanTiltWnd.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "effects/EffectGenerator.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "liveboard/PanTiltPresetWnd.h"
#include "liveboard/SelPresetPick.h"
#include "widgets/OBSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/PanTiltGrid.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SliderCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// Index of the word GetOBWord looks up for the tooltip of the precision slider.
enum { kWordPrecision = 189 };

// Null both without a generator and when the generator runs some other kind of effect, since the
// dynamic_cast fails quietly; the grid is handed that null as it is.
CPanTiltEffect* PanTiltEffectOf(CEffectGenerator* generator)
{
    return generator ? dynamic_cast<CPanTiltEffect*>(generator->effect) : nullptr;
}

} // namespace

// A non-null generator alone switches the window to effect mode. The build order matters: the grid
// comes first because the precision goes straight to it, the presets columns next because the
// fader loop asks Presets() which layout a column gets, and the slider links last because they
// need both coarse faders.
CPanTiltWnd::CPanTiltWnd(bool b16, bool master, bool percent, CFixtureProfile* profile, CEffectGenerator* generator,
                         QWidget* parent)
    : QWidget(parent),
      m_b16(b16),
      m_bMaster(master),
      m_bPercent(percent),
      m_bEffectMode(generator != nullptr),
      m_pGenerator(generator)
{
    m_pGrid = new CPanTiltGrid(generator, PanTiltEffectOf(generator), this, this);
    // SetPrecision also writes the value back to the ini object, so this first call stores what it
    // has just read; 8 applies only when there is no ini object.
    SetPrecision(pIniFile ? pIniFile->m_iPTPrecision : 8);

    m_pPanTrigger = new CSliderTriggerCtrl(true, this);
    m_pTiltTrigger = new CSliderTriggerCtrl(true, this);
    connect(m_pPanTrigger, &CSliderTriggerCtrl::pressed, this, &CPanTiltWnd::OnPanTriggerPressed);
    connect(m_pTiltTrigger, &CSliderTriggerCtrl::pressed, this, &CPanTiltWnd::OnTiltTriggerPressed);
    m_pPanMode = new CPresetModeCtrl(this);
    m_pTiltMode = new CPresetModeCtrl(this);
    connect(m_pPanMode, &CPresetModeCtrl::modeChanged, this, &CPanTiltWnd::OnPanModeChanged);
    connect(m_pTiltMode, &CPresetModeCtrl::modeChanged, this, &CPanTiltWnd::OnTiltModeChanged);

    if (profile) {
        for (int c = 0; c < 2; ++c) {
            COBChannel* channel = GetChannel(profile, c, 0);
            // A channel with an empty preset list leaves the pointer null, and that null is what
            // later selects the plain fader for this axis in SetDisplayMode, UpdateSlidersValues
            // and OnValueChanged.
            if (channel && !channel->presets.isEmpty())
                (c == 0 ? m_pPanPresets : m_pTiltPresets) = new CPanTiltPresetWnd(channel, profile, b16, percent, this);
        }
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(6);
    auto* top = new QHBoxLayout();
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(6);
    auto* gridColumn = new QVBoxLayout();
    gridColumn->addWidget(m_pGrid);
    gridColumn->addStretch();
    top->addLayout(gridColumn);
    auto* columns = new QGridLayout();
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    // Slots indexed by column, 0 for pan and 1 for tilt, so that one loop can wire both axes.
    static void (CPanTiltWnd::*const mains[2])(int) = {&CPanTiltWnd::OnPanValueChanged,
                                                        &CPanTiltWnd::OnTiltValueChanged};
    static void (CPanTiltWnd::*const fines[2])(int) = {&CPanTiltWnd::OnMPanValueChanged,
                                                        &CPanTiltWnd::OnMTiltValueChanged};
    const QString names[2][2] = {{QStringLiteral("X"), QStringLiteral("uX")}, {QStringLiteral("Y"), QStringLiteral("uY")}};
    for (int c = 0; c < 2; ++c) {
        CPanTiltPresetWnd* presets = Presets(c);
        CSliderCtrl* coarse = nullptr;
        CSliderCtrl* fine = nullptr;
        // Rows 0 and 1 the faders (or the presets column over both), 2 the trigger, 3 the
        // mode control: the two columns' buttons stay side by side.
        if (presets) {
            // A presets column brings its own faders. They are wired to the same slots and kept in
            // the same members as plain ones, so the level code need not know where a fader came
            // from.
            coarse = presets->m_pValueSlider;
            fine = b16 ? presets->m_pFineSlider : nullptr;
            columns->addWidget(presets, 0, c, 2, 1);
        } else {
            coarse = new CSliderCtrl(names[c][0], -1, this);
            SetFullRange(coarse, percent);
            // Without a fine fader the coarse one spans rows 0 and 1, which keeps the trigger in
            // row 2 for 8-bit and 16-bit channels alike.
            columns->addWidget(coarse, 0, c, b16 ? 1 : 2, 1);
            if (b16) {
                fine = new CSliderCtrl(names[c][1], -1, this);
                SetFullRange(fine, percent);
                columns->addWidget(fine, 1, c);
            }
        }
        connect(coarse, &CSliderCtrl::valueChanged, this, mains[c]);
        if (fine)
            connect(fine, &CSliderCtrl::valueChanged, this, fines[c]);
        (c == 0 ? m_pPanSlider : m_pTiltSlider) = coarse;
        (c == 0 ? m_pFinePanSlider : m_pFineTiltSlider) = fine;
        CSliderTriggerCtrl* trigger = c == 0 ? m_pPanTrigger : m_pTiltTrigger;
        // The 51 pixels between the two widths are what each presets column adds to the fixed
        // window width below: 390 with none, 441 with one, 492 with both.
        const int width = presets ? 109 : 58;
        trigger->setFixedWidth(width);
        Mode(c)->setFixedWidth(width);
        columns->addWidget(trigger, 2, c);
        columns->addWidget(Mode(c), 3, c);
    }
    top->addLayout(columns);
    outer->addLayout(top, 1);
    // Each coarse slider gets a pointer to the other axis's slider, which is possible only once
    // the loop has made both.
    m_pPanSlider->m_pSlider->m_pHSlider = m_pTiltSlider->m_pSlider;
    m_pTiltSlider->m_pSlider->m_pHSlider = m_pPanSlider->m_pSlider;

    // In effect mode this row is not built and m_pPositions stays null, which UpdatePosPresets
    // checks for.
    if (!m_bEffectMode) {
        auto* bottom = new QHBoxLayout();
        bottom->setContentsMargins(0, 0, 0, 0);
        m_pPositions = new CPosPreset(8, true, this);
        connect(m_pPositions, &CPosPreset::posSelected, this, &CPanTiltWnd::OnPanTiltPos);
        UpdatePosPresets();
        bottom->addWidget(m_pPositions);
        auto* precision = new COBSlider(Qt::Horizontal, this);
        precision->setRange(1, 10);
        // Set before the signal is connected, so showing the current precision does not run
        // SetPrecision again.
        precision->setValue(GetPrecision());
        precision->setToolTip(GetOBWord(kWordPrecision));
        connect(precision, &QSlider::valueChanged, this, &CPanTiltWnd::OnPrecValueChanged);
        bottom->addWidget(precision);
        outer->addLayout(bottom);
    }

    m_pPanMode->hide();
    m_pTiltMode->hide();
    setFixedWidth(390 + (m_pPanPresets ? 51 : 0) + (m_pTiltPresets ? 51 : 0));
    if (m_bEffectMode) {
        setMinimumHeight(266);
        m_pPanTrigger->hide();
        m_pTiltTrigger->hide();
        m_pGrid->UpdateCurPos();
    } else {
        setMinimumHeight(310);
    }
}

// Any iChan other than 0 means tilt. The fine fader is null in an 8-bit window, so callers pass
// the result only to helpers that accept null or check it first.
CSliderCtrl* CPanTiltWnd::Fader(int iChan, bool fine) const
{
    if (iChan == 0)
        return fine ? m_pFinePanSlider : m_pPanSlider;
    return fine ? m_pFineTiltSlider : m_pTiltSlider;
}

void CPanTiltWnd::SetDisplayMode(bool percent)
{
    // Shrinking a range from 255 to 100 clamps a fader standing at 200 and makes it report 100.
    // The flag makes OnValueChanged and OnFineValueChanged drop such reports, which would
    // otherwise go out as new levels.
    m_bUpdating = true;
    m_bPercent = percent;
    for (int c = 0; c < 2; ++c) {
        if (CPanTiltPresetWnd* presets = Presets(c))
            presets->SetDisplayMode(percent);
        else
            SetFullRange(Fader(c, false), percent);
        // Runs for both layouts; SetFullRange ignores the null fine fader of an 8-bit window.
        SetFullRange(Fader(c, true), percent);
    }
    m_bUpdating = false;
}

// Kept in the ini object as well as the grid, so the next window built starts with the same
// precision.
void CPanTiltWnd::SetPrecision(int p)
{
    if (pIniFile)
        pIniFile->m_iPTPrecision = p;
    m_pGrid->SetPrecision(p);
}

// Turns the grid's factor back into the slider's 1 to 10 scale, where a larger factor means a
// lower number: 1.0 gives 1 and 0.5 gives 11 - 5 = 6. The cast drops any fraction.
int CPanTiltWnd::GetPrecision() const
{
    return 11 - static_cast<int>(m_pGrid->PrecisionFactor() * 10);
}

void CPanTiltWnd::SelectPanSlider()
{
    m_pPanSlider->m_pSlider->setFocus(Qt::OtherFocusReason);
}

void CPanTiltWnd::SelectTiltSlider()
{
    m_pTiltSlider->m_pSlider->setFocus(Qt::OtherFocusReason);
}

void CPanTiltWnd::UpdatePosPresets()
{
    if (m_pPositions)
        m_pPositions->UpdatePosPresets();
}

// Hands out the raw grid position, coarse * 256 + fine, before any mapping into a preset range.
// OnPanTiltPos expects this form and does the mapping on recall; a mapped position saved here
// would be mapped twice.
bool CPanTiltWnd::PositionToSave(QPoint& position) const
{
    position = QPoint(m_pGrid->GetPan16(), m_pGrid->GetTilt16());
    return true;
}

// Gives the first pan or tilt channel of group `index`, from the master groups or the beam groups
// depending on how the window was built. A bad axis, an index past the end or a group lacking that
// axis gives null, so a caller can walk the groups without checking them first.
COBChannel* CPanTiltWnd::GetChannel(const CFixtureProfile* profile, int iChan, int index) const
{
    if (!profile || iChan < 0 || iChan > 1)
        return nullptr;
    const QList<obPanTiltGroup>& groups = m_bMaster ? profile->masterPanTilts : profile->panTiltBeams;
    if (index < 0 || index >= groups.size())
        return nullptr;
    return (iChan == 0 ? groups.at(index).pans : groups.at(index).tilts).value(0);
}

void CPanTiltWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bMaster)
        painter.fillRect(rect(), KitColor(17));
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 1, height() - 1), KitColor(9));
}

} // namespace orbena
