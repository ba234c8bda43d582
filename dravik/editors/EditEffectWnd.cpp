/*
 * Edits the settings of an effect scene and starts the editing or applying of its effects. The
 * constructor builds the widgets once; SetScene then attaches a scene and loads it into the form.
 * Form values reach the scene only through Apply, which runs before an effect is opened or
 * applied, while the two triggers are edited in the scene directly. Pressing an effect emits
 * editEffect for the owner to handle; the confirming buttons pass the scene to the show's
 * ApplyEffect and then emit closeWnd.
 */
#include "editors/EditEffectWnd.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/EditSceneSkin.h"
#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "pages/PagesHost.h"
#include "playback/ButtonGrid.h"
#include "playback/EffectScene.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/EffectTitleWidget.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"

namespace {

enum {
    WORD_NAME = 1, WORD_LOOPS = 2, WORD_HELP = 22, WORD_SAVE_CHANGES = 81, WORD_EFFECTS = 95, WORD_PARAMETERS = 112,
    WORD_TRIGGERS = 209, WORD_OK = 259, WORD_CANCEL = 260, WORD_FADE_IN = 326,
    WORD_FADE_OUT = 327, WORD_APPLY_ALL = 384, WORD_APPLY_SEL = 385, WORD_CURSOR = 417, WORD_CURRENT_TAB = 430,
    WORD_PRIORITY = 547, WORD_SIZE = 549
};
// The STYLE_ values index the skin's style list and COLOR_TITLE its colour list; BLINK_MS is in
// milliseconds.
enum { STYLE_TOOLBAR = 3, STYLE_TOOLBAR_OFF = 4, COLOR_TITLE = 9, BLINK_MS = 500 };

struct SKind {
    eEffect type;
    int word;
    int icon;   // 49-pixel sheet
};
// The effect list is filled in this order, and UpdateLanguage pairs list item i with entry i
// again, so items must not be added or sorted in any other way.
const SKind kKinds[] = {{EFFECT_GRADIENT, 237, 1}, {EFFECT_TRICHRO, 238, 0}, {EFFECT_CURVE, 211, 2},
                        {EFFECT_PANTILT, 239, 3},  {EFFECT_PRESET, 37, 4},   {EFFECT_MATRIX_ANIM, 76, 5},
                        {EFFECT_MATRIX_GIF, 240, 9},      {EFFECT_MATRIX_MEDIA, 241, 6},   {EFFECT_MATRIX_TEXT, 242, 8},
                        {EFFECT_MATRIX_VIDEO, 403, 7}};
// The form rows: their 16-pixel pictures and label words.
const int kRowIcons[] = {12, 96, 97, 63, 95, 110, 67, 87};
// Indexed by form row, like kRowIcons: both need one entry for each addRow call in BuildForm.
const int kRowWords[] = {WORD_NAME, WORD_FADE_IN, WORD_FADE_OUT, WORD_LOOPS, WORD_PRIORITY, WORD_TRIGGERS,
                         WORD_CURSOR, WORD_SIZE};

QString Style(int index)
{
    return pSkinManager ? pSkinManager->m_listStyles.value(index) : QString();
}

// Without an ini file the output counts as on, so the red title and the blinking icon appear only
// when the setting says off.
bool OutputOn()
{
    return !pIniFile || pIniFile->m_bEnableDmx;
}

}  // namespace

CEditEffectWnd::CEditEffectWnd(CShow& show, QWidget* parent) : CEditEffectWndBase(parent), m_show(show)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pToolBar = new QToolBar(this);
    pToolBar->setIconSize(QSize(16, 16));
    pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    pToolBar->setStyleSheet(Style(STYLE_TOOLBAR));
    pTitle = new CEffectTitleWidget(GetOBWord(WORD_PARAMETERS), pToolBar);
    pTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pToolBar->addWidget(pTitle);
    pToolBar->addSeparator();
    pDmxAct = pToolBar->addAction(EditSceneSkin::Icon32(EditSceneSkin::ICON32_DMX_ON), QStringLiteral("DMX On/Off"), this,
                                  &CEditEffectWnd::EnableDmx);
    layout->addWidget(pToolBar);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    BuildForm(grid);
    layout->addLayout(grid);
    layout->addStretch();

    pEffectList = new QListWidget(this);
    pEffectList->setViewMode(QListView::IconMode);
    pEffectList->setIconSize(QSize(49, 49));
    pEffectList->setResizeMode(QListView::Adjust);
    pEffectList->setSpacing(6);
    pEffectList->setDragEnabled(false);
    pEffectList->setMovement(QListView::Static);
    pEffectList->setUniformItemSizes(true);
    for (const SKind& kind : kKinds)
        AddEffectItem(QIcon(EditSceneSkin::EffectIcon(kind.type)), GetOBWord(kind.word), kind.type);
    connect(pEffectList, &QListWidget::itemPressed, this, &CEditEffectWnd::OnSelEffectChanged);
    layout->addWidget(pEffectList, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 6, 4);
    buttons->setSpacing(6);
    BuildButtons(buttons);
    layout->addLayout(buttons);
    // Has to come last: it sets texts on the labels and buttons that BuildForm and BuildButtons
    // create.
    UpdateLanguage();
}

