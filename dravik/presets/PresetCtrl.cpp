/*
 * Gives the controls of the presets panel their common behaviour. The constructor takes the
 * display type and size from the global group's record, and the menu actions are built later by a
 * separate call, so methods that touch them first check that they exist. Display and minimise
 * commands have to pass ConfigAllowed; size changes then run through SetDisplayType into
 * UpdateSize, while minimising, merging and dropping are announced by signals for others to carry
 * out. Trigger records are not held here: they live in the show's lists, found by channel type,
 * coarse or fine, and this control's index.
 */
#include "presets/PresetCtrl.h"

#include <QAction>
#include <QActionGroup>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "presets/SelPresetsWnd.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderTriggerCtrl.h"

namespace {

constexpr int kMinimizeIcon = 41;  // of the 16-pixel sheet

// The show's (fine) trigger list of a channel type; null for a type outside the lists.
QList<COBTrigger>* TriggerList(obChannelType eType, bool bFine)
{
    // The type is used directly as an array index below, so negative and too large values are
    // stopped here. A non-null result also tells callers that pShow exists.
    if (!pShow || eType < 0 || static_cast<int>(eType) >= OB_CHANNEL_TYPE_SLOTS)
        return nullptr;
    return &pShow->presetTriggers[bFine ? 1 : 0][eType];
}

} // namespace

const char* const CPresetCtrl::kDragFormat = "ob-presetwnd";

