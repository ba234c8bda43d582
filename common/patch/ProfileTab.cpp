// The profile editor tab's construction: actions, tool bars, the fields, the fixture-type
// tabs, the 2D and 3D tabs, the palette and the channel strip, and the words.

#include "patch/ProfileTab.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "fixtures/OBChannel.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "patch/ChannelDialogs.h"
#include "patch/ChannelsList.h"
#include "patch/PatchSkin.h"
#include "patch/ProfileChannelsWnd.h"
#include "patch/TargetDlg.h"
#include "patch/ThreeDTab.h"
#include "patch/TwoDTab.h"
#include "widgets/OBListItemDelegate.h"
#include "widgets/TitleWnd.h"

namespace {

// One tab of fixture pictures: the number of its title for GetOBWord and the numbers of its
// pictures in the skin's fixture picture sheet.
struct SFixtureType {
    int word;
    QList<int> pictures;
};

// The position in this list is also the tab's index: BuildLayout adds the tabs in this order and
// UpdateLanguage names them by it.
const QList<SFixtureType>& FixtureTypes()
{
    // Picture numbers have gaps, since each group starts at a multiple of 8 (0, 8, 16 and so on).
    // A picture is therefore known by its number and not by its place in the list.
    static const QList<SFixtureType> types = {
        {303, {0, 1, 2, 3, 4, 5, 6}},        {304, {8, 9, 10, 11}}, {305, {16, 17, 18}},
        {306, {24, 25, 26, 27, 28, 29, 30, 31}}, {307, {32}},          {232, {40, 41, 42, 43, 44, 45}}};
    return types;
}

// Indexed by eFileAction, so its order must follow that enum.
const int kFileWords[CProfileTab::FILE_COUNT] = {6, 7, 136, 8, 86};
// Same order as m_pChannelActions: Add, Remove, Update, Copy, Paste.
const int kChannelWords[5] = {39, 43, 86, 54, 55};
// Same order as m_pRetypeActions, which Action() reads by fixed index.
const obChannelType kRetypes[4] = {CHANNEL_UNDEF, CHANNEL_MACRO, CHANNEL_CONTROL, CHANNEL_RESET};

QString GridLabel(int word)
{
    return QStringLiteral("    ") + GetOBWord(word) + QStringLiteral(" :");
}

}  // namespace

CProfileTab::CProfileTab(QWidget* parent) : QWidget(parent)
{
    // A new tab edits nothing: the pointer may still name a profile of an earlier dialog.
    pEditProfile = nullptr;
    // The channel cards' target button runs the target dialog (tests may put their own).
    if (!ChannelDialogs().editTarget)
        ChannelDialogs().editTarget = &CTargetDlg::EditTarget;
    // The order matters: BuildLayout puts the actions on the tool bars, and UpdateLanguage writes
    // into both the actions and the widgets.
    CreateActions();
    BuildLayout();
    UpdateLanguage();
    UpdateChannelsBar();
    m_p2DTab->ResetProfile();
    // Called by hand because BuildLayout connects currentChanged only after the tabs are added, so
    // the first tab becoming current went unheard.
    OnFixtTabChanged(0);
    // Nothing is edited yet: the start-up choices above are no unsaved change.
    m_bModified = false;
}

// The copy buffer is a plain object without a Qt parent, so it is freed here; the widgets and
// actions go with their parent.
CProfileTab::~CProfileTab()
{
    delete m_pCopyBuffer;
}

