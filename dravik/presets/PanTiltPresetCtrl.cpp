// The pan/tilt control's building, presentation, precision and offset window; its levels
// are in PanTiltPresetLevels.cpp, its modes and triggers in PanTiltPresetModes.cpp.
#include "presets/PanTiltPresetCtrl.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolBar>
#include <QVBoxLayout>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"
#include "presets/PanTiltOffsetWnd.h"
#include "presets/PanTiltPresetWnd.h"
#include "show/Group.h"
#include "widgets/DrvSlider.h"
#include "widgets/OBHelpers.h"
#include "widgets/PosPreset.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderTriggerCtrl.h"
#include "widgets/ToolBarDragDrop.h"

namespace {

enum { kOffsetIcon = 47, kFineIcon = 48, kNormalIcon = 49, k16BitOnIcon = 137, k16BitOffIcon = 138 };

QIcon Icon16(int n)
{
    return pSkinManager ? QIcon(pSkinManager->m_listIcons16.value(n)) : QIcon();
}

// The cast is unchecked and relies on the program's settings object being a CDravikIniFile.
// Callers test pIniFile before using the result.
CDravikIniFile* DravikIni()
{
    return static_cast<CDravikIniFile*>(pIniFile);
}

// Only the first group of the chosen kind is used. Null means no profile or no such group, and the
// constructor then builds the control without slider columns.
const obPanTiltGroup* FirstGroup(const CFixtureProfile* pProfile, bool bMaster)
{
    if (!pProfile)
        return nullptr;
    const QList<obPanTiltGroup>& groups = bMaster ? pProfile->masterPanTilts : pProfile->panTiltBeams;
    return groups.isEmpty() ? nullptr : &groups.first();
}

} // namespace

// The first base argument keeps a master and a beam control on the same channel apart: for iChan 2
// it is -2998 for the master and -3998 for the other. The toolbar takes existing actions, so
// CreateActions has to run before CreateToolBar.
CPanTiltPresetCtrl::CPanTiltPresetCtrl(CFixtureProfile* pProfile, int iChan, bool b16Bit, bool bMaster,
                                       CSelPresetsWnd* pParent)
    : CPresetCtrl(iChan - (bMaster ? 3000 : 4000), pProfile, CHANNEL_PAN, iChan, b16Bit, bMaster, pParent)
{
    m_strTitle = bMaster ? tr("Master PT") : tr("Pan Tilt");
    const obPanTiltGroup* group = FirstGroup(pProfile, bMaster);
    // value(0) gives null when the group has no pan channel, where first() would not be allowed.
    if (group)
        m_pChannel = group->pans.value(0);

    pCommonPos = new CPosPreset(8, true, this);
    connect(pCommonPos, &CPosPreset::posSelected, this, &CPanTiltPresetCtrl::OnCommonPos);
    // A master control has no row of fixture positions, so later code must test pFixturesPos
    // before using it.
    if (!bMaster) {
        pFixturesPos = new CPosPreset(8, false, this);
        connect(pFixturesPos, &CPosPreset::posSelected, this, &CPanTiltPresetCtrl::OnFixturesPos);
    }
    pGrid = new CPanTiltGridCtrl(this);
    connect(pGrid, &CPanTiltGridCtrl::shiftPressed, this, &CPanTiltPresetCtrl::OnGridShiftPressed);
    CreateActions();
    CreateToolBar();
    pPanTiltMode = new CPresetModeCtrl;
    pPanTiltMode->m_nMode = CPresetModeCtrl::MODE_OFF;
    connect(pPanTiltMode, &CPresetModeCtrl::modeChanged, this, &CPanTiltPresetCtrl::OnPanTiltModeChanged);

    auto* columns = new QGridLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(2);
    if (group) {
        // Pan goes first because the tilt columns are placed after the number of pan channels
        // counted here.
        AddColumns(PAN, group->pans, group->panPresets, columns);
        AddColumns(TILT, group->tilts, group->tiltPresets, columns);
    }
    // Each column added its width plus a 2-pixel gap, and the last one has no gap after it. Two
    // plain sliders give 36 + 36 - 2 = 70, that is 34 + 2 + 34.
    nSlidersWidth -= 2;
    pPanTiltMode->setFixedWidth(qMax(0, nSlidersWidth));
    // The shared mode control sits below all columns. With 16 bits, rows 0 to 2 may hold the
    // coarse slider, fine slider and buttons, so it takes row 3; otherwise row 2. The span is at
    // least 1 even without channels.
    columns->addWidget(pPanTiltMode, m_b16Bit ? 3 : 2, 0, 1, qMax(1, m_axis[PAN].nChans + m_axis[TILT].nChans));

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(pCommonPos);
    if (pFixturesPos) {
        left->addSpacing(8);
        left->addWidget(pFixturesPos);
    }
    left->addSpacing(8);
    left->addStretch();
    left->addWidget(pGrid);
    left->addStretch();
    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 5, 6, 5);
    body->setSpacing(0);
    body->addLayout(left);
    body->addStretch();
    body->addLayout(columns);
    // Being the control's own layout, this one makes the control the parent of the toolbar and
    // mode controls that were created without one, so Qt deletes them with it.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(pToolBar);
    outer->addLayout(body);

    // Kept after the layouts: a widget that is made visible while it has no parent would open as a
    // window of its own.
    UpdateTriggers();
    SetDisplaySize(m_eDisplaySize, true);
    UpdatePresetCtrlTypeActions();
}

