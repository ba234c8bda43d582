/*
 * Builds a channel control and decides which of its parts show and how large it is. Both
 * constructors store channel, title and presets, then hand over to Init, which creates the child
 * widgets, connects them and applies the stored display settings. After that, changes of display
 * type or list mode, resizes and shows lead to UpdateSize, which derives the outer size from the
 * preset list's width and the current modes. The display type and list mode are also written to
 * the configuration when there is one.
 */
#include "presets/ChannelPresetCtrl.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "frame/OBTranslate.h"
#include "presets/PresetPreview.h"
#include "presets/ScrollPresetList.h"
#include "show/Group.h"
#include "widgets/DrvSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderTriggerCtrl.h"
#include "widgets/ToolBarDragDrop.h"

namespace {

QString TitleOf(const COBChannel* pChannel)
{
    if (!pChannel)
        return QString();
    return pChannel->master ? QStringLiteral("M.%1").arg(pChannel->name) : pChannel->name;
}

// The slider fill nearest to a colour dimmer's full colour: the components lit at least half.
int SliderColorKind(const QColor& color)
{
    // Red counts 4, green 2 and blue 1 in the index. For example (255, 128, 0) gives 4 + 2 = 6,
    // hence kind 6, while (0, 0, 200) gives 1, hence kind 3.
    static const int kinds[8] = {0, 3, 2, 4, 1, 5, 6, 7};  // by red, green, blue bits
    const int bits = (color.red() >= 128 ? 4 : 0) | (color.green() >= 128 ? 2 : 0) | (color.blue() >= 128 ? 1 : 0);
    return kinds[bits];
}

} // namespace

// The channel is dereferenced while the base is being initialised, so it must not be null. The
// control is 16-bit only if the channel is an msb one that also has a partner.
CChannelPresetCtrl::CChannelPresetCtrl(int nId, CFixtureProfile* pProfile, COBChannel* pChannel,
                                       CSelPresetsWnd* pPanel)
    : CPresetCtrl(nId, pProfile, pChannel->type, pChannel->occurrence, pChannel->msb && pChannel->partner,
                  pChannel->master, pPanel),
      m_pCtrlProfile(pProfile)
{
    m_pChannel = pChannel;
    m_strTitle = TitleOf(pChannel);
    m_listPresets = pChannel->presets;
    Init();
}

// The first channel stands for the whole list in type, occurrence, master flag and title. value(0)
// yields null for an empty list, which falls back to CHANNEL_UNDEF and leaves m_pChannel null, so
// later code tests it. The base gets the profile only with bProfileConfig, but m_pCtrlProfile
// keeps it either way.
CChannelPresetCtrl::CChannelPresetCtrl(int nId, CFixtureProfile* pProfile, QList<COBChannel*>& channels,
                                       bool bProfileConfig, bool b16Bit, bool bAcrossBeams,
                                       QList<COBPreset*>& presets, CSelPresetsWnd* pPanel)
    : CPresetCtrl(nId, bProfileConfig ? pProfile : nullptr, channels.value(0) ? channels[0]->type : CHANNEL_UNDEF,
                  channels.value(0) ? channels[0]->occurrence : 0, b16Bit,
                  channels.value(0) ? channels[0]->master : false, pPanel),
      m_bCommon(true),
      m_bAcrossBeams(bAcrossBeams),
      m_pCtrlProfile(pProfile),
      m_listChannels(channels),
      m_listPresets(presets)
{
    m_pChannel = channels.value(0);
    m_strTitle = TitleOf(m_pChannel);
    Init();
}

