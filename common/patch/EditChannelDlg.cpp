/*
 * Edits the presets of a private copy of one channel, with catalogue tabs on the left and preset
 * rows on the right. Catalogue selections and tab changes go through OnTabChanged, which refreshes
 * m_pCurrentList and then the toolbar; row selections go straight to UpdateToolbar. Add and Update
 * read the current catalogue item and pass it to the presets window, while Copy and both pastes
 * work through a clipboard of cloned presets owned by the dialog. The edited copy is deleted with
 * the dialog unless TakeEditedChannel was called first.
 */
#include "patch/EditChannelDlg.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

#include "fixtures/OBChannel.h"
#include "frame/OBTranslate.h"
#include "patch/ArrowWnd.h"
#include "patch/ColorTab.h"
#include "patch/GoboTab.h"
#include "patch/LaserTab.h"
#include "patch/OtherTab.h"
#include "patch/PatchSkin.h"
#include "patch/PresetsList.h"
#include "patch/ProfilePresetCtrl.h"
#include "widgets/CustomButtonBox.h"

namespace {

enum {
    WORD_ADD = 39, WORD_REMOVE = 43, WORD_COPY = 54, WORD_PASTE = 55, WORD_UPDATE = 86, WORD_COLORS = 113,
    WORD_OTHER = 232, WORD_GOBOS = 236, WORD_LASER = 307, WORD_REVERSE_PASTE = 472
};

// The tab a channel's editor opens on, and the Other tab's sub-tab.
void FirstTab(obChannelType type, int& tab, int& subTab)
{
    // Types without a case below keep these defaults, and a case that sets only subTab stays on
    // the Other tab. Colour and gobo wheels still choose a sub-tab, so the Other tab is ready if
    // the user moves to it.
    tab = CEditChannelDlg::TAB_OTHER;
    subTab = OTHER_OTHER;
    switch (type) {
    case CHANNEL_COLOR_WHEEL: tab = CEditChannelDlg::TAB_COLORS; subTab = OTHER_BEAM; break;
    case CHANNEL_COLOR_WHEEL_ROT:
    case CHANNEL_GOBO_ROT:
    case CHANNEL_GOBO_INDEX:
    case CHANNEL_GOBO_SHAKE:
    case CHANNEL_GOBO_WHEEL_ROT:
    case CHANNEL_PRISM_ROT:
    case CHANNEL_PRISM_INDEX: subTab = OTHER_ROTATION; break;
    case CHANNEL_DIMMER:
    case CHANNEL_IRIS:
    case CHANNEL_ZOOM:
    case CHANNEL_SHUTTER:
    case CHANNEL_FOCUS:
    case CHANNEL_FROST: subTab = OTHER_BEAM; break;
    case CHANNEL_GOBO_WHEEL: tab = CEditChannelDlg::TAB_GOBOS; subTab = OTHER_BEAM; break;
    case CHANNEL_PRISM: subTab = OTHER_PRISM; break;
    default: break;
    }
}

} // namespace

// The caller's channel is only read, for its copy, name and type; the rows and the clipboard work
// on m_pChannel.
CEditChannelDlg::CEditChannelDlg(COBChannel* channel, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_pChannel(new COBChannel(*channel))
{
    setWindowTitle(channel->name);
    setMinimumSize(740, 640);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();

    m_pColorTab = new CColorTab;
    m_pGoboTab = new CGoboTab;
    m_pLaserTab = new CLaserTab;
    m_pOtherTab = new COtherTab;
    for (CPresetTab* tab : std::initializer_list<CPresetTab*>{m_pColorTab, m_pGoboTab, m_pLaserTab, m_pOtherTab})
        connect(tab, &CPresetTab::selChanged, this, &CEditChannelDlg::OnSelPresetChanged);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setFixedWidth(416);
    m_pTabs->addTab(m_pColorTab, GetOBWord(WORD_COLORS));
    m_pTabs->addTab(m_pGoboTab, GetOBWord(WORD_GOBOS));
    m_pTabs->addTab(m_pLaserTab, GetOBWord(WORD_LASER));
    m_pTabs->addTab(m_pOtherTab, GetOBWord(WORD_OTHER));
    // Connected only after the tabs are added: the first addTab makes a tab current and signals
    // it, and OnTabChanged would then reach UpdateToolbar before the actions and m_pPresets exist.
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CEditChannelDlg::OnTabChanged);

    // The actions come first because the toolbar is filled with them.
    CreateActions();
    CreateToolBar();

    m_pPresets = new CProfilePresetsWnd(m_pChannel, this);
    connect(m_pPresets, &CProfilePresetsWnd::selChanged, this, &CEditChannelDlg::OnSelPresetCtrlChanged);
    m_pScroll = new QScrollArea(this);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setWidget(m_pPresets);
    connect(m_pScroll->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &CEditChannelDlg::OnScrollBarRangeChanged);
    auto* arrow = new CArrowWnd(this);

    auto* listRow = new QHBoxLayout;
    listRow->setContentsMargins(0, 0, 0, 0);
    listRow->setSpacing(0);
    listRow->addWidget(m_pScroll);
    listRow->addWidget(arrow);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_pToolBar);
    right->addLayout(listRow);
    auto* main = new QHBoxLayout;
    main->setSpacing(6);
    main->addWidget(m_pTabs);
    main->addLayout(right);
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 4, 0, 4);
    bottom->addWidget(buttons);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(main);
    column->addLayout(bottom);

    // UpdateToolbar reads the rows' selection and sets the actions, so it can run only from here
    // on, as can SetTab, which ends up in it.
    UpdateToolbar();
    int tab = 0, subTab = 0;
    FirstTab(channel->type, tab, subTab);
    SetTab(tab, subTab);
    QApplication::restoreOverrideCursor();
}