CPresetCtrl::CPresetCtrl(int nId, CFixtureProfile* pProfile, obChannelType eType, int nIndex, bool b16Bit,
                         bool bMaster, CSelPresetsWnd* pPanel)
    : QWidget(pPanel),
      m_pProfile(pProfile),
      m_pPanel(pPanel),
      m_nId(nId),
      m_eChannelType(eType),
      m_nIndex(nIndex),
      m_b16Bit(b16Bit),
      m_bMaster(bMaster),
      m_eDisplayType(DISPLAY_DEFAULT),
      m_eDisplaySize(SIZE_BIG)
{
    // A spacer looks up no record, so m_pConfig stays null and its size is fixed at normal.
    if (IsSpacer()) {
        m_eDisplaySize = SIZE_NORMAL;
    } else if (pShow && pShow->globalGroup) {
        // A master colour or master pan/tilt control shares its type and index with the
        // beam control of the same number: it needs a record of its own.
        const bool masterGroup = bMaster && !IsChannelCtrl();
        m_pConfig = masterGroup ? pShow->globalGroup->GetMasterPresetConfig(pProfile, eType, nIndex)
                                : pShow->globalGroup->GetPresetConfig(pProfile, eType, nIndex);
        if (m_pConfig) {
            // A negative stored value means no choice has been recorded, so the default type or
            // the big size applies.
            m_eDisplayType = m_pConfig->displayType < 0 ? DISPLAY_DEFAULT : static_cast<eDisplayType>(m_pConfig->displayType);
            m_eDisplaySize = m_pConfig->displaySize < 0 ? SIZE_BIG : static_cast<eDisplaySize>(m_pConfig->displaySize);
        }
    }
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void CPresetCtrl::CreatePresetCtrlActions()
{
    BuildPresetCtrlActions(nullptr);
}

void CPresetCtrl::BuildPresetCtrlActions(QAction* pExtra)
{
    // m_p16BitAct stays null on an 8-bit control, which is what the menu code below tests.
    if (m_b16Bit) {
        m_p16BitAct = new QAction(QStringLiteral("16 Bit"), this);
        m_p16BitAct->setCheckable(true);
        connect(m_p16BitAct, &QAction::triggered, this, &CPresetCtrl::OnShow16Bit);
    }
    m_pDisplayGroup = new QActionGroup(this);
    m_pDisplayGroup->setExclusive(true);
    // The three display types share this setup: checkable, and in the exclusive group, so ticking
    // one unticks the others.
    const auto displayAct = [this](void (CPresetCtrl::*slot)()) {
        auto* act = new QAction(this);
        act->setCheckable(true);
        m_pDisplayGroup->addAction(act);
        connect(act, &QAction::triggered, this, slot);
        return act;
    };
    m_pCursorAct = displayAct(&CPresetCtrl::OnDisplayCursor);
    m_pPresetAct = displayAct(&CPresetCtrl::OnDisplayPreset);
    m_pDefaultAct = displayAct(&CPresetCtrl::OnDisplayDefault);
    m_pBigAct = new QAction(this);
    m_pBigAct->setCheckable(true);
    connect(m_pBigAct, &QAction::triggered, this, &CPresetCtrl::OnDisplaySize);
    m_pMergeAct = new QAction(this);
    m_pMergeAct->setCheckable(true);
    // Hidden until UpdateDisplayCommonAct finds a channel whose type the profile can merge.
    m_pMergeAct->setVisible(false);
    connect(m_pMergeAct, &QAction::triggered, this, &CPresetCtrl::OnDisplayCommon);
    // The qualified call runs this class's version even if a subclass overrides it, so no override
    // runs halfway through the build. It must follow the creation of all five actions, since it
    // checks just the first one for null.
    CPresetCtrl::UpdateLanguage();

    m_pMenu = new QMenu(this);
    if (m_p16BitAct) {
        m_pMenu->addAction(m_p16BitAct);
        m_pMenu->addSeparator();
    }
    m_pMenu->addAction(m_pCursorAct);
    m_pMenu->addAction(m_pPresetAct);
    m_pMenu->addAction(m_pDefaultAct);
    m_pMenu->addSeparator();
    m_pMenu->addAction(m_pBigAct);
    if (pExtra)
        m_pMenu->addAction(pExtra);
    m_pMenu->addAction(m_pMergeAct);

    m_pMinimizeAct = new QAction(this);
    if (pSkinManager)
        m_pMinimizeAct->setIcon(QIcon(pSkinManager->m_listIcons16.value(kMinimizeIcon)));
    // The one action does two jobs: triggering it minimises the control, and its attached menu
    // holds the display options.
    m_pMinimizeAct->setMenu(m_pMenu);
    connect(m_pMinimizeAct, &QAction::triggered, this, &CPresetCtrl::OnMinimize);
}

void CPresetCtrl::UpdatePresetCtrlTypeActions()
{
    if (!m_pCursorAct)
        return;
    QAction* act = m_eDisplayType == DISPLAY_CURSOR ? m_pCursorAct
                   : m_eDisplayType == DISPLAY_PRESET ? m_pPresetAct
                                                      : m_pDefaultAct;
    // setChecked does not emit triggered, so bringing the tick in line does not run the display
    // slots again.
    act->setChecked(true);
}

void CPresetCtrl::UpdatePresetCtrlSizeActions()
{
    if (m_pBigAct)
        m_pBigAct->setChecked(m_eDisplaySize == SIZE_BIG);
}

void CPresetCtrl::UpdateDisplayCommonAct()
{
    // Does nothing until the profile, the channel and the action are all there, so it can be
    // called at any stage of setup.
    if (!m_pProfile || !m_pChannel || !m_pMergeAct)
        return;
    const bool canMerge = m_pProfile->CanMergeChannel(m_pChannel->type);
    m_pMergeAct->setVisible(canMerge);
    if (canMerge)
        m_pMergeAct->setChecked(m_pChannel->common);
}

void CPresetCtrl::UpdateLanguage()
{
    if (!m_pCursorAct)
        return;
    m_pCursorAct->setText(GetOBWord(290));
    m_pPresetAct->setText(GetOBWord(291));
    m_pDefaultAct->setText(GetOBWord(292));
    m_pBigAct->setText(GetOBWord(293));
    m_pMergeAct->setText(GetOBWord(678));
}

void CPresetCtrl::Show16Bit()
{
}

void CPresetCtrl::SetDisplayType(eDisplayType eType)
{
    m_eDisplayType = eType;
    UpdateSize(false);
}

void CPresetCtrl::SetDisplaySize(eDisplaySize eSize, bool bUpdateActions)
{
    m_eDisplaySize = eSize;
    // The choice is written to the show's record at once. A control without a record, such as a
    // spacer, keeps it just for its own lifetime.
    if (m_pConfig)
        m_pConfig->displaySize = eSize;
    // Setting the unchanged type again goes through the virtual SetDisplayType, so a subclass that
    // overrides it gets to lay itself out for the new size.
    SetDisplayType(m_eDisplayType);
    if (bUpdateActions)
        UpdatePresetCtrlSizeActions();
}

void CPresetCtrl::UpdateSize(bool bNeighbour)
{
    // The base width is a mere 10 pixels; the minimum height is 164 for the normal size and 328
    // for the big one.
    SetPresetCtrlSize(10, m_eDisplaySize == SIZE_NORMAL ? NORMAL_HEIGHT : BIG_HEIGHT, bNeighbour);
}

void CPresetCtrl::SetPresetCtrlSize(int nWidth, int nHeight, bool bNeighbour)
{
    // Without a neighbour the control simply takes nWidth.
    CPresetCtrl* neighbour = bNeighbour && m_pPanel ? m_pPanel->GetNeighbour(this) : nullptr;
    if (neighbour) {
        // The neighbour first works out its own width, with false so that it does not call back
        // here and recurse. Both then take the larger one: with 70 wanted here and 110 there, both
        // become 110. The minimum height below applies to this control alone.
        neighbour->UpdateSize(false);
        const int width = qMax(nWidth, neighbour->width());
        // This control first: the neighbour's resize then finds the common width here.
        setFixedWidth(width);
        neighbour->setFixedWidth(width);
    } else {
        setFixedWidth(nWidth);
    }
    setMinimumHeight(nHeight);
}

bool CPresetCtrl::ConfigAllowed() const
{
    return MainWndHost().EnableAction(EA_PRESETS_CONFIG);
}

void CPresetCtrl::ApplyDisplayType(eDisplayType eType)
{
    // The menu has already moved the tick by the time this runs, so a refusal has to put it back
    // to the type still in force.
    if (ConfigAllowed())
        SetDisplayType(eType);
    else
        UpdatePresetCtrlTypeActions();
}

void CPresetCtrl::OnDisplayCursor()
{
    ApplyDisplayType(DISPLAY_CURSOR);
}

void CPresetCtrl::OnDisplayPreset()
{
    ApplyDisplayType(DISPLAY_PRESET);
}

void CPresetCtrl::OnDisplayDefault()
{
    ApplyDisplayType(DISPLAY_DEFAULT);
}

void CPresetCtrl::OnDisplaySize()
{
    if (!ConfigAllowed()) {
        // The click has already flipped the tick; this restores it to the unchanged size.
        UpdatePresetCtrlSizeActions();
        return;
    }
    // Passes false because the click itself has already updated the tick. The signal follows the
    // change, so a directly connected receiver sees the new size.
    SetDisplaySize(m_eDisplaySize == SIZE_NORMAL ? SIZE_BIG : SIZE_NORMAL, false);
    emit resize(m_nId);
}

void CPresetCtrl::OnDisplayCommon()
{
    if (!m_pChannel)
        return;
    // Asks for the opposite of the channel's current flag and changes nothing here; the flag is
    // left to whoever handles the signal.
    emit mergeChannels(m_pChannel->type, !m_pChannel->common);
}

void CPresetCtrl::OnMinimize()
{
    if (!ConfigAllowed())
        return;
    // The signal goes out before the control is hidden and marked, so a directly connected
    // receiver still sees it as it was.
    emit minimize(m_nId);
    hide();
    m_bMinimized = true;
}

void CPresetCtrl::OnShow16Bit()
{
    m_b16BitShown = !m_b16BitShown;
    Show16Bit();
}

void CPresetCtrl::Maximize()
{
    // The size is applied again before showing, so the control does not appear with outdated
    // dimensions, and the Big tick is refreshed with it.
    SetDisplaySize(m_eDisplaySize, true);
    show();
    m_bMinimized = false;
}

bool CPresetCtrl::EditTrigger(obChannelType eType, bool bFine)
{
    // Also guards the use of pShow below, as the list is null when there is no show.
    if (!TriggerList(eType, bFine))
        return false;
    pShow->AllocatePresetTrigger(eType, m_nIndex, bFine);
    // Looked up after the allocation, because a list that grows may move its records and an
    // earlier pointer would no longer hold.
    COBTrigger* trigger = GetPresetTrigger(eType, bFine);
    return trigger && MainWndHost().EditTrigger(*trigger, this);
}

bool CPresetCtrl::EditPresetTrigger(obChannelType eType, bool bFine)
{
    // If the dialog is cancelled or no record can be had, nothing is rebuilt and the show's
    // triggers are not reported as modified.
    if (!EditTrigger(eType, bFine))
        return false;
    pShow->UpdatePresetTriggers();
    MainWndHost().SetTriggersModified();
    return true;
}

void CPresetCtrl::ShowTriggerMarks(CSliderTriggerCtrl* pButton, obChannelType eType) const
{
    if (!pButton)
        return;
    const COBTrigger* coarse = GetPresetTrigger(eType, false);
    // The fine record counts on a 16-bit control alone. One button stands for both records, so a
    // mark is lit when either has that input bound.
    const COBTrigger* fine = m_b16Bit ? GetPresetTrigger(eType, true) : nullptr;
    const bool midi = (coarse && coarse->midiTrigger.IsBound()) || (fine && fine->midiTrigger.IsBound());
    const bool dmx = (coarse && coarse->dmxTrigger.IsBound()) || (fine && fine->dmxTrigger.IsBound());
    pButton->SetMarks(midi, dmx);
}

COBTrigger* CPresetCtrl::GetPresetTrigger(obChannelType eType, bool bFine) const
{
    QList<COBTrigger>* list = TriggerList(eType, bFine);
    if (!list || m_nIndex < 0 || m_nIndex >= list->size())
        return nullptr;
    // Points into the show's own list, so use it at once and do not keep it across changes to that
    // list.
    return &(*list)[m_nIndex];
}

void CPresetCtrl::TriggerOut(obChannelType eType, bool bFine, int nValue, int nMin, int nMax)
{
    if (COBTrigger* trigger = GetPresetTrigger(eType, bFine))
        MainWndHost().TriggerOut(*trigger, nValue, nMin, nMax);
}

void CPresetCtrl::SetDropHover(bool bHover)
{
    // Move events keep arriving during a drag; repainting is limited to real changes of the state.
    if (m_bDropHover == bHover)
        return;
    m_bDropHover = bHover;
    update();
}

void CPresetCtrl::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(kDragFormat)))
        event->accept();
    else
        event->ignore();
}

void CPresetCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(QString::fromLatin1(kDragFormat))) {
        event->ignore();
        return;
    }
    SetDropHover(true);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CPresetCtrl::dragLeaveEvent(QDragLeaveEvent* event)
{
    SetDropHover(false);
    event->accept();
}

void CPresetCtrl::dropEvent(QDropEvent* event)
{
    // Cleared before any check, so the highlight goes away even when the drop is refused.
    SetDropHover(false);
    const QString format = QString::fromLatin1(kDragFormat);
    if (!event->mimeData()->hasFormat(format) || !m_pPanel) {
        event->ignore();
        return;
    }
    QDataStream in(event->mimeData()->data(format));
    // The payload is the id of the dragged control as a qint32.
    qint32 source = 0;
    in >> source;
    // Refused when the data is too short to read, when the id is not the control this panel is
    // dragging (as in a drag from another panel), or when configuration is locked.
    if (in.status() != QDataStream::Ok || source != m_pPanel->GetDraggedCtrl() || !ConfigAllowed()) {
        event->ignore();
        return;
    }
    emit dropPreset(source, m_nId);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CPresetCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (IsSpacer()) {
        painter.fillRect(rect(), KitColor(m_bDropHover ? 4 : 3));
        // Starting at x = -1 puts the frame's left edge outside the widget, so a spacer shows no
        // left line.
        DrawKitFrame(painter, QPoint(-1, 0), QPoint(width() - 1, height() - 2), KitColor(12));
        return;
    }
    if (m_bDropHover) {
        painter.fillRect(rect(), KitColor(4));
    } else {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, KitColor(4));
        // A master control differs from the others in the lower colour of its gradient.
        gradient.setColorAt(1, KitColor(m_bMaster ? 20 : 3));
        painter.fillRect(rect(), gradient);
    }
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitColor(12));
}