// Runs once, from the constructor bodies, after the channel, title and presets are set, since it
// reads all three. The display settings are applied last because SetDisplayType uses the list,
// sliders and buttons without null tests.
void CChannelPresetCtrl::Init()
{
    // Keeps one value per preset, in the order of m_listPresets, so the same index serves both
    // lists; each starts at the preset's default.
    for (const COBPreset* preset : qAsConst(m_listPresets))
        m_listValues.append(preset->dmxDefault);
    // Any positive stored type becomes mode 1; zero, a negative value or no configuration gives
    // mode 0.
    m_iPresetListMode = m_pConfig && m_pConfig->presetDisplayType > 0 ? 1 : 0;
    CreateActions();
    CreateToolBar();

    m_pPresetList = new CScrollPresetList(m_listPresets, KitColor(m_bCommon ? 21 : 19),
                                          static_cast<ePrDisplayType>(m_iPresetListMode), this);
    const bool lsb = m_pChannel && m_pChannel->lsb;
    const bool colorDimmer = m_pChannel && m_pChannel->IsColorDimmerChannel();
    // An lsb channel, or one with neither presets nor a colour dimmer, gets no preview. m_pPreview
    // then stays null and has to be tested before use.
    if (!lsb && (colorDimmer || HasPresets()))
        m_pPreview = new CPresetPreview(this);
    m_pSlider = new CDrvSlider(m_strTitle, true, this);
    m_pSlider->SetRange(0, 255);
    m_pFineSlider = new CDrvSlider(QStringLiteral("LSB"), true, this);
    m_pFineSlider->SetRange(0, 255);
    m_pFineSlider->hide();
    if (colorDimmer) {
        m_pSlider->m_iColorKind = SliderColorKind(m_pChannel->colorMax);
        m_pFineSlider->m_iColorKind = m_pSlider->m_iColorKind;
    }
    m_pTriggerCtrl = new CSliderTriggerCtrl(this);
    m_pTriggerCtrl->setFixedWidth(34);
    m_pModeCtrl = new CPresetModeCtrl(this);
    m_pModeCtrl->setFixedWidth(34);
    m_pModeCtrl->m_nMode = CPresetModeCtrl::MODE_OFF;

    connect(m_pPresetList->GetList(), &CChannelPresetList::presetChanged, this, &CChannelPresetCtrl::OnPresetChanged);
    connect(m_pSlider, &CDrvSlider::sliderMoved, this, &CChannelPresetCtrl::OnValueChanged);
    connect(m_pFineSlider, &CDrvSlider::sliderMoved, this, &CChannelPresetCtrl::OnMValueChanged);
    connect(m_pTriggerCtrl, &CSliderTriggerCtrl::pressed, this, &CChannelPresetCtrl::OnTriggerPressed);
    connect(m_pModeCtrl, &CPresetModeCtrl::modeChanged, this, &CChannelPresetCtrl::OnModeChanged);

    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    buttons->addWidget(m_pTriggerCtrl);
    buttons->addWidget(m_pModeCtrl);
    auto* sliders = new QVBoxLayout;
    sliders->setSpacing(2);
    sliders->addWidget(m_pSlider, 1);
    sliders->addWidget(m_pFineSlider, 1);
    sliders->addLayout(buttons);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(m_pPresetList);
    row->addLayout(sliders);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(6, 6, 6, 6);
    body->setSpacing(6);
    if (m_pPreview)
        body->addWidget(m_pPreview);
    body->addLayout(row, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_pToolBar);
    column->addLayout(body, 1);

    UpdateTrigger();
    SetDisplaySize(m_eDisplaySize, true);
    UpdatePresetCtrlTypeActions();
    UpdateDisplayCommonAct();
}

void CChannelPresetCtrl::CreateActions()
{
    m_pDisplayAllAct = new QAction(GetOBWord(441), this);
    m_pDisplayAllAct->setCheckable(true);
    connect(m_pDisplayAllAct, &QAction::triggered, this, &CChannelPresetCtrl::OnDisplayAllPreset);
    BuildPresetCtrlActions(m_pDisplayAllAct);
}

void CChannelPresetCtrl::CreateToolBar()
{
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (pSkinManager)
        m_pToolBar->setStyleSheet(pSkinManager->m_listStyles.value(3));
    // The handle shows a one-based number: index 4 reads "#5", or "M.5" for a master channel.
    // Without a channel the number is 0.
    const int offset = m_pChannel ? m_pChannel->index + 1 : 0;
    m_pHandle = new CToolBarDragDrop(m_nId, (m_bMaster ? QStringLiteral("M.%1") : QStringLiteral("#%1")).arg(offset),
                                     m_pToolBar);
    m_pHandle->SetIcon(GetChannelIconPath(m_eChannelType, pSkinManager ? pSkinManager->m_strChannelsPath : QString()));
    m_pToolBar->addWidget(m_pHandle);
    m_pToolBar->addAction(m_pMinimizeAct);
}

