// The matrix dialog's construction: actions, tool bars, settings, the order group, the
// universe legend and the words.

#include "patch/MatrixDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "patch/BeamsView.h"
#include "patch/MatrixWnd.h"
#include "patch/PatchSkin.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"

namespace {

// Frame numbers handed to PatchSkinIcon32. The dialog's slots repeat the add, remove, play and
// stop numbers in an enum of their own, so a change to one of those has to be made in both places.
enum {
    ICON_ADD_REMOVE_MODE = 0, ICON_NEW = 1, ICON_ADD = 10, ICON_REMOVE = 11, ICON_PLAY = 13, ICON_STOP = 14,
    ICON_NEXT = 18, ICON_APPLY = 20, ICON_ZOOM = 114, ICON_SELECT = 116, ICON_EDIT = 119, ICON_IDS = 130,
    ICON_PATH = 132
};
enum { LEGEND_ENTRIES = 20, LEGEND_COLUMNS = 4, FIELD_WIDTH = 80, LABEL_WIDTH = 100 };

QString Label(int word)
{
    return GetOBWord(word) + QStringLiteral(" :");
}

}  // namespace

// Builds in a fixed order: actions, view, panels, layout, first values, connections, words. Each
// stage uses what an earlier one made. maxFixtures is kept unchanged in m_nMaxFixtures, while
// m_nCurMax starts from it and is lowered below to what the view can address.
CMatrixDlg::CMatrixDlg(COBProfile* profile, int startUniverse, int firstAddress, int columns, int rows, int limit,
                       int maxFixtures, bool isNew, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_pProfile(profile)
    , m_nMaxFixtures(maxFixtures)
    , m_nCurMax(maxFixtures)
{
    setMinimumWidth(600);
    // Comes before the panels because CreateOrderGroup takes its buttons from m_lstPatterns and
    // the layout below takes m_pToolBar. m_pView has no value yet at this point, so nothing in
    // CreateActions may touch it.
    CreateActions();
    // Has to exist before CreateLegend, which reads the start universe from it, and before the
    // three lists are filled from its addressing.
    m_pView = new CMatrixWnd(profile, startUniverse, firstAddress, limit, columns, rows, isNew);
    m_pBeamsView = new CBeamsView;

    QWidget* settings = CreateSettings();
    m_pViewArea = new QScrollArea;
    // The matrix view is stretched to fill its scroll area, whereas the beams view keeps its own
    // size and is centred.
    m_pViewArea->setWidgetResizable(true);
    m_pViewArea->setWidget(m_pView);
    m_pBeamsArea = new QScrollArea;
    m_pBeamsArea->setAlignment(Qt::AlignCenter);
    m_pBeamsArea->setWidget(m_pBeamsView);
    // EditBeams swaps the two areas, so just one of them is on display at a time.
    m_pBeamsArea->hide();
    auto* side = new QVBoxLayout;
    side->addWidget(CreateOrderGroup());
    side->addWidget(CreateLegend());
    side->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_pViewArea, 1);
    middle->addWidget(m_pBeamsArea, 1);
    middle->addLayout(side);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    // Both buttons act on pressed, so when the mouse button goes down and not when it is released.
    connect(buttons->m_pOk, &QPushButton::pressed, this, &CMatrixDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(4, 4, 0, 4);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pToolBar);
    layout->addWidget(settings);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    // The range goes in before the value, because a QSpinBox clamps: with its default top of 99, a
    // matrix 120 columns wide would be cut to 99. The inner max keeps the range valid when the
    // caller allows no fixture at all.
    m_pColumnsSpin->setRange(1, std::max(maxFixtures, 1));
    m_pRowsSpin->setRange(1, std::max(maxFixtures, 1));
    m_pColumnsSpin->setValue(columns);
    m_pRowsSpin->setValue(rows);
    m_bUpdatingLists = true;
    UpdateFirstAddrList();
    UpdateNbFixtPerUnivList();
    UpdateStartUnivList();
    // An empty list gets index -1, which means no entry is selected. The next line gets the same
    // result without a test, since count() - 1 is then -1; otherwise it picks the largest number
    // per universe.
    m_p1stAddrCombo->setCurrentIndex(m_p1stAddrCombo->count() > 0 ? 0 : -1);
    m_pNbFixtCombo->setCurrentIndex(m_pNbFixtCombo->count() - 1);
    // No start universe applies until a selection exists and the box beside the list is ticked.
    m_pUniverseCombo->setCurrentIndex(-1);
    m_pUniverseCombo->setEnabled(false);
    m_bUpdatingLists = false;
    // The view counts addresses from 0 and the label shows them from 1.
    m_pLastAddrLabel->setText(QString::number(m_pView->GetLastUnivAddress() + 1));
    // The smaller of two limits: with room for 170 fixtures in the view's addressing and 100
    // allowed by the caller, the matrix may hold 100.
    m_nCurMax = std::min(m_pView->GetNbFixtMax(), m_nMaxFixtures);

    // Connected only now, so the first values set above reach no handler. The two spin boxes are
    // left unconnected on purpose of the flow: a new size takes effect through the Apply button
    // alone.
    connect(m_pView, &CMatrixWnd::selChanged, this, &CMatrixDlg::OnMatrixSelChanged);
    connect(m_pApplyBut, &QPushButton::pressed, this, &CMatrixDlg::ApplyMatrixSize);
    connect(m_p1stAddrCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMatrixDlg::On1stAddrChanged);
    connect(m_pNbFixtCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMatrixDlg::OnNbFixtPerUnivChanged);
    connect(m_pZoomSlider, &QSlider::valueChanged, this, &CMatrixDlg::OnZoomSliderMoved);
    connect(m_pPlaySlider, &QSlider::valueChanged, this, &CMatrixDlg::OnPlaySliderMoved);
    connect(m_pStartUnivCheck, &QCheckBox::stateChanged, this, &CMatrixDlg::OnCheckStartUniverse);
    // Needs every widget it labels to exist, and has to run before the minimum width is measured
    // below, since that depends on the texts.
    UpdateLanguage();
    UpdateAddRemove(true);
    // At least 600 pixels, and never narrower than the words and controls need.
    setMinimumWidth(std::max(600, layout->minimumSize().width()));
}