// Fills the three action arrays. Their order is fixed by eFileAction, by the word tables above and
// by the indexes used in Action().
void CProfileTab::CreateActions()
{
    struct SFile {
        eFileAction id;
        int icon;
        QKeySequence key;
        void (CProfileTab::*slot)();
    };
    // Save has no slot here because it returns a bool and does not fit the member pointer type;
    // the lambda below drops the result. Icon -1 selects the picture from the 32 pixel sheet.
    const SFile files[] = {{FILE_NEW, 0, QKeySequence::New, &CProfileTab::New},
                           {FILE_OPEN, 1, QKeySequence::Open, &CProfileTab::Open},
                           {FILE_IMPORT, 2, QKeySequence(), &CProfileTab::Import},
                           {FILE_SAVE, 3, QKeySequence::Save, nullptr},
                           {FILE_UPDATE, -1, QKeySequence(), &CProfileTab::UpdateProfiles}};
    for (const SFile& f : files) {
        // Cell 9 of the small sheet is the scene editor's paste here: Update takes the patch
        // tab's update picture.
        auto* a = new QAction(QIcon(f.icon >= 0 ? PatchSkinIcon16(f.icon) : PatchSkinIcon32(2)), QString(), this);
        a->setShortcut(f.key);
        // The shortcut works only while the focus is in this tab or one of its children. That is
        // why the action is also added to the tab itself with addAction, and not just to the tool
        // bar.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (f.id == FILE_SAVE)
            connect(a, &QAction::triggered, this, [this]() { Save(); });
        else
            connect(a, &QAction::triggered, this, f.slot);
        m_pFileActions[f.id] = a;
        addAction(a);
    }
    m_pFileActions[FILE_UPDATE]->setEnabled(false);
    // The small sheet's cells 10 and 11 are zoom pictures here: the channel bar takes the
    // plus and remove pictures of the small sheet and the patch tab's update, copy and paste.
    const QPixmap channelIcons[5] = {PatchSkinIcon16(4), PatchSkinIcon16(5), PatchSkinIcon32(2), PatchSkinIcon32(4),
                                     PatchSkinIcon32(5)};
    // Runs parallel to channelIcons: entry i gives the slot for picture i and for
    // m_pChannelActions[i].
    void (CProfileTab::*channelSlots[5])() = {&CProfileTab::Add, &CProfileTab::Remove, &CProfileTab::Update,
                                              &CProfileTab::Copy, &CProfileTab::Paste};
    for (int i = 0; i < 5; ++i) {
        m_pChannelActions[i] = new QAction(QIcon(channelIcons[i]), QString(), this);
        connect(m_pChannelActions[i], &QAction::triggered, this, channelSlots[i]);
    }
    // Without a skin manager the icon paths are asked for with an empty folder.
    const QString folder = pSkinManager ? pSkinManager->m_strChannelsPath : QString();
    for (int i = 0; i < 4; ++i) {
        m_pRetypeActions[i] = new QAction(QIcon(GetChannelIconPath(kRetypes[i], folder)), GetChannelName(kRetypes[i]), this);
        // All four actions share the slot UpdateIcon, so each carries its channel type as data.
        m_pRetypeActions[i]->setData(int(kRetypes[i]));
        connect(m_pRetypeActions[i], &QAction::triggered, this, &CProfileTab::UpdateIcon);
    }
}