CPanTiltPresetCtrl::~CPanTiltPresetCtrl() = default;

// Adds one column per channel: a preset window where the channel has ranges, a plain slider
// otherwise. The axis lists run in parallel, so each channel appends exactly one entry to every
// list, null where it lacks that widget; skipping one would shift the index of all later channels.
void CPanTiltPresetCtrl::AddColumns(int nAxis, const QList<COBChannel*>& channels, const QList<COBPreset*>& ranges,
                                    QGridLayout* pLayout)
{
    SAxis& axis = m_axis[nAxis];
    const bool pan = nAxis == PAN;
    // With two pan channels, the first tilt channel goes to column 2.
    const int first = m_axis[PAN].nChans;  // tilt columns follow the pan ones
    for (int i = 0; i < channels.size(); i++) {
        COBChannel* channel = channels[i];
        const int column = pan ? i : first + i;
        axis.fineLevels.append(0);
        auto* trigger = new CSliderTriggerCtrl(this);
        connect(trigger, &CSliderTriggerCtrl::pressed, this,
                pan ? &CPanTiltPresetCtrl::OnPanTriggerPressed : &CPanTiltPresetCtrl::OnTiltTriggerPressed);
        auto* mode = new CPresetModeCtrl;
        mode->m_nMode = CPresetModeCtrl::MODE_OFF;
        connect(mode, &CPresetModeCtrl::modeChanged, this,
                pan ? &CPanTiltPresetCtrl::OnPanModeChanged : &CPanTiltPresetCtrl::OnTiltModeChanged);
        auto* buttons = new QVBoxLayout;
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->setSpacing(0);
        buttons->addWidget(trigger);
        buttons->addWidget(mode);
        axis.triggers.append(trigger);
        axis.modes.append(mode);

        const auto coarseSlot = pan ? &CPanTiltPresetCtrl::OnPanValueChanged : &CPanTiltPresetCtrl::OnTiltValueChanged;
        const auto fineSlot = pan ? &CPanTiltPresetCtrl::OnMPanValueChanged : &CPanTiltPresetCtrl::OnMTiltValueChanged;
        // value(i) is null for a null entry and also when the list is shorter than the channel
        // list; both lead to a plain slider.
        if (ranges.value(i)) {
            auto* wnd = new CPanTiltPresetWnd(channel, m_pProfile, m_b16Bit, m_bMaster, this);
            connect(wnd->pSlider, &CDrvSlider::sliderMoved, this, coarseSlot);
            // The preset window brings its own fine slider, so this kind of column needs no
            // separate fine row and its buttons stay in row 1, even with 16 bits.
            if (m_b16Bit)
                connect(wnd->pFineSlider, &CDrvSlider::sliderMoved, this, fineSlot);
            axis.hasPresets.append(true);
            axis.sliders.append(nullptr);
            axis.fineSliders.append(nullptr);
            axis.presetWnds.append(wnd);
            trigger->setFixedWidth(70);
            mode->setFixedWidth(70);
            nSlidersWidth += 72;
            pLayout->addWidget(wnd, 0, column);
            pLayout->addLayout(buttons, 1, column);
        } else {
            auto* slider = new CDrvSlider(pan ? QStringLiteral("X") : QStringLiteral("Y"), false, this);
            slider->SetRange(0, 255);
            connect(slider, &CDrvSlider::sliderMoved, this, coarseSlot);
            axis.hasPresets.append(false);
            axis.presetWnds.append(nullptr);
            axis.sliders.append(slider);
            trigger->setFixedWidth(34);
            mode->setFixedWidth(34);
            nSlidersWidth += 36;
            pLayout->addWidget(slider, 0, column);
            if (m_b16Bit) {
                auto* fine = new CDrvSlider(pan ? QStringLiteral("uX") : QStringLiteral("uY"), false, this);
                fine->SetRange(0, 255);
                // Starts hidden; SetDisplayType and Show16Bit decide from m_b16BitShown when it
                // appears.
                fine->hide();
                connect(fine, &CDrvSlider::sliderMoved, this, fineSlot);
                axis.fineSliders.append(fine);
                pLayout->addWidget(fine, 1, column);
                pLayout->addLayout(buttons, 2, column);
            } else {
                axis.fineSliders.append(nullptr);
                pLayout->addLayout(buttons, 1, column);
            }
        }
        axis.nChans++;
    }
}