// Covers a dialog destroyed without passing through done(): the caller's flag must not stay set
// once the preview is gone. The flag is written here, so it has to outlive the dialog.
CMatrixDlg::~CMatrixDlg()
{
    if (m_pTimer)
        m_pTimer->stop();
    SetDirectOutputFlag(false);
}

// The result is held by a unique_ptr and also has a Qt parent, so the caller must release it
// before that parent is destroyed, or it would be deleted twice.
MatrixEditorFactory CMatrixDlg::Factory()
{
    return [](QWidget* parent, const SMatrixEditorParams& p) -> std::unique_ptr<IMatrixEditor> {
        auto dlg = std::make_unique<CMatrixDlg>(p.profile, p.universe, p.address, p.width, p.height, p.limit,
                                                p.count, p.isNew, parent);
        // The output flag and the direct layer are not constructor arguments. They are handed over
        // here, before the caller can run the dialog and start the preview.
        dlg->SetDirectOutput(p.directOutput);
        dlg->Matrix().SetDirectLayer(p.directLayer, p.directLayerCount);
        return dlg;
    };
}

void CMatrixDlg::ResetItemRects(int first)
{
    m_pView->ResetItems(first);
}

// True for QDialog::Accepted alone, so Cancel and Escape both give false.
bool CMatrixDlg::Exec()
{
    setWindowModality(Qt::ApplicationModal);
    return RunOBBox(*this, {OB_BOX_DIALOG, windowTitle(), QString()}) == QDialog::Accepted;
}