void CEditEffectWnd::BuildForm(QGridLayout* grid)
{
    // With row pictures the columns are picture 0, label 1 and editor 2; the second skin has no
    // pictures, so the label moves to 0 and the editor to 1.
    const bool icons = !EditSceneSkin::IsSkin2();
    const int column = icons ? 1 : 0;
    // Adds one row with either a widget or, when editor is null, a layout. Labels are collected in
    // call order and UpdateLanguage gives labels[i] the word kRowWords[i], so the calls must run
    // from row 0 upwards without a gap.
    auto addRow = [&](int row, QWidget* editor, QLayout* editorRow = nullptr) {
        if (icons) {
            auto* icon = new QLabel(this);
            icon->setPixmap(EditSceneSkin::Icon16(kRowIcons[row]));
            grid->addWidget(icon, row, 0);
        }
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels.append(label);
        grid->addWidget(label, row, column);
        if (editor)
            grid->addWidget(editor, row, column + 1);
        else
            grid->addLayout(editorRow, row, column + 1);
    };
    pNameEdit = new QLineEdit(this);
    addRow(0, pNameEdit);
    pFadeInEdit = new CMSMsTimeEdit(this);
    pFadeOutEdit = new CMSMsTimeEdit(this);
    addRow(1, pFadeInEdit);
    addRow(2, pFadeOutEdit);
    pLoopCombo = new QComboBox(this);
    addRow(3, pLoopCombo);

    pHtpRadio = new QRadioButton(QStringLiteral("HTP"), this);
    pLtpRadio = new QRadioButton(QStringLiteral("LTP"), this);
    auto* group = new QButtonGroup(this);
    group->addButton(pHtpRadio);
    group->addButton(pLtpRadio);
    pPriorityHelpBtn = new QToolButton(this);
    pPriorityHelpBtn->setAutoRaise(true);
    pPriorityHelpBtn->setFixedSize(16, 16);
    pPriorityHelpBtn->setIcon(QIcon(EditSceneSkin::Icon16(86)));
    connect(pPriorityHelpBtn, &QToolButton::pressed, this, &CEditEffectWnd::OnPriorityInfo);
    auto* priority = new QHBoxLayout;
    priority->setSpacing(4);
    priority->addWidget(pHtpRadio);
    priority->addWidget(pLtpRadio);
    priority->addWidget(pPriorityHelpBtn);
    priority->addStretch();
    addRow(4, nullptr, priority);

    pTriggersBtn = new QPushButton(QStringLiteral("..."), this);
    connect(pTriggersBtn, &QPushButton::pressed, this, &CEditEffectWnd::OnTriggers);
    pCurrentTabCheck = new QCheckBox(this);
    pCurrentTabCheck->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* triggers = new QHBoxLayout;
    triggers->addWidget(pTriggersBtn);
    triggers->addWidget(pCurrentTabCheck);
    addRow(5, nullptr, triggers);
    pCursorBtn = new QPushButton(QStringLiteral("..."), this);
    connect(pCursorBtn, &QPushButton::pressed, this, &CEditEffectWnd::OnSliderTriggers);
    addRow(6, pCursorBtn);
    pSizeCombo = new QComboBox(this);
    // Entry i stands for LUT_ButSizes[i], which UpdateScene and Apply rely on. The text counts
    // five sizes per first number: i = 7 gives 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3, shown as "2x3".
    for (int i = 0; i < BUTTON_SIZE_COUNT; ++i)
        pSizeCombo->addItem(QStringLiteral("%1x%2").arg(i / 5 + 1).arg(i % 5 + 1));
    addRow(7, pSizeCombo);
    grid->setColumnStretch(column + 1, 1);
}