void CPanTiltPresetCtrl::CreateActions()
{
    pPrecisionAct = new QAction(Icon16(kNormalIcon), GetOBWord(189), this);
    connect(pPrecisionAct, &QAction::triggered, this, &CPanTiltPresetCtrl::OnPrecision);
    pOffsetAct = new QAction(Icon16(kOffsetIcon), GetOBWord(282), this);
    connect(pOffsetAct, &QAction::triggered, this, &CPanTiltPresetCtrl::OnOffset);
    // Made for 16-bit controls only, so other code has to test the pointer.
    if (m_b16Bit) {
        pTool16BitAct = new QAction(Icon16(k16BitOffIcon), QString(), this);
        connect(pTool16BitAct, &QAction::triggered, this, &CPresetCtrl::OnShow16Bit);
    }
    CreatePresetCtrlActions();
}

void CPanTiltPresetCtrl::CreateToolBar()
{
    pToolBar = new QToolBar;
    pToolBar->setIconSize(QSize(16, 16));
    pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (pSkinManager)
        pToolBar->setStyleSheet(pSkinManager->m_listStyles.value(3));
    pToolBar->addAction(pPrecisionAct);
    pToolBar->addAction(pOffsetAct);
    if (pTool16BitAct)
        pToolBar->addAction(pTool16BitAct);
    pDragHandle = new CToolBarDragDrop(m_nId, m_bMaster ? tr("Master") : tr("X/Y"), this);
    pToolBar->addWidget(pDragHandle);
    pToolBar->addAction(m_pMinimizeAct);
}

void CPanTiltPresetCtrl::UpdateLanguage()
{
    pPrecisionAct->setToolTip(GetOBWord(189));
    pOffsetAct->setToolTip(GetOBWord(282));
    CPresetCtrl::UpdateLanguage();
}

// Shows the position rows and pad, the slider columns, or both: DISPLAY_CURSOR leaves out the
// former and DISPLAY_PRESET the latter. The choice is also written to the configuration, if there
// is one. Each call closes an open offset window.
void CPanTiltPresetCtrl::SetDisplayType(eDisplayType eType)
{
    m_eDisplayType = eType;
    if (m_pConfig)
        m_pConfig->displayType = eType;
    const bool big = m_eDisplaySize == SIZE_BIG;
    const bool rows = eType != DISPLAY_CURSOR;
    const bool columns = eType != DISPLAY_PRESET;
    const int squares = big ? 8 : 4;
    pCommonPos->setVisible(rows);
    if (pFixturesPos)
        pFixturesPos->setVisible(rows);
    if (rows) {
        pCommonPos->SetNbPos(squares);
        if (pFixturesPos)
            pFixturesPos->SetNbPos(squares);
    }
    pGrid->setVisible(rows);
    pPanTiltMode->setVisible(columns);
    if (pTool16BitAct)
        pTool16BitAct->setVisible(columns);
    for (int a = PAN; a <= TILT; a++) {
        for (int i = 0; i < m_axis[a].nChans; i++) {
            CoarseWidget(a, i)->setVisible(columns);
            m_axis[a].triggers[i]->setVisible(columns);
            m_axis[a].modes[i]->setVisible(columns);
            CDrvSlider* fine = FineSlider(a, i);
            if (!fine)
                continue;
            // In the cursor view, fine sliders need both the big size and the 16-bit switch. The
            // combined view asks only for the switch, and with it off leaves their visibility as
            // it was.
            if (eType == DISPLAY_CURSOR)
                fine->setVisible(big && m_b16BitShown);
            else if (eType == DISPLAY_PRESET)
                fine->hide();
            else if (m_b16BitShown)
                fine->show();
        }
    }
    UpdateSize(false);
    HideOffsetWnd();
}

