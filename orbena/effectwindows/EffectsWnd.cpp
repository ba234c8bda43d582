/*
 * Lets the user pick an effect kind from a list, swaps the list for that kind's editor in one
 * scroll area, and puts everything back when the editor closes. UpdateSelection decides which
 * kinds the current selection allows. Opening one locks the main window, sets the show's effect
 * flags, fills the generator's targets and only then builds the editor, which sizes its record by
 * them. ShowEffectsListWnd is the counterpart that undoes these steps. The generator is a member
 * here and the editors hold its address, so an editor must be deleted before this window's members
 * go.
 */
#include "effectwindows/EffectsWnd.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "effects/Effect.h"
#include "effectwindows/EffectEditorArgs.h"
#include "effectwindows/EffectEditorTable.h"
#include "effectwindows/EffectFrameWnd.h"
#include "effectwindows/EffectsHost.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBChannel.h"
#include "frame/OBTranslate.h"
#include "widgets/EffectsList.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"

namespace orbena {

namespace {

// One list entry: its caption's number in the word table, its picture and the kind it opens.
struct SKindEntry {
    int word;
    int icon;   // of the 49-pixel sheet
    eEffect kind;
};

// The list's entries, in list order.
const SKindEntry kKinds[CEffectsWnd::NB_KINDS] = {
    {237, 3, EFFECT_GRADIENT},    {238, 2, EFFECT_TRICHRO},      {211, 4, EFFECT_CURVE},
    {239, 5, EFFECT_PANTILT},     {76, 7, EFFECT_MATRIX_ANIM},   {240, 11, EFFECT_MATRIX_GIF},
    {241, 8, EFFECT_MATRIX_MEDIA}, {242, 10, EFFECT_MATRIX_TEXT},
};
// Row numbers into kKinds and items, so they must follow the order of the table above. ROW_MATRIX
// is the first matrix row: UpdateSelection treats it and the rows after it alike.
enum { ROW_GRADIENT, ROW_TRICHRO, ROW_CURVE, ROW_PANTILT, ROW_MATRIX };

// Generate's tool tip says where the effect goes: an effect closed without it is not kept.
enum { WORD_NEW = 6, WORD_CLOSE = 10, WORD_EFFECTS = 95, WORD_GENERATE = 1132 };
// Generate and New have pictures of their own: 130 and 154 are the About and Merge pictures.
enum { ICON_GENERATE = 167, ICON_NEW = 168, ICON_CLOSE = 23 };
// What a channel row stores when it is not a single channel. The values are negative so that they
// cannot collide with indices into the profile's otherChannels, which start at 0.
enum { CHOICE_COLOR = -1, CHOICE_DIMMER = -2, CHOICE_COLOR_DIMMER = -3 };

QPixmap SkinPixmap(int size, int index)
{
    if (!pSkinManager)
        return QPixmap();
    // An index the icon list does not have gives an empty pixmap, so the button or entry simply
    // shows no picture.
    return (size == 49 ? pSkinManager->m_listIcons49 : pSkinManager->m_listIcons32).value(index);
}

QPushButton* MakeButton(int icon, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedSize(24, 24);
    button->setIconSize(QSize(24, 24));
    button->setIcon(QIcon(SkinPixmap(32, icon)));
    // The buttons start hidden, and the hidden state of the Generate button later tells whether an
    // editor is open.
    button->hide();
    return button;
}

bool IsColorKind(eEffect kind)
{
    // The second test is a range, so it relies on the matrix kinds standing together in eEffect.
    return kind == EFFECT_GRADIENT || kind == EFFECT_TRICHRO || (kind >= EFFECT_MATRIX_ANIM && kind <= EFFECT_MATRIX_VIDEO);
}

} // namespace

// Builds the list view with the editor's row of controls hidden. The show is kept by reference and
// must outlive the window; the host is owned. No kind can be opened until UpdateSelection has run,
// because FillList creates the entries switched off.
CEffectsWnd::CEffectsWnd(CShow& s, std::unique_ptr<IEffectsHost> host, QWidget* parent)
    : QWidget(parent), m_show(s), m_host(std::move(host))
{
    setObjectName(QStringLiteral("CEffectsWndClass"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("CEffectsWnd"));
    setMinimumHeight(100);
    m_EffectGenerator.matrixGenerator.LoadFonts(QStringLiteral(":/Orbena/Images/Common/"));

    effectsList = new CEffectsList(this);
    effectsList->UseWindowLook();
    FillList();
    connect(effectsList, &CEffectsList::kindPressed, this, &CEffectsWnd::OnSelChanged);

    scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(effectsList);

    channelList = new QComboBox(this);
    channelList->setFixedWidth(120);
    channelList->hide();
    connect(channelList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CEffectsWnd::OnChannelChanged);
    generateButton = MakeButton(ICON_GENERATE, this);
    newButton = MakeButton(ICON_NEW, this);
    closeButton = MakeButton(ICON_CLOSE, this);
    generateButton->setToolTip(GetOBWord(WORD_GENERATE));
    newButton->setToolTip(GetOBWord(WORD_NEW));
    closeButton->setToolTip(GetOBWord(WORD_CLOSE));
    connect(generateButton, &QPushButton::pressed, this, &CEffectsWnd::OnGenerate);
    connect(newButton, &QPushButton::pressed, this, &CEffectsWnd::OnNew);
    connect(closeButton, &QPushButton::pressed, this, &CEffectsWnd::OnClose);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // The stretches on both sides keep the channel list in the middle and push the buttons to the
    // right edge.
    row->addStretch();
    row->addWidget(channelList);
    row->addStretch();
    row->addWidget(generateButton);
    row->addWidget(newButton);
    row->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addLayout(row);
    layout->addWidget(scrollArea);

    // The colour editors ask for the channel rows once their record is bound.
    CEffectFrameWnd::SetChannelListHook([this] { UpdateChannelList(); });
}

CEffectsWnd::~CEffectsWnd()
{
    // The hook captures this window, so it must not outlast it.
    CEffectFrameWnd::SetChannelListHook(nullptr);
    // The editor holds the generator's address: it goes first. The host is not asked: the
    // main window's members are gone when its children are deleted.
    if (scrollArea->widget() != effectsList) {
        // With an editor open the list has no parent, since takeWidget handed it over, so it is
        // deleted by hand. Otherwise it sits in the scroll area and goes with the child widgets.
        delete scrollArea->takeWidget();
        delete effectsList;
    }
}

void CEffectsWnd::FillList()
{
    // Clearing deletes the items, so the pointers in items must all be set again below. The new
    // entries are switched off, and the caller has to run UpdateSelection to bring the allowed
    // ones back.
    effectsList->clear();
    for (int row = 0; row < NB_KINDS; ++row) {
        auto* item = new QListWidgetItem(effectsList);
        item->setData(Qt::UserRole, int(kKinds[row].kind));
        item->setData(Qt::DecorationRole, QIcon(SkinPixmap(49, kKinds[row].icon)));
        item->setData(Qt::DisplayRole, GetOBWord(kKinds[row].word));
        item->setTextAlignment(Qt::AlignHCenter);
        item->setFlags(Qt::ItemIsSelectable);
        items[row] = item;
    }
}

void CEffectsWnd::EnableEntry(int row, bool enable)
{
    // The two flags serve as an on/off mark: OnSelChanged and IsEntryEnabled test ItemIsEnabled
    // alone. An entry that is off can still report a press, which is answered with a message.
    items[row]->setFlags(enable ? Qt::ItemIsEnabled : Qt::ItemIsSelectable);
}

bool CEffectsWnd::IsEntryEnabled(int row) const
{
    return row >= 0 && row < NB_KINDS && (items[row]->flags() & Qt::ItemIsEnabled);
}

void CEffectsWnd::UpdateSelection()
{
    // The matrix counts only when it is the single one selected and OnlyMatrixIsSelected agrees;
    // otherwise the pointer is null. UpdateSelectedFixtures reads it later to choose between
    // matrix cells and a plain list of targets.
    m_pSelMatrix = m_show.selMatrices.size() == 1 && m_show.OnlyMatrixIsSelected() ? m_show.selMatrices.first() : nullptr;
    const bool any = !m_show.selFixtures.isEmpty();
    EnableEntry(ROW_GRADIENT, any);
    EnableEntry(ROW_TRICHRO, any);
    EnableEntry(ROW_CURVE, m_show.selTrichro || m_show.selMasterTrichro || m_show.selPanTilt || m_show.selMasterPanTilt ||
                               m_show.selOther || m_show.selDimmer || m_show.selMasterDimmer);
    EnableEntry(ROW_PANTILT, m_show.selPanTilt);
    for (int row = ROW_MATRIX; row < NB_KINDS; ++row)
        EnableEntry(row, m_pSelMatrix != nullptr);
}

void CEffectsWnd::UpdateLanguage()
{
    // With the list on show it is rebuilt, which resets the flags, hence UpdateSelection. While an
    // editor is open just the captions change, so the entries keep their state.
    if (scrollArea->widget() == effectsList) {
        FillList();
        UpdateSelection();
    } else {
        for (int row = 0; row < NB_KINDS; ++row)
            items[row]->setData(Qt::DisplayRole, GetOBWord(kKinds[row].word));
    }
    generateButton->setToolTip(GetOBWord(WORD_GENERATE));
    newButton->setToolTip(GetOBWord(WORD_NEW));
    closeButton->setToolTip(GetOBWord(WORD_CLOSE));
}

void CEffectsWnd::StartPlaying()
{
    scrollArea->setEnabled(false);
    // Asks isHidden rather than isVisible: the button counts as shown even while the whole window
    // is off screen, for example behind another tab. StopPlaying uses the same test to switch the
    // controls back on.
    if (!generateButton->isHidden())
        for (QWidget* w : {static_cast<QWidget*>(channelList), static_cast<QWidget*>(generateButton),
                           static_cast<QWidget*>(newButton), static_cast<QWidget*>(closeButton)})
            w->setEnabled(false);
}

void CEffectsWnd::StopPlaying()
{
    scrollArea->setEnabled(true);
    if (!generateButton->isHidden())
        for (QWidget* w : {static_cast<QWidget*>(channelList), static_cast<QWidget*>(generateButton),
                           static_cast<QWidget*>(newButton), static_cast<QWidget*>(closeButton)})
            w->setEnabled(true);
}

// Opens the editor of the pressed kind. The numbered steps depend on their order: the targets must
// be ready before the factory runs, because the editor takes its target count from the generator,
// and the factory of a colour kind calls back into UpdateChannelList while it binds its record.
void CEffectsWnd::OnSelChanged(QListWidgetItem* item)
{
    if (!item)
        return;
    if (!(item->flags() & Qt::ItemIsEnabled)) {
        OBInformation(this, GetOBWord(WORD_EFFECTS),
                      QStringLiteral("The selection doesn't have the corresponding channels."));
        return;
    }
    // 1. The editing lock.
    m_show.effectEditing = true;
    m_host->EnableWindow(false, true);
    // 2. The list leaves the scroll area, which would delete it with the next widget.
    const auto kind = eEffect(item->data(Qt::UserRole).toInt());
    if (scrollArea->widget() == effectsList) {
        effectsList->hide();
        scrollArea->takeWidget();
    }
    // 3. The flags and the panels of the kind, and the default levels' switches.
    bool fullColor = true;
    bool centrePanTilt = false;
    if (IsColorKind(kind)) {
        // The effectColor flag stays set even when a dimmer flag joins it. Without colour
        // components in the selection the picker is brought up, and a plain dimmer wins over a
        // colour dimmer.
        m_show.effectColor = true;
        m_show.effectDimmer = m_show.effectColorDimmer = m_show.effectPanTilt = false;
        if (!m_show.selTrichro) {
            m_host->ShowColorPicker();
            // Remembered so that closing hides the picker only if this window showed it;
            // m_bPanTiltHidden does the same for the pan/tilt window.
            m_bColorPickerShown = true;
            if (m_show.selDimmer)
                m_show.effectDimmer = true;
            else if (m_show.selColorDimmer)
                m_show.effectColorDimmer = true;
        }
        centrePanTilt = true;
    } else if (kind == EFFECT_CURVE) {
        // The curve kind leaves the effect flags alone and differs just in the switches handed to
        // SetDefaultDmxLevels below.
        fullColor = false;
        centrePanTilt = true;
    } else if (kind == EFFECT_PANTILT) {
        m_show.effectPanTilt = true;
        m_show.effectColor = m_show.effectDimmer = m_show.effectColorDimmer = false;
        m_host->HidePanTiltWnd();
        m_bPanTiltHidden = true;
    }
    // 4., 5. The targets and the levels they start from.
    UpdateSelectedFixtures(kind);
    m_show.ResetDmxLevels(false);
    m_show.SetDefaultDmxLevels(m_host->IsProgramsTabCurrent(), false, fullColor, centrePanTilt);
    // 6. The colour control reports whole colours to the editor.
    IEffectColorPicker* picker = m_host->ColorControl();
    if (picker)
        m_host->SetWholeColor(true);
    // 7. The editor of the kind.
    const EffectEditorFactory create = EffectEditorFor(kind);
    if (!create) {
        // Nothing was built, but the lock, the flags and the panels were already changed; going
        // back to the list undoes them.
        ShowEffectsListWnd();
        return;
    }
    CEffectEditorArgs args;
    args.generator = &m_EffectGenerator;
    // Pan/tilt gets no matrix even when one is selected, and the curve and pan/tilt editors get no
    // colour control.
    args.matrix = kind == EFFECT_PANTILT ? nullptr : m_pSelMatrix;
    args.picker = kind == EFFECT_CURVE || kind == EFFECT_PANTILT ? nullptr : picker;
    args.parent = this;
    args.kind = kind;
    CEffectWnd* editor = create(args);
    m_openKind = kind;
    // 8. The tick plays it; the buttons come.
    m_host->SetEffectWnd(editor);
    // The scroll area now owns the editor; ReleaseEffectWnd takes it out again before deleting it.
    scrollArea->setWidget(editor);
    generateButton->show();
    newButton->show();
    closeButton->show();
}

// Fills the generator's two parallel lists: entry i of targetFixtures and entry i of targetBeams
// together name one target. Both must grow in step, and targetCount is taken from them at the end.
// With a matrix the index is the cell, so empty cells keep a place.
void CEffectsWnd::UpdateSelectedFixtures(eEffect kind)
{
    CEffectGenerator& g = m_EffectGenerator;
    g.targetFixtures.clear();
    g.targetBeams.clear();
    if (kind == EFFECT_CURVE) {
        if (!m_pSelMatrix) {
            for (CFixture* fixture : m_show.selFixtures) {
                if (fixture->selectedBeam.IsSelected()) {
                    // A curve works on whole fixtures: each selected one is a single target, with
                    // beam 0.
                    g.targetFixtures.append(fixture);
                    g.targetBeams.append(0);
                }
            }
        } else {
            // Counted in fixtures, not beams: a matrix of 4 by 3 gives 12 cells, and with 10
            // fixtures at least two of them stay null.
            const int cells = m_pSelMatrix->width * m_pSelMatrix->height;
            g.targetFixtures.fill(nullptr, cells);
            g.targetBeams.fill(0, cells);
            for (int i = 0; i < m_pSelMatrix->fixtures.size(); ++i) {
                const int cell = m_pSelMatrix->GetFixtIndex(i);
                if (cell >= 0 && cell < cells)
                    g.targetFixtures[cell] = m_pSelMatrix->fixtures.at(i);
            }
        }
    } else {
        const int choice = channelList->count() > 0 ? channelList->itemData(0).toInt() : 0;
        if (m_pSelMatrix) {
            CFixtureProfile* profile = m_pSelMatrix->profile;
            // A matrix without a profile gives 0 beams, so the inner loop never reaches the null
            // pointer.
            const int n = profile ? profile->GetNbEffectBeams(kind, choice) : 0;
            const int cells = m_pSelMatrix->beamWidth * m_pSelMatrix->beamHeight;
            g.targetFixtures.fill(nullptr, cells);
            // A cell no beam lands on keeps a null fixture and beam -1, which sets it apart from
            // beam 0.
            g.targetBeams.fill(-1, cells);
            for (int i = 0; i < m_pSelMatrix->fixtures.size(); ++i) {
                for (int b = 0; b < n; ++b) {
                    // The grid is asked by the beam's channel, while the target stores its number
                    // b. Cells outside the grid are skipped.
                    const int cell = m_pSelMatrix->GetBeamIndex(i, profile->GetEffectChannel(kind, choice, b));
                    if (cell >= 0 && cell < cells) {
                        g.targetFixtures[cell] = m_pSelMatrix->fixtures.at(i);
                        g.targetBeams[cell] = b;
                    }
                }
            }
        } else {
            for (CFixture* fixture : m_show.selFixtures) {
                const QList<bool>& beams = fixture->selectedBeam.Beams();
                // The smaller count keeps beams.at inside the list: with 6 effect beams and 4
                // selection marks just 4 are looked at. Marks of true, false, true add the fixture
                // twice, with beams 0 and 2.
                const int n = qMin(fixture->profile->GetNbEffectBeams(kind, choice), int(beams.size()));
                for (int b = 0; b < n; ++b) {
                    if (beams.at(b)) {
                        g.targetFixtures.append(fixture);
                        g.targetBeams.append(b);
                    }
                }
            }
        }
    }
    g.targetCount = g.targetFixtures.size();
}

// Lists the channels the bound colour effect can drive and selects the one its record holds. It
// runs through the hook during Bind, and does nothing for effects that are not colour effects.
void CEffectsWnd::UpdateChannelList()
{
    CEffect* effect = m_EffectGenerator.effect;
    if (!effect || !effect->IsColorEffect())
        return;
    auto* color = static_cast<CColorEffect*>(effect);
    // Clearing and filling the combo box raise currentIndexChanged; unguarded, OnChannelChanged
    // would overwrite the record's channel before it is looked up below.
    m_bFillingChannels = true;
    channelList->show();
    channelList->clear();
    const CFixtureProfile* profile = m_show.selProfile;
    if (!profile) {
        channelList->addItem(QStringLiteral("RGB"), CHOICE_COLOR);
    } else {
        if (profile->HasColorBeams()) {
            static const char* const models[] = {"RGB", "CMY", "HSV"};
            const int model = int(profile->colorType);
            // A colour type outside the three names gets no row; type 1, for instance, shows CMY.
            if (model >= 0 && model < 3)
                channelList->addItem(QLatin1String(models[model]), CHOICE_COLOR);
        }
        if (profile->HasDimmers())
            channelList->addItem(QStringLiteral("Dimmer"), CHOICE_DIMMER);
        if (profile->HasColorDimmers())
            channelList->addItem(QStringLiteral("Color Dimmer"), CHOICE_COLOR_DIMMER);
        for (int i = 0; i < profile->otherChannels.size(); ++i) {
            const COBChannel* channel = profile->otherChannels.at(i);
            // Dimmers already have their rows above. The row keeps the index in the profile, not
            // its place in the list: a channel at index 2 stores 2 even when the two before it
            // were left out.
            if (channel->type != CHANNEL_DIMMER && channel->type != CHANNEL_COLOR_DIMMER)
                channelList->addItem(channel->name, i);
        }
    }
    const int row = channelList->findData(color->channel);
    if (row >= 0) {
        channelList->setCurrentIndex(row);
    } else {
        // The record's channel is not offered by this profile, so the record takes the first row's
        // value; an empty list gives 0.
        color->channel = channelList->itemData(0).toInt();
        channelList->setCurrentIndex(0);
    }
    m_bFillingChannels = false;
}

void CEffectsWnd::OnChannelChanged(int row)
{
    CEffect* effect = m_EffectGenerator.effect;
    if (m_bFillingChannels || !effect || !effect->IsColorEffect() || row < 0)
        return;
    const int value = channelList->itemData(row).toInt();
    static_cast<CColorEffect*>(effect)->channel = value;
    // The Dimmer row holds -2 and sets the first flag alone, the Color Dimmer row holds -3 and
    // sets the second; any other row clears both. The flags are set before the levels are reset
    // and shown again.
    m_show.effectDimmer = value == CHOICE_DIMMER;
    m_show.effectColorDimmer = value == CHOICE_COLOR_DIMMER;
    m_show.ResetDmxLevels(false);
    m_host->UpdateDmxLevels();
}

void CEffectsWnd::CopyEffect()
{
    CEffect* effect = m_EffectGenerator.effect;
    if (!effect)
        return;
    const int type = effect->type;
    // The slot is emptied first, so a kind not named below, such as a curve, ends with no stored
    // default.
    m_host->SetDefaultEffect(type, nullptr);
    switch (type) {
    case EFFECT_GRADIENT:
    case EFFECT_TRICHRO:
    case EFFECT_PANTILT:
    case EFFECT_MATRIX_ANIM:
    case EFFECT_MATRIX_TEXT:
        // The :: is needed because this method hides the global function of the same name. The
        // settings own the copy, and the generator keeps its effect.
        m_host->SetDefaultEffect(type, ::CopyEffect(effect));
        break;
    default:
        break;
    }
}

void CEffectsWnd::OnGenerate()
{
    // The default is stored before the effect is added. Unlike New, this does not go back to the
    // list itself.
    CopyEffect();
    AddEffect();
}

void CEffectsWnd::OnNew()
{
    CopyEffect();
    // The new program or scene is made before AddEffect runs, and the editing flag is cleared in
    // between.
    if (m_host->IsProgramsTabCurrent())
        m_host->NewProgram();
    else
        m_host->NewScene();
    m_show.effectEditing = false;
    AddEffect();
    ShowEffectsListWnd();
}

void CEffectsWnd::OnClose()
{
    // Closing adds nothing to the show, but the effect still becomes the default of its kind where
    // CopyEffect keeps one.
    CopyEffect();
    ShowEffectsListWnd();
    m_host->StepsSelChanged(m_host->IsProgramsTabCurrent());
    // Runs after the editor has gone and the effect flags are cleared; a current scene without
    // steps has its levels updated explicitly.
    if (m_show.curScene && m_show.curScene->steps.isEmpty())
        m_show.UpdateDmxLevels(true);
}

void CEffectsWnd::ReleaseEffectWnd()
{
    if (CEffectWnd* editor = m_host->EffectWnd()) {
        if (scrollArea->widget() == editor)
            scrollArea->takeWidget();
        // The host's pointer is cleared before the delete, so the tick is not left with a deleted
        // editor. Without an open editor this part is skipped.
        m_host->SetEffectWnd(nullptr);
        delete editor;
    }
    if (!generateButton->isHidden()) {
        channelList->hide();
        generateButton->hide();
        newButton->hide();
        closeButton->hide();
    }
}

void CEffectsWnd::ShowEffectsListWnd()
{
    // The editor has to leave first: setWidget deletes the widget the scroll area still holds.
    ReleaseEffectWnd();
    if (scrollArea->widget() != effectsList) {
        scrollArea->setWidget(effectsList);
        // OnSelChanged hid the list explicitly, so it must be shown explicitly.
        effectsList->show();
    }
    if (m_host->ColorControl())
        m_host->SetWholeColor(false);
    if (m_bColorPickerShown) {
        m_host->HideColorPicker();
        m_bColorPickerShown = false;
    }
    if (m_bPanTiltHidden) {
        m_host->ShowPanTiltWnd();
        m_bPanTiltHidden = false;
    }
    m_host->EnableWindow(true, true);
    // The flags are cleared before the show is told that the effect stopped.
    m_show.effectColor = m_show.effectDimmer = m_show.effectColorDimmer = m_show.effectPanTilt = m_show.effectEditing = false;
    // The show tells the fixtures window its preview stopped.
    m_show.StopEffectPlaying();
}

} // namespace orbena