void CEditEffectWnd::BuildButtons(QHBoxLayout* row)
{
    row->addStretch();
    // One button to build: the member that receives it, its picture and its slot. The table's
    // order is the order on screen, and storing the pointer in the member lets UpdateButtons and
    // UpdateLanguage reach the button later.
    struct SButton {
        QToolButton** button;
        int icon;
        void (CEditEffectWnd::*slot)();
    };
    const SButton buttons[] = {{&pOkBtn, 20, &CEditEffectWnd::OnOk},
                               {&pApplySelBtn, 23, &CEditEffectWnd::OnApplySelected},
                               {&pApplyAllBtn, 22, &CEditEffectWnd::OnApplyAll},
                               {&pCancelBtn, 21, &CEditEffectWnd::OnCancel}};
    for (const SButton& b : buttons) {
        auto* button = new QToolButton(this);
        button->setAutoRaise(true);
        button->setFixedSize(24, 24);
        button->setIconSize(QSize(24, 24));
        button->setIcon(EditSceneSkin::Icon32(b.icon));
        connect(button, &QToolButton::pressed, this, b.slot);
        *b.button = button;
        row->addWidget(button);
    }
}

void CEditEffectWnd::AddEffectItem(const QIcon& icon, const QString& text, eEffect type)
{
    // Giving the list as parent appends the item and makes the list its owner. The name appears
    // only as a tooltip, so the item's own text stays empty.
    auto* item = new QListWidgetItem(icon, QString(), pEffectList);
    // The kind travels with the item as an int; UpdateSelection and OnSelEffectChanged cast it
    // back to eEffect.
    item->setData(Qt::UserRole, int(type));
    item->setToolTip(text);
    item->setTextAlignment(Qt::AlignHCenter);
    // Not enabled yet: UpdateSelection enables the kinds that suit the current selection.
    item->setFlags(Qt::ItemIsSelectable);
}

// Attaches the scene and refreshes the whole window. bEdit is only kept here, to be passed on by
// ApplyEffect. With a null scene the form keeps its last values, and Apply, ApplyEffect and the
// trigger slots do nothing.
void CEditEffectWnd::SetScene(CEffectScene* scene, bool bEdit)
{
    m_pScene = scene;
    m_bEdit = bEdit;
    // Editing starts at the first step; a scene without steps keeps its curStep.
    if (scene && !scene->steps.isEmpty())
        scene->curStep = scene->steps.first();
    UpdateButtons();
    UpdateLanguage();
    UpdateScene();
    UpdateSelection();
    UpdateEnableDmx();
}

void CEditEffectWnd::UpdateScene()
{
    if (!m_pScene)
        return;
    pNameEdit->setText(m_pScene->name);
    pFadeInEdit->setTime(m_pScene->fadeInTime);
    pFadeOutEdit->setTime(m_pScene->fadeOutTime);
    EditSceneSkin::FillLoopCombo(pLoopCombo, m_pScene->loops);
    (m_pScene->priority == 0 ? pHtpRadio : pLtpRadio)->setChecked(true);
    pTriggersBtn->setText(m_pScene->trigger.GetStrTrigger());
    // The box means the opposite of playInCurPage, so Apply and FormDiffers have to invert it as
    // well.
    pCurrentTabCheck->setChecked(!m_pScene->playInCurPage);
    pCursorBtn->setText(m_pScene->sliderTrigger.GetStrTrigger());
    // The scene stores the size value while the combo works with table positions, so the position
    // is looked up here.
    for (int i = 0; i < BUTTON_SIZE_COUNT; ++i)
        if (LUT_ButSizes[i] == m_pScene->buttonSize)
            pSizeCombo->setCurrentIndex(i);
}

void CEditEffectWnd::UpdateButtons()
{
    // value(0) gives null for a scene without effects. The cursor trigger is available only when
    // the first effect is a preset.
    const CEffect* first = m_pScene ? m_pScene->effects.value(0) : nullptr;
    pCursorBtn->setEnabled(first && first->type == EFFECT_PRESET);
    const CGroup* group = m_show.curGroup;
    // Applying to the selection needs selected fixtures in the current group, and applying to all
    // needs the scene to be playing.
    pApplySelBtn->setEnabled(group && !group->selectedFixtures.isEmpty());
    pApplyAllBtn->setEnabled(m_pScene && m_show.IsPlaying(m_pScene));
}