// Creates the widgets, nests the layouts and connects the signals last, so that filling the boxes
// and tabs does not call the slots while members are still null.
void CProfileTab::BuildLayout()
{
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction* a : m_pFileActions)
        m_pToolBar->addAction(a);
    // The logo is optional. The expanding spacer pushes it to the right end of the bar, and the 10
    // pixel widget after it keeps it off the edge.
    if (!_OEM_TOOLBAR_.isEmpty()) {
        auto* spacer = new QWidget(m_pToolBar);
        spacer->setFixedHeight(32);
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_pToolBar->addWidget(spacer);
        auto* logo = new QLabel(m_pToolBar);
        logo->setPixmap(QPixmap(_OEM_TOOLBAR_));
        m_pToolBar->addWidget(logo);
        auto* end = new QWidget(m_pToolBar);
        end->setFixedSize(10, 32);
        m_pToolBar->addWidget(end);
    }

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 8, 0, 0);
    grid->setSpacing(8);
    for (int i = 0; i < 3; ++i)
        m_lstGridLabels.append(new QLabel(this));
    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setAlignment(Qt::AlignCenter);
    m_pBeamNumberBox = new QComboBox(this);
    m_pBeamNumberBox->setFixedWidth(60);
    QStringList numbers;
    for (int n = 1; n <= 255; ++n)
        numbers << QString::number(n);
    // Index i stands for i + 1 beams: the first entry, index 0, reads 1 and the last, index 254,
    // reads 255.
    m_pBeamNumberBox->addItems(numbers);
    m_pAssignBut = new QPushButton(this);
    m_pAssignBut->setFixedHeight(70);
    m_pAssignBut->setEnabled(false);
    m_pNbChannelsEdit = new QLineEdit(QStringLiteral("0"), this);
    m_pNbChannelsEdit->setFixedWidth(55);
    m_pNbChannelsEdit->setAlignment(Qt::AlignCenter);
    // Display only: the user cannot type a channel count.
    m_pNbChannelsEdit->setEnabled(false);
    grid->addWidget(m_lstGridLabels[0], 0, 0);
    grid->addWidget(m_pNameEdit, 0, 1, 1, 2);
    grid->addWidget(m_lstGridLabels[1], 1, 0);
    grid->addWidget(m_pBeamNumberBox, 1, 1);
    // Spans grid rows 1 and 2, beside both the beam box and the channel count.
    grid->addWidget(m_pAssignBut, 1, 2, 2, 1);
    grid->addWidget(m_lstGridLabels[2], 2, 0);
    grid->addWidget(m_pNbChannelsEdit, 2, 1);

    m_pFixtTabs = new QTabWidget(this);
    m_pFixtTabs->setFixedSize(460, 83);
    for (const SFixtureType& type : FixtureTypes()) {
        // Created without a parent; addTab below hands the list to the tab widget, which then owns
        // it.
        auto* list = new QListWidget;
        list->setViewMode(QListView::IconMode);
        list->setIconSize(QSize(48, 48));
        list->setResizeMode(QListView::Adjust);
        list->setMovement(QListView::Static);
        list->setItemDelegate(new COBListItemDelegate(list));
        for (int picture : type.pictures) {
            auto* item = new QListWidgetItem(list);
            // The picture's number travels with the item, because the row restarts at 0 in each
            // list: row 0 of the second list is picture 8.
            item->setData(Qt::UserRole, picture);
            item->setData(Qt::DecorationRole,
                          PatchSkinPixmap(pSkinManager ? &pSkinManager->FixturePictures() : nullptr, picture)
                              .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            item->setTextAlignment(Qt::AlignHCenter);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        }
        connect(list, &QListWidget::itemPressed, this, &CProfileTab::OnFixtIconChanged);
        m_lstIconLists.append(list);
        m_pFixtTabs->addTab(list, QString());
    }
    // 83 pixels hold a row of pictures under a slim tab bar; where the style's tab bar is
    // taller, the widget grows by the difference so the pictures are not cut at the bottom.
    QListWidget* first = m_lstIconLists.first();
    // The tab widget's hint less the page's leaves the height of the tab bar and frame. With 30
    // for that, a frame width of 1 and a row of 52, needed is 30 + 2 + 52 = 84 and beats 83; with
    // 24 it is 78 and 83 stays. The lists must be filled before this, or there is no row to
    // measure.
    const int chrome = m_pFixtTabs->sizeHint().height() - first->sizeHint().height();
    const int needed = chrome + 2 * first->frameWidth() + first->sizeHintForRow(0);
    m_pFixtTabs->setFixedSize(460, qMax(83, needed));

    m_pViewTabs = new QTabWidget(this);
    m_pViewTabs->setFixedHeight(235);
    // Both pages are made without a parent and pass to m_pViewTabs with addTab.
    m_p2DTab = new C2DTab;
    m_p3DTab = new C3DTab;
    m_pViewTabs->addTab(m_p2DTab, QStringLiteral("2D"));
    m_pViewTabs->addTab(m_p3DTab, QStringLiteral("3D"));

    m_pTitle = new CTitleWnd(QString(), this);
    m_pCountBox = new QSpinBox(this);
    m_pCountBox->setFixedSize(40, 39);
    m_pCountBox->setRange(1, 99);
    // Stepping up from 99 leads to 1, and down from 1 to 99.
    m_pCountBox->setWrapping(true);
    m_pPalette = new CChannelsList(this);
    m_pPalette->setFixedHeight(39);
    m_pChannelBar = new QToolBar(this);
    m_pChannelBar->setOrientation(Qt::Vertical);
    m_pChannelBar->setIconSize(QSize(24, 24));
    for (QAction* a : m_pChannelActions)
        m_pChannelBar->addAction(a);
    m_pStrip = new CProfileChannelsWnd(this);
    m_pStripArea = new QScrollArea(this);
    // Lets the scroll area resize the strip to fill the view, while the strip's minimum size still
    // makes it scroll.
    m_pStripArea->setWidgetResizable(true);
    m_pStripArea->setWidget(m_pStrip);

    auto* left = new QVBoxLayout;
    left->addLayout(grid);
    left->addWidget(m_pFixtTabs);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(m_pViewTabs, 1);
    auto* paletteRow = new QHBoxLayout;
    paletteRow->addWidget(m_pCountBox);
    paletteRow->addWidget(m_pPalette, 1);
    auto* stripRow = new QHBoxLayout;
    stripRow->addWidget(m_pChannelBar);
    stripRow->addWidget(m_pStripArea, 1);
    // Only this layout is set on the tab. The others join it through addLayout, which also gives
    // their widgets the tab as parent.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pToolBar);
    layout->addLayout(top);
    layout->addWidget(m_pTitle);
    layout->addLayout(paletteRow);
    // The stretch of 1 gives the strip row the spare height when the tab grows.
    layout->addLayout(stripRow, 1);

    // QOverload picks the int version of a signal that is overloaded in Qt 5.
    connect(m_pBeamNumberBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CProfileTab::OnBeamNumberChanged);
    connect(m_pAssignBut, &QPushButton::pressed, this, &CProfileTab::OnAssignBeams);
    connect(m_p2DTab->ShapeList(), &QListWidget::itemPressed, this, &CProfileTab::OnShapeChanged);
    connect(m_pPalette, &QListWidget::itemPressed, this, &CProfileTab::OnChannelChanged);
    connect(m_pFixtTabs, &QTabWidget::currentChanged, this, &CProfileTab::OnFixtTabChanged);
    // The scroll range follows the strip's size only once the layout has run, so scrolling to a
    // new end waits for this signal.
    connect(m_pStripArea->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &CProfileTab::OnScrollBarRangeChanged);
}