void CPanTiltPresetCtrl::SetDisplaySize(eDisplaySize eSize, bool bUpdateActions)
{
    CPresetCtrl::SetDisplaySize(eSize, bUpdateActions);
    // Also gives the pad its first size and scales, through the constructor's call; without it the
    // pad would have no background and drags would yield no usable position.
    pGrid->SetSize(eSize == SIZE_NORMAL);
}

void CPanTiltPresetCtrl::UpdateSize(bool bNeighbour)
{
    const bool normal = m_eDisplaySize == SIZE_NORMAL;
    // The 12 is the body's left and right margins. The preset view is the pad plus margins, 127 +
    // 12 = 139 or 256 + 12 = 268, and the combined view adds the sliders and 6 pixels between.
    // With 70 pixels of sliders the widths are 82 for cursors, and 215 or 344 for both parts.
    int width = nSlidersWidth + 12;
    if (m_eDisplayType == DISPLAY_PRESET)
        width = normal ? 139 : 268;
    else if (m_eDisplayType == DISPLAY_DEFAULT)
        width = nSlidersWidth + (normal ? 145 : 274);
    SetPresetCtrlSize(width, normal ? NORMAL_HEIGHT : BIG_HEIGHT, bNeighbour);
}

void CPanTiltPresetCtrl::UpdatePresetLists()
{
    // The preset windows are hidden in this view, so their update waits until a show or resize
    // event in another view.
    if (m_eDisplayType == DISPLAY_PRESET)
        return;
    for (const SAxis& axis : m_axis)
        for (CPanTiltPresetWnd* wnd : axis.presetWnds)
            if (wnd)
                wnd->Update();
}

void CPanTiltPresetCtrl::resizeEvent(QResizeEvent*)
{
    UpdatePresetLists();
}

void CPanTiltPresetCtrl::showEvent(QShowEvent*)
{
    UpdatePresetLists();
}

// Brings the fine sliders, the menu action and the toolbar icon in line with m_b16BitShown, which
// must already hold the new state.
void CPanTiltPresetCtrl::Show16Bit()
{
    if (!m_b16Bit)
        return;
    for (int a = PAN; a <= TILT; a++)
        for (int i = 0; i < m_axis[a].nChans; i++)
            if (CDrvSlider* fine = FineSlider(a, i))
                fine->setVisible(m_b16BitShown);
    if (m_p16BitAct)
        m_p16BitAct->setChecked(m_b16BitShown);
    if (pTool16BitAct)
        pTool16BitAct->setIcon(Icon16(m_b16BitShown ? k16BitOnIcon : k16BitOffIcon));
}

void CPanTiltPresetCtrl::SetPrecision(int nPrecision)
{
    // A higher precision means a lower gain: 1 gives 1.0, 5 gives 0.6 and 10 gives 0.1.
    // GetPrecision reverses this formula, so the two must change together.
    pGrid->SetGain((11 - nPrecision) / 10.0f);
}

int CPanTiltPresetCtrl::GetPrecision() const
{
    // Rounded: a gain of 0.7 is 6.9999 tenths in float.
    return 11 - qRound(10 * pGrid->GetGain());
}

void CPanTiltPresetCtrl::SetPrecisionIcon(int nIcon)
{
    m_nPrecisionIcon = nIcon;
    pPrecisionAct->setIcon(Icon16(nIcon));
}

void CPanTiltPresetCtrl::OnPrecision()
{
    bFinePrecision = !bFinePrecision;
    SetPrecisionIcon(bFinePrecision ? kFineIcon : kNormalIcon);
    // Normal precision gives gain 0.6, the pad's initial one, and fine gives 0.1, the same as its
    // Shift gain. A toggle replaces whatever value SetPrecision was given before.
    SetPrecision(bFinePrecision ? 10 : 5);
}

// Changes the icon alone, since the pad switches its gain itself. In fine precision the icon
// already shows fine and must stay so when Shift is released.
void CPanTiltPresetCtrl::OnGridShiftPressed(bool bPressed)
{
    if (!bFinePrecision)
        SetPrecisionIcon(bPressed ? kFineIcon : kNormalIcon);
}