// Enables the effect kinds that the selection can carry: colour kinds need fixtures, curve and
// preset need profiles, pan/tilt needs a pan/tilt selection, and the matrix kinds need exactly one
// matrix with nothing else selected.
void CEditEffectWnd::UpdateSelection()
{
    UpdateButtons();
    const CGroup* group = m_show.curGroup;
    const bool fixtures = group && !group->selectedFixtures.isEmpty();
    const bool profiles = !m_show.selection.profiles.isEmpty();
    const bool panTilt = m_show.selection.beamPanTilt || m_show.selection.masterPanTilt;
    const bool matrix = group && group->selectedMatrices.size() == 1 && group->OnlyMatrixIsSelected();
    for (int i = 0; i < pEffectList->count(); ++i) {
        QListWidgetItem* item = pEffectList->item(i);
        bool on = false;
        switch (eEffect(item->data(Qt::UserRole).toInt())) {
        case EFFECT_GRADIENT:
        case EFFECT_TRICHRO: on = fixtures; break;
        case EFFECT_CURVE:
        case EFFECT_PRESET: on = profiles; break;
        case EFFECT_PANTILT: on = panTilt; break;
        // Takes in the five matrix kinds. A new kind in kKinds without a case of its own would
        // also follow the matrix rule.
        default: on = matrix; break;
        }
        // Enabled alone never shows as selected; disabled stays visible as selectable.
        item->setFlags(on ? Qt::ItemIsEnabled : Qt::ItemIsSelectable);
    }
}

void CEditEffectWnd::OnSelEffectChanged(QListWidgetItem* item)
{
    if (!item)
        return;
    if (!(item->flags() & Qt::ItemIsEnabled)) {
        OBInformation(this, GetOBWord(WORD_EFFECTS), QStringLiteral("The selection doesn't have the corresponding channels."));
        return;
    }
    EditEffect(eEffect(item->data(Qt::UserRole).toInt()));
}

void CEditEffectWnd::EditEffect(eEffect eType)
{
    // The form is stored first, so whoever handles editEffect finds the scene with the current
    // settings. The signal's second value tells whether the scene already has effects.
    Apply();
    emit editEffect(int(eType), m_pScene && !m_pScene->effects.isEmpty());
}

void CEditEffectWnd::Apply()
{
    if (!m_pScene)
        return;
    m_pScene->name = pNameEdit->text();
    m_pScene->fadeInTime = pFadeInEdit->time();
    m_pScene->fadeOutTime = pFadeOutEdit->time();
    // The loop value is the combo index itself: entry 3 is stored as 3.
    m_pScene->loops = short(pLoopCombo->currentIndex());
    m_pScene->priority = pHtpRadio->isChecked() ? 0 : 1;
    m_pScene->playInCurPage = !pCurrentTabCheck->isChecked();
    // A combo without a choice has index -1; it is raised to 0 so that the table is not read
    // before its start.
    m_pScene->buttonSize = LUT_ButSizes[std::max(0, pSizeCombo->currentIndex())];
}

// Mirrors Apply field by field: a field added there must be added here too, or Cancel would drop
// its change without asking. The triggers are left out because they are already in the scene.
bool CEditEffectWnd::FormDiffers() const
{
    if (!m_pScene)
        return false;
    // The tab box is compared with == because it is inverted: checked while playInCurPage is true
    // is a difference.
    return pNameEdit->text() != m_pScene->name || pFadeInEdit->time() != m_pScene->fadeInTime
           || pFadeOutEdit->time() != m_pScene->fadeOutTime || pLoopCombo->currentIndex() != m_pScene->loops
           || (pHtpRadio->isChecked() ? 0 : 1) != m_pScene->priority
           || pCurrentTabCheck->isChecked() == m_pScene->playInCurPage
           || LUT_ButSizes[std::max(0, pSizeCombo->currentIndex())] != m_pScene->buttonSize;
}

// Runs the show's apply under a wait cursor. The mode is -1 from OK, 0 for the selection and 1 for
// all. Override cursors stack, so the one set here needs exactly one restore.
void CEditEffectWnd::ApplyEffect(int mode)
{
    if (!m_pScene)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Gives the cursor a chance to show before the call blocks. User input is held back, so a
    // second click cannot start another apply in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_show.ApplyEffect(m_pScene, m_bEdit, mode, -1, -1);
    QApplication::restoreOverrideCursor();
}

void CEditEffectWnd::OnOk()
{
    // Before ApplyEffect, so that the show works with the values in the form and not the ones
    // loaded earlier.
    Apply();
    ApplyEffect(-1);
    emit closeWnd();
}

void CEditEffectWnd::OnApplySelected()
{
    Apply();
    ApplyEffect(0);
    emit closeWnd();
}

void CEditEffectWnd::OnApplyAll()
{
    Apply();
    ApplyEffect(1);
    emit closeWnd();
}

// Asks about saving when the pending effect was modified or the form differs from the scene. Yes
// takes the same path as OK; any other answer discards.
void CEditEffectWnd::OnCancel()
{
    const CEffect* pending = m_show.effectGenerator.effect;
    if ((pending && pending->modified) || FormDiffers()) {
        if (OBQuestion(this, _OEM_APP_NAME_, GetOBWord(WORD_SAVE_CHANGES)) == QMessageBox::Yes) {
            // OnOk applies and emits closeWnd itself, so returning here keeps the signal from
            // going out twice.
            OnOk();
            return;
        }
    }
    // Closed without applying: the effect the editor left pending must not become the
    // source of the next effect scene confirmed with OK.
    if (m_show.effectGenerator.effect)
        m_show.effectGenerator.Release(true);
    emit closeWnd();
}