void CChannelPresetCtrl::UpdatePresetCtrlTypeActions()
{
    CPresetCtrl::UpdatePresetCtrlTypeActions();
    // The check mark is the inverse of the mode number: checked means mode 0, in which
    // SetDisplayType hides the list's up and down buttons.
    if (m_pDisplayAllAct)
        m_pDisplayAllAct->setChecked(m_iPresetListMode == 0);
}

void CChannelPresetCtrl::UpdateLanguage()
{
    if (m_pDisplayAllAct)
        m_pDisplayAllAct->setText(GetOBWord(441));
    CPresetCtrl::UpdateLanguage();
}

void CChannelPresetCtrl::Show16Bit()
{
    if (m_b16Bit)
        m_pFineSlider->setVisible(m_b16BitShown);
}

// A control without presets shows its slider whatever type is asked for, as it would otherwise
// have nothing to display. With presets, DISPLAY_PRESET leaves only the list, DISPLAY_CURSOR only
// the slider and its buttons, and the default type both.
void CChannelPresetCtrl::SetDisplayType(eDisplayType eType)
{
    m_eDisplayType = eType;
    if (m_pConfig)
        m_pConfig->displayType = eType;
    const bool listShown = HasPresets() && eType != DISPLAY_CURSOR;
    const bool cursorShown = !(HasPresets() && eType == DISPLAY_PRESET);
    m_pPresetList->setVisible(listShown);
    m_pPresetList->GetUpButton()->setVisible(m_iPresetListMode == 1);
    m_pPresetList->GetDownButton()->setVisible(m_iPresetListMode == 1);
    m_pSlider->setVisible(cursorShown);
    m_pTriggerCtrl->setVisible(cursorShown);
    m_pModeCtrl->setVisible(cursorShown);
    // The fine slider needs all four conditions: the coarse slider on show, a 16-bit channel, the
    // big size and the 16-bit display switched on.
    m_pFineSlider->setVisible(cursorShown && m_b16Bit && m_eDisplaySize == SIZE_BIG && m_b16BitShown);
    if (m_pPreview)
        m_pPreview->setVisible(m_eDisplaySize == SIZE_BIG);
    UpdateSize(false);
    // A list that came back needs a fresh layout of the whole control.
    if (listShown && isVisible()) {
        // The isVisible() test matters, because this pair would otherwise reveal a control that
        // was hidden. The show also passes through showEvent, which runs UpdateSize again.
        hide();
        show();
    }
}

void CChannelPresetCtrl::UpdateSize(bool bNeighbour)
{
    // A resize or show event can call this before Init has made the list, and there is nothing to
    // measure then.
    if (!m_pPresetList || m_bSizing)
        return;
    m_bSizing = true;
    m_pPresetList->Update();
    const int listWidth = m_pPresetList->width();
    // 46 is the 34-pixel buttons plus the body's two 6-pixel margins, though the minimum below
    // lifts it to 64. With a list 100 wide, DISPLAY_PRESET gives 116 and the default type, with
    // the slider alongside, 154.
    int width = 46;
    if (HasPresets() && m_eDisplayType == DISPLAY_PRESET)
        width = listWidth + 16;
    else if (HasPresets() && m_eDisplayType == DISPLAY_DEFAULT)
        width = listWidth + 54;
    // Every size other than SIZE_NORMAL gets the big height.
    SetPresetCtrlSize(qMax(width, 64), m_eDisplaySize == SIZE_NORMAL ? NORMAL_HEIGHT : BIG_HEIGHT, bNeighbour);
    m_bSizing = false;
}

// Flips the mode itself instead of reading the action's check state, and
// UpdatePresetCtrlTypeActions then sets the mark to match. The display size is reapplied unchanged
// so that the control adapts to the list's new mode. With a configuration, Init picks the choice
// up again for the next control built on it.
void CChannelPresetCtrl::OnDisplayAllPreset()
{
    m_iPresetListMode = m_iPresetListMode == 0 ? 1 : 0;
    if (m_pConfig)
        m_pConfig->presetDisplayType = m_iPresetListMode;
    m_pPresetList->GetList()->SetDisplayType(static_cast<ePrDisplayType>(m_iPresetListMode));
    SetDisplaySize(m_eDisplaySize, false);
    UpdatePresetCtrlTypeActions();
}

void CChannelPresetCtrl::resizeEvent(QResizeEvent*)
{
    UpdateSize(true);
}

void CChannelPresetCtrl::showEvent(QShowEvent*)
{
    UpdateSize(true);
}