// Works as a toggle: a visible window is closed, otherwise a new one is built from the offsets
// held here.
void CPanTiltPresetCtrl::OnOffset()
{
    if (pOffsetWnd && pOffsetWnd->isVisible()) {
        HideOffsetWnd();
        return;
    }
    // A window closed by its own means is only hidden: it makes way for the new one.
    delete pOffsetWnd;
    pOffsetWnd = new CPanTiltOffsetWnd(m_axis[PAN].nOffset, m_axis[TILT].nOffset, iOffsetRef, this);
    // The sliders are connected after the window has set their starting values, so opening it does
    // not send those values out as changes.
    connect(pOffsetWnd->pPanSlider, &CDrvSlider::sliderMoved, this, &CPanTiltPresetCtrl::OnPanOffsetChanged);
    connect(pOffsetWnd->pTiltSlider, &CDrvSlider::sliderMoved, this, &CPanTiltPresetCtrl::OnTiltOffsetChanged);
    connect(pOffsetWnd->pRefSlider, &CDrvSlider::sliderMoved, this, &CPanTiltPresetCtrl::OnRefOffsetChanged);
    // Closing a QDialog by its title bar or Escape ends in rejected, so both signals are needed to
    // store the position however it is closed.
    connect(pOffsetWnd, &QDialog::accepted, this, &CPanTiltPresetCtrl::OnCloseOffsetWnd);
    connect(pOffsetWnd, &QDialog::rejected, this, &CPanTiltPresetCtrl::OnCloseOffsetWnd);
    const QRect stored = pIniFile ? DravikIni()->m_rcOffsetWnd : QRect();
    if (IsValidRect(stored)) {
        pOffsetWnd->setGeometry(stored);
    } else {
        const QPoint corner = pToolBar->mapToGlobal(QPoint(0, 0));
        // Without a valid stored rectangle the window opens 120 by 140 pixels, above the toolbar
        // and 80 pixels in from its left corner.
        pOffsetWnd->setGeometry(QRect(corner + QPoint(80, -180), corner + QPoint(199, -41)));
    }
    pOffsetWnd->show();
    pOffsetWnd->activateWindow();
}

// Stores geometry(), which leaves out the window frame and so matches the setGeometry call in
// OnOffset; the frame would otherwise move the window at each reopening.
void CPanTiltPresetCtrl::OnCloseOffsetWnd()
{
    if (pOffsetWnd && pIniFile)
        DravikIni()->m_rcOffsetWnd = pOffsetWnd->geometry();
}

void CPanTiltPresetCtrl::HideOffsetWnd()
{
    if (!pOffsetWnd || !pOffsetWnd->isVisible())
        return;
    // The position is stored first, while the pointer is still set. It is then cleared before
    // close(), whose rejected signal runs OnCloseOffsetWnd again and finds nothing to do.
    OnCloseOffsetWnd();
    CPanTiltOffsetWnd* wnd = pOffsetWnd;
    pOffsetWnd = nullptr;
    wnd->close();
    delete wnd;
}

void CPanTiltPresetCtrl::UpdateOffsetWnd()
{
    // A hidden window can be skipped, because OnOffset builds a new one that counts the selection
    // afresh.
    if (pOffsetWnd && pOffsetWnd->isVisible())
        pOffsetWnd->Update();
}

void CPanTiltPresetCtrl::OnPanOffsetChanged(int value)
{
    OnOffsetChanged(PAN, value);
}

void CPanTiltPresetCtrl::OnTiltOffsetChanged(int value)
{
    OnOffsetChanged(TILT, value);
}

// Stores the axis's new offset, then sends the pad's coarse level and the first fine level
// unchanged with it, so the fan widens or narrows around the current position. The other axis is
// not touched.
void CPanTiltPresetCtrl::OnOffsetChanged(int nAxis, int value)
{
    m_axis[nAxis].nOffset = value;
    ChannelChanged(nAxis, 0, PadCoarse(nAxis), FirstFine(nAxis), value, iOffsetRef, false);
}

void CPanTiltPresetCtrl::OnRefOffsetChanged(int value)
{
    if (pOffsetWnd) {
        // A recalled square moves the pan and tilt sliders without a report of their own, so their
        // values are fetched here. Recalling 10, 0 and reference 2 stores all three before
        // anything is sent.
        m_axis[PAN].nOffset = pOffsetWnd->pPanSlider->GetValue();
        m_axis[TILT].nOffset = pOffsetWnd->pTiltSlider->GetValue();
    }
    iOffsetRef = value;
    // The reference applies to both axes, so pan and tilt go out in one call, unlike a change of a
    // single offset.
    PosChanged(PadCoarse(PAN), PadCoarse(TILT), FirstFine(PAN), FirstFine(TILT), m_axis[PAN].nOffset,
               m_axis[TILT].nOffset, iOffsetRef);
}