// Creates every action without a translated text; UpdateLanguage adds the words later. The actions
// are children of the dialog, which therefore deletes them.
void CMatrixDlg::CreateActions()
{
    // Stores each new action in m_pActions under its id, which is how the slots find it again to
    // enable it, tick it or change its icon.
    auto action = [this](eAction id, int icon, bool checkable) {
        auto* a = new QAction(QIcon(PatchSkinIcon32(icon)), QString(), this);
        a->setCheckable(checkable);
        m_pActions[id] = a;
        return a;
    };
    // The connections use triggered, which setChecked does not emit. The slots can therefore
    // correct the tick of their own action without being called again.
    connect(action(ACT_NEW, ICON_NEW, false), &QAction::triggered, this, &CMatrixDlg::New);
    connect(action(ACT_ADD_REMOVE, ICON_REMOVE, false), &QAction::triggered, this, &CMatrixDlg::AddRemove);
    connect(action(ACT_SELECT_MODE, ICON_SELECT, true), &QAction::triggered, this, &CMatrixDlg::SelectMode);
    connect(action(ACT_ADD_REMOVE_MODE, ICON_ADD_REMOVE_MODE, true), &QAction::triggered, this,
            &CMatrixDlg::AddRemoveMode);
    connect(action(ACT_EDIT_BEAMS, ICON_EDIT, true), &QAction::triggered, this, &CMatrixDlg::EditBeams);
    connect(action(ACT_IDS, ICON_IDS, true), &QAction::triggered, this, &CMatrixDlg::DrawIds);
    connect(action(ACT_PATH, ICON_PATH, true), &QAction::triggered, this, &CMatrixDlg::DrawPath);
    connect(action(ACT_ZOOM, ICON_ZOOM, false), &QAction::triggered, this, &CMatrixDlg::Zoom);
    connect(action(ACT_PLAY, ICON_PLAY, false), &QAction::triggered, this, &CMatrixDlg::Play);
    connect(action(ACT_NEXT, ICON_NEXT, false), &QAction::triggered, this, &CMatrixDlg::Next);
    // Matches a dialog with no selection, in select mode and not playing. UpdateAddRemove and Play
    // change these states afterwards.
    m_pActions[ACT_ADD_REMOVE]->setEnabled(false);
    m_pActions[ACT_SELECT_MODE]->setChecked(true);
    m_pActions[ACT_NEXT]->setEnabled(false);
    // The position in this table is the order number given to SetOrder: H1 to H8 are 0 to 7 and V1
    // to V8 are 8 to 15. The names are shown as they are in every language.
    static const char* const names[] = {"H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8",
                                        "V1", "V2", "V3", "V4", "V5", "V6", "V7", "V8"};
    for (int order = 0; order < 16; ++order) {
        // The two halves come from separate runs of frames: order 3 (H4) uses frame 13, and order
        // 11 (V4) uses 20 + 11 - 8 = 23.
        const int icon = order < 8 ? 10 + order : 20 + order - 8;
        auto* a = new QAction(QIcon(PatchSkinIcon49(icon)), QLatin1String(names[order]), this);
        // The order is captured by value, as the loop variable is gone by the time the action is
        // triggered.
        connect(a, &QAction::triggered, this, [this, order]() { SetOrder(order); });
        m_lstPatterns.append(a);
    }

    m_pToolBar = new QToolBar(this);
    m_pToolBar->setIconSize(QSize(32, 32));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pToolBar->addActions({m_pActions[ACT_NEW], m_pActions[ACT_ADD_REMOVE]});
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({m_pActions[ACT_SELECT_MODE], m_pActions[ACT_ADD_REMOVE_MODE]});
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({m_pActions[ACT_EDIT_BEAMS], m_pActions[ACT_IDS], m_pActions[ACT_PATH],
                            m_pActions[ACT_ZOOM]});
    m_pToolBar->addSeparator();
    m_pZoomSlider = new QSlider(Qt::Horizontal);
    m_pZoomSlider->setTickPosition(QSlider::TicksAbove);
    m_pZoomSlider->setTickInterval(1);
    m_pZoomSlider->setFixedWidth(60);
    // Five steps, 0 to 4. Zoom() wraps with a modulo of 5, so the two have to change together.
    m_pZoomSlider->setRange(0, 4);
    // Sets the slider only. Its signal is not connected yet, so the view hears nothing of this
    // value.
    m_pZoomSlider->setValue(CMatrixWnd::DEFAULT_ZOOM);
    m_pToolBar->addWidget(m_pZoomSlider);
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({m_pActions[ACT_PLAY], m_pActions[ACT_NEXT]});
    m_pToolBar->addSeparator();
    m_pPlaySlider = new QSlider(Qt::Horizontal);
    // Usable only while the preview plays; Play gives it a range that fits the number of steps.
    m_pPlaySlider->setEnabled(false);
    m_pToolBar->addWidget(m_pPlaySlider);
    m_pToolBar->addSeparator();
}