CEditChannelDlg::~CEditChannelDlg()
{
    // The rows show the copy: a copy nobody took goes after them.
    std::unique_ptr<COBChannel> refused(m_bTaken ? nullptr : m_pChannel);
    // QWidget's own destructor would delete the children only after this body has ended, when
    // `refused` has already freed the channel copy. Deleting them here, the scroll area with its
    // preset rows among them, keeps the copy alive for as long as a row may point to it.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    qDeleteAll(m_lstClipboard);
}

void CEditChannelDlg::CreateActions()
{
    auto make = [this](int icon, const QString& text, void (CEditChannelDlg::*slot)()) {
        QAction* action = new QAction(QIcon(PatchSkinIcon32(icon)), text, this);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_pAdd = make(10, GetOBWord(WORD_ADD), &CEditChannelDlg::Add);
    m_pRemove = make(11, GetOBWord(WORD_REMOVE), &CEditChannelDlg::Remove);
    m_pUpdate = make(2, GetOBWord(WORD_UPDATE), &CEditChannelDlg::Update);
    m_pCopy = make(4, GetOBWord(WORD_COPY), &CEditChannelDlg::Copy);
    m_pPaste = make(5, GetOBWord(WORD_PASTE), &CEditChannelDlg::Paste);
    m_pReversePaste = make(133, GetOBWord(WORD_REVERSE_PASTE), &CEditChannelDlg::ReversePaste);
    m_p3D = make(56, QStringLiteral("3D"), &CEditChannelDlg::On3D);
    m_p3D->setCheckable(true);
}

void CEditChannelDlg::CreateToolBar()
{
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setIconSize(QSize(24, 24));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction* a : {m_pAdd, m_pRemove, m_pUpdate, m_pCopy, m_pPaste, m_pReversePaste})
        m_pToolBar->addAction(a);
    auto* spacer = new QWidget(m_pToolBar);
    spacer->setFixedHeight(24);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pToolBar->addWidget(spacer);
    m_pToolBar->addAction(m_p3D);
}

// Enables each action by what it needs: a catalogue item for Add, selected rows for Copy, both for
// Update. Reverse paste asks for two clipboard presets, since with one it would do the same as
// Paste. It must run after each change of the current list, the row selection or the clipboard.
void CEditChannelDlg::UpdateToolbar()
{
    const bool item = m_pCurrentList && m_pCurrentList->currentItem();
    const bool selected = !m_pPresets->Selection().isEmpty();
    m_pAdd->setEnabled(item);
    m_pRemove->setEnabled(item && selected);
    m_pUpdate->setEnabled(item && selected);
    m_pCopy->setEnabled(selected);
    m_pPaste->setEnabled(!m_lstClipboard.isEmpty());
    m_pReversePaste->setEnabled(m_lstClipboard.size() >= 2);
}

// setCurrentIndex signals nothing when the tab is already current, so the handlers are called by
// hand. The blockers keep them from running a second time when the index does change.
void CEditChannelDlg::SetTab(int tab, int subTab)
{
    {
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(tab);
    }
    OnTabChanged(tab);
    {
        const QSignalBlocker block(m_pOtherTab->Tabs());
        m_pOtherTab->Tabs()->setCurrentIndex(subTab);
    }
    m_pOtherTab->OnTabChanged(subTab);
}

// Points m_pCurrentList at the list now in front; Add, Update and the toolbar read it, so it must
// follow the tabs.
void CEditChannelDlg::OnTabChanged(int nIndex)
{
    switch (nIndex) {
    case TAB_COLORS: m_pCurrentList = m_pColorTab->CurrentList(); break;
    case TAB_GOBOS: m_pCurrentList = m_pGoboTab->CurrentList(); break;
    case TAB_LASER: m_pCurrentList = m_pLaserTab->CurrentList(); break;
    default: m_pCurrentList = m_pOtherTab->CurrentList(); break;
    }
    UpdateToolbar();
}

// Goes through OnTabChanged rather than just UpdateToolbar, so that the tab's current list is
// fetched again along with the button states.
void CEditChannelDlg::OnSelPresetChanged(bool)
{
    OnTabChanged(m_pTabs->currentIndex());
}

void CEditChannelDlg::OnSelPresetCtrlChanged()
{
    UpdateToolbar();
}