// Return confirms and Escape cancels, including Cancel's question about unsaved changes.
void CEditEffectWnd::KeyPressEvent(int nKey)
{
    if (nKey == Qt::Key_Return)
        OnOk();
    else if (nKey == Qt::Key_Escape)
        OnCancel();
}

void CEditEffectWnd::keyPressEvent(QKeyEvent* event)
{
    KeyPressEvent(event->key());
}

void CEditEffectWnd::OnTriggers()
{
    // The scene's own trigger is handed over for editing, and the button text is refreshed only
    // when EditTrigger returns true.
    if (m_pScene && MainWndHost().EditTrigger(m_pScene->trigger, this))
        pTriggersBtn->setText(m_pScene->trigger.GetStrTrigger());
}

void CEditEffectWnd::OnSliderTriggers()
{
    if (m_pScene && MainWndHost().EditTrigger(m_pScene->sliderTrigger, this))
        pCursorBtn->setText(m_pScene->sliderTrigger.GetStrTrigger());
}

void CEditEffectWnd::OnPriorityInfo()
{
    OBInformation(this, GetOBWord(WORD_HELP), EditSceneSkin::PriorityHelp());
}

void CEditEffectWnd::EnableDmx()
{
    if (IPagesHost* host = PagesHost())
        host->EnableEditDmx();
    // After the host's call, because the new look is taken from the setting as it stands then.
    UpdateEnableDmx();
}

// Shows the output state in the icon, title colour and toolbar style, with a red title while
// output is off.
void CEditEffectWnd::UpdateEnableDmx()
{
    const bool on = OutputOn();
    pDmxAct->setIcon(EditSceneSkin::Icon32(on ? EditSceneSkin::ICON32_DMX_ON : EditSceneSkin::ICON32_DMX_OFF));
    pTitle->m_pen = on && pSkinManager ? QPen(pSkinManager->m_listColors.value(COLOR_TITLE)) : QPen(QColor(255, 0, 0));
    pTitle->update();
    pToolBar->setStyleSheet(Style(on ? STYLE_TOOLBAR : STYLE_TOOLBAR_OFF));
    // Restarts the blinking, so the off icon just set stays for a full interval.
    m_iBlink = 0;
    m_bBlinkOn = false;
}

// Blinks the icon while output is off, adding up the elapsed time the caller passes in. The sum
// must exceed 500: with 100 ms ticks the fifth gives 500 and does nothing, the sixth gives 600,
// switches the icon and starts again from 0.
void CEditEffectWnd::OnTimer(int iElapsedMs)
{
    if (OutputOn())
        return;
    m_iBlink += iElapsedMs;
    if (m_iBlink <= BLINK_MS)
        return;
    m_iBlink = 0;
    m_bBlinkOn = !m_bBlinkOn;
    pDmxAct->setIcon(EditSceneSkin::Icon32(m_bBlinkOn ? EditSceneSkin::ICON32_DMX_ON : EditSceneSkin::ICON32_DMX_OFF));
}

// Sets the translated texts again. SetScene calls it too, so a changed language shows at the
// latest with the next scene.
void CEditEffectWnd::UpdateLanguage()
{
    pDmxAct->setToolTip(QStringLiteral("DMX On/Off"));
    pTitle->m_strTitle = GetOBWord(WORD_PARAMETERS);
    pTitle->update();
    for (int i = 0; i < pEffectList->count() && i < int(sizeof(kKinds) / sizeof(kKinds[0])); ++i)
        pEffectList->item(i)->setToolTip(GetOBWord(kKinds[i].word));
    // labels[i] belongs to form row i because BuildForm adds the rows in order.
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(GetOBWord(kRowWords[i]) + QStringLiteral(" :"));
    pCurrentTabCheck->setText(GetOBWord(WORD_CURRENT_TAB));
    pPriorityHelpBtn->setToolTip(GetOBWord(WORD_HELP));
    pOkBtn->setToolTip(GetOBWord(WORD_OK));
    pApplySelBtn->setToolTip(GetOBWord(WORD_APPLY_SEL));
    pApplyAllBtn->setToolTip(GetOBWord(WORD_APPLY_ALL));
    pCancelBtn->setToolTip(GetOBWord(WORD_CANCEL));
}