// The box is returned without a parent and gets one when the constructor adds it to the dialog's
// layout.
QWidget* CMatrixDlg::CreateSettings()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 0, 10, 0);
    m_pNameLabel = new QLabel;
    m_pNameLabel->setMinimumWidth(LABEL_WIDTH);
    m_pNameEdit = new QLineEdit(QStringLiteral("Matrix"));
    m_pNameEdit->setAlignment(Qt::AlignCenter);
    m_pNameEdit->setMaximumWidth(200);
    grid->addWidget(m_pNameLabel, 0, 0);
    grid->addWidget(m_pNameEdit, 0, 1, 1, 5);
    m_pDimLabel = new QLabel;
    m_pDimLabel->setMinimumWidth(LABEL_WIDTH);
    m_pColumnsSpin = new QSpinBox;
    m_pRowsSpin = new QSpinBox;
    m_pApplyBut = new QPushButton;
    m_pApplyBut->setFlat(true);
    m_pApplyBut->setFixedSize(24, 24);
    m_pApplyBut->setIconSize(QSize(24, 24));
    m_pApplyBut->setIcon(QIcon(PatchSkinIcon32(ICON_APPLY)));
    grid->addWidget(m_pDimLabel, 1, 0);
    grid->addWidget(m_pColumnsSpin, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("  x  ")), 1, 2);
    grid->addWidget(m_pRowsSpin, 1, 3);
    grid->addItem(new QSpacerItem(10, 1, QSizePolicy::Fixed), 1, 4);
    grid->addWidget(m_pApplyBut, 1, 5);
    // Read in ApplyMatrixSize alone, which passes its state to the view's Resize.
    m_pKeepCheck = new QCheckBox;
    grid->addWidget(m_pKeepCheck, 2, 0, 1, 6);

    auto* right = new QGridLayout;
    // Takes the pointer by reference, so it stores the new label in the member as well as aligning
    // it.
    auto label = [](QLabel*& l) {
        l = new QLabel;
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    label(m_p1stAddrLabel);
    label(m_pNbFixtLabel);
    label(m_pLastLabel);
    m_p1stAddrCombo = new QComboBox;
    m_pNbFixtCombo = new QComboBox;
    m_pLastAddrLabel = new QLabel;
    // The list type is spelled out because the three members have different pointer types, from
    // which no common type could be deduced.
    for (QWidget* field : std::initializer_list<QWidget*>{m_p1stAddrCombo, m_pNbFixtCombo, m_pLastAddrLabel})
        field->setFixedWidth(FIELD_WIDTH);
    right->addWidget(m_p1stAddrLabel, 0, 0);
    right->addWidget(m_p1stAddrCombo, 0, 1);
    right->addWidget(m_pNbFixtLabel, 1, 0);
    right->addWidget(m_pNbFixtCombo, 1, 1);
    right->addWidget(m_pLastLabel, 2, 0);
    right->addWidget(m_pLastAddrLabel, 2, 1);

    // The widgets in both grids have no parent so far. They become children of the box when the
    // grids join this layout.
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(grid);
    row->addStretch();
    row->addLayout(right);
    return box;
}

// Lays out the start-universe row and, below it, the sixteen order buttons. Requires CreateActions
// to have filled m_lstPatterns.
QWidget* CMatrixDlg::CreateOrderGroup()
{
    m_pOrderGroup = new QGroupBox;
    auto* column = new QVBoxLayout(m_pOrderGroup);
    auto* row = new QHBoxLayout;
    m_pStartUnivCheck = new QCheckBox;
    // A start universe applies to a selection, so UpdateAddRemove enables the box once there is
    // one.
    m_pStartUnivCheck->setEnabled(false);
    m_pUniverseCombo = new QComboBox;
    m_pUniverseCombo->setFixedWidth(FIELD_WIDTH);
    row->addStretch();
    row->addWidget(m_pStartUnivCheck);
    row->addStretch();
    row->addWidget(m_pUniverseCombo);
    column->addLayout(row);
    // Four bars of four in order number: bar 2 with k = 1 takes entry 9, which is V2. The rows are
    // thus H1 to H4, H5 to H8, V1 to V4 and V5 to V8.
    for (int bar = 0; bar < 4; ++bar) {
        auto* tools = new QToolBar;
        tools->setIconSize(QSize(32, 32));
        tools->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (int k = 0; k < 4; ++k)
            tools->addAction(m_lstPatterns.at(bar * 4 + k));
        // Kept so that EnableButtons can switch whole bars off during the preview and beam
        // editing.
        m_lstPatternBars.append(tools);
        column->addWidget(tools, 0, Qt::AlignHCenter);
    }
    return m_pOrderGroup;
}