// Returns false and leaves the choice at its defaults when there is no list or no current item;
// otherwise the result is that of GetCurrentParams, which fills the fields.
bool CEditChannelDlg::ReadCurrentItem(SCatalogueChoice& choice) const
{
    if (!m_pCurrentList || !m_pCurrentList->currentItem())
        return false;
    int* c = choice.colors;
    return m_pCurrentList->GetCurrentParams(choice.picture, choice.type, choice.name, choice.path, choice.effect,
                                            c[0], c[1], c[2], c[3]);
}

void CEditChannelDlg::Add()
{
    SCatalogueChoice item;
    if (!ReadCurrentItem(item))
        return;
    const QList<int>& selection = m_pPresets->Selection();
    // The new preset goes one past the last entry of the selection, so rows 2 and 3 selected give
    // position 4. With nothing selected, -1 is passed instead of a row.
    const int position = selection.isEmpty() ? -1 : selection.last() + 1;
    const int* c = item.colors;
    m_pPresets->InsertDropPreset(position, item.type, item.name, item.path, item.effect, c[0], c[1], c[2], c[3],
                                 item.picture);
}

void CEditChannelDlg::Update()
{
    SCatalogueChoice item;
    if (m_pPresets->Selection().isEmpty() || !ReadCurrentItem(item))
        return;
    const int* c = item.colors;
    // The one catalogue item is applied to each selected row in turn.
    for (int i : m_pPresets->Selection())
        m_pPresets->UpdateCurrentPreset(i, item.type, item.name, item.path, item.effect, c[0], c[1], c[2], c[3],
                                        item.picture);
}

void CEditChannelDlg::Remove()
{
    if (!m_pPresets->Selection().isEmpty())
        m_pPresets->DeleteSelectedPresets();
}

// Replaces the clipboard with clones of the selected presets, so later edits of the rows don't
// reach it. An empty selection returns before the old clipboard is freed, which keeps it available
// for pasting.
void CEditChannelDlg::Copy()
{
    const QList<int>& selection = m_pPresets->Selection();
    if (selection.isEmpty())
        return;
    qDeleteAll(m_lstClipboard);
    m_lstClipboard.clear();
    for (int i : selection) {
        // An index outside the channel's presets is skipped, as at() must not be called with it.
        if (i < 0 || i >= m_pChannel->presets.size())
            continue;
        auto* copy = new COBPreset(*m_pChannel->presets.at(i));
        int at = 0;
        // Insertion by DMX start, whatever the order of selection: starts 40, 10, 25 end up as 10,
        // 25, 40. The <= puts equal starts after one another in selection order. PasteFrom relies
        // on this order for both directions.
        while (at < m_lstClipboard.size() && m_lstClipboard.at(at)->dmxStart <= copy->dmxStart)
            at++;
        m_lstClipboard.insert(at, copy);
    }
    UpdateToolbar();
}

// Clones the clipboard's presets again for each paste, so the same clipboard can be pasted
// repeatedly. With three presets the reverse order takes indexes 2, 1, 0.
void CEditChannelDlg::PasteFrom(bool reverse)
{
    if (m_lstClipboard.isEmpty())
        return;
    const int n = m_lstClipboard.size();
    for (int k = 0; k < n; k++) {
        auto* copy = new COBPreset(*m_lstClipboard.at(reverse ? n - 1 - k : k));
        // A clone of the default preset must not become a second default.
        copy->defaultPreset = false;
        const QPixmap picture(copy->picture);
        // The row gets the present 3D state so that it matches the rows already shown.
        auto* row = new CProfilePresetCtrl(copy, m_pChannel, picture, m_bDisplay3D, m_pPresets);
        // Starts at -1 again for each clone; unlike Add, a paste doesn't look at the selection.
        int position = -1;
        if (!m_pPresets->InsertPreset(position, copy, row)) {
            delete copy;
            row->Detach();
            row->hide();
            row->deleteLater();
            // The first refused insertion ends the paste; presets inserted before it stay in the
            // list.
            break;
        }
    }
    UpdateToolbar();
}

void CEditChannelDlg::Paste()
{
    PasteFrom(false);
}

void CEditChannelDlg::ReversePaste()
{
    PasteFrom(true);
}

// Flips its own flag instead of reading the checkable action. Both start off and change together
// on a click, but a direct call of this slot leaves the check mark as it was.
void CEditChannelDlg::On3D()
{
    m_bDisplay3D = !m_bDisplay3D;
    m_pPresets->Display3D(m_bDisplay3D);
    if (width() < WIDTH_3D)
        resize(WIDTH_3D, height());
}

// Acts once for each RequestScroll. The scroll has to wait for the range change, because the
// scroll bar learns of new rows only when the layout is redone; clearing the flag leaves the
// position alone on later changes such as a resize.
void CEditChannelDlg::OnScrollBarRangeChanged(int min, int)
{
    if (!m_bScroll)
        return;
    m_pScroll->verticalScrollBar()->setValue(min);
    m_bScroll = false;
}