// Maps the names used by the channel strip to array positions; a value outside the enum gives
// null.
QAction* CProfileTab::Action(eAction action) const
{
    switch (action) {
    case ACTION_ADD: return m_pChannelActions[0];
    case ACTION_REMOVE: return m_pChannelActions[1];
    case ACTION_UPDATE: return m_pChannelActions[2];
    case ACTION_COPY: return m_pChannelActions[3];
    case ACTION_PASTE: return m_pChannelActions[4];
    case ACTION_UNDEF: return m_pRetypeActions[0];
    case ACTION_MACRO: return m_pRetypeActions[1];
    case ACTION_CONTROL: return m_pRetypeActions[2];
    case ACTION_RESET: return m_pRetypeActions[3];
    }
    return nullptr;
}

// Sets texts only and creates nothing, so it can run again after a change of language. It needs
// everything from CreateActions and BuildLayout to exist.
void CProfileTab::UpdateLanguage()
{
    const int words[3] = {1, 85, 99};
    for (int i = 0; i < 3; ++i)
        m_lstGridLabels[i]->setText(GridLabel(words[i]));
    m_pAssignBut->setText(GetOBWord(94));
    for (int i = 0; i < FixtureTypes().size(); ++i)
        m_pFixtTabs->setTabText(i, GetOBWord(FixtureTypes().at(i).word));
    // The title is written straight into the member, so the repaint has to be requested by hand.
    m_pTitle->m_strTitle = GetOBWord(78);
    m_pTitle->update();
    for (int i = 0; i < FILE_COUNT; ++i)
        m_pFileActions[i]->setText(GetOBWord(kFileWords[i]));
    for (int i = 0; i < 5; ++i)
        m_pChannelActions[i]->setText(GetOBWord(kChannelWords[i]));
    m_p3DTab->UpdateLanguage();
    m_p2DTab->UpdateLanguage();
}

// Finishes a request made by SetScrollToEnd. If the range grows from 800 to 920, max is 920 and
// the strip moves there; scrolling at the time of the request would have stopped at 800.
void CProfileTab::OnScrollBarRangeChanged(int, int max)
{
    if (!m_bScrollToEnd)
        return;
    m_pStripArea->horizontalScrollBar()->setValue(max);
    // One request scrolls once; later range changes leave the user's position alone. A request
    // stays pending until the range does change.
    m_bScrollToEnd = false;
}