// The texts are written once, from the view's start universe at creation; nothing refreshes them
// later.
QWidget* CMatrixDlg::CreateLegend()
{
    m_pLegendGroup = new QGroupBox;
    auto* grid = new QGridLayout(m_pLegendGroup);
    grid->setSpacing(2);
    // Each entry takes two grid columns, swatch and text. With start universe 0, entry 5 lands in
    // row 1, columns 2 and 3, and reads #6. Colours are counted from the start universe, so its
    // colour is always number 0.
    for (int i = 0; i < LEGEND_ENTRIES; ++i) {
        QPixmap swatch(20, 20);
        // A new QPixmap has undefined contents, so the two-pixel margin around the colour has to
        // be cleared first.
        swatch.fill(Qt::transparent);
        QPainter p(&swatch);
        p.fillRect(2, 2, 16, 16, CMatrixWnd::UniverseColor(i));
        // Painting has to end before the label takes its copy of the pixmap.
        p.end();
        auto* picture = new QLabel;
        picture->setFixedSize(20, 20);
        picture->setPixmap(swatch);
        auto* text = new QLabel(QStringLiteral("#%1").arg(m_pView->GetStartUniverse() + 1 + i));
        grid->addWidget(picture, i / LEGEND_COLUMNS, 2 * (i % LEGEND_COLUMNS));
        grid->addWidget(text, i / LEGEND_COLUMNS, 2 * (i % LEGEND_COLUMNS) + 1);
    }
    return m_pLegendGroup;
}

// The numbers are word ids for GetOBWord. Captions that stand before a field go through Label for
// the colon, while titles, tool tips and actions take the bare word.
void CMatrixDlg::UpdateLanguage()
{
    setWindowTitle(GetOBWord(76));
    m_pNameLabel->setText(Label(1));
    m_pDimLabel->setText(Label(105));
    // 100 pixels, or what the words need in a longer language.
    for (QLabel* label : {m_pNameLabel, m_pDimLabel})
        label->setMinimumWidth(std::max(int(LABEL_WIDTH), label->sizeHint().width()));
    m_p1stAddrLabel->setText(Label(468));
    m_pNbFixtLabel->setText(Label(470));
    m_pLastLabel->setText(Label(469));
    m_pStartUnivCheck->setText(Label(551));
    m_pOrderGroup->setTitle(GetOBWord(471));
    m_pLegendGroup->setTitle(GetOBWord(69));
    m_pKeepCheck->setText(GetOBWord(584));
    // The button shows only an icon, so its word can appear only as a tool tip.
    m_pApplyBut->setToolTip(GetOBWord(161));
    // The tool bar shows icons only, so these texts reach the user as tool tips, which a QAction
    // derives from its text. The sixteen order actions are not renamed here.
    m_pActions[ACT_NEW]->setText(GetOBWord(6));
    m_pActions[ACT_ADD_REMOVE]->setText(GetOBWord(43));
    m_pActions[ACT_SELECT_MODE]->setText(GetOBWord(107));
    m_pActions[ACT_ADD_REMOVE_MODE]->setText(GetOBWord(39) + QStringLiteral(" / ") + GetOBWord(43));
    m_pActions[ACT_EDIT_BEAMS]->setText(GetOBWord(67));
    m_pActions[ACT_IDS]->setText(GetOBWord(406) + QStringLiteral(" (Address / Id)"));
    m_pActions[ACT_PATH]->setText(GetOBWord(491));
    m_pActions[ACT_ZOOM]->setText(GetOBWord(186));
    m_pActions[ACT_PLAY]->setText(GetOBWord(51));
    m_pActions[ACT_NEXT]->setText(GetOBWord(3));
}
