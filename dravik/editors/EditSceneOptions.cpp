// The scene editor's option form: name, colour, password, fades, loops and jump, priority,
// release and beat modes, sound and button picture, triggers and their scope. The loops,
// the release list, the triggers and the media act on the scene at once; the rest reaches
// it through Apply (OK and undo navigation).

#include "editors/EditSceneWnd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "editors/EditSceneSkin.h"
#include "editors/ScenesListDlg.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "pages/PagesHost.h"
#include "pages/SceneMediaDlg.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/ColorLabel.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"

namespace {

enum {
    WORD_NAME = 1, WORD_LOOPS = 2, WORD_NEXT = 3, WORD_HELP = 22, WORD_COLOR = 32, WORD_JUMP = 96,
    WORD_STOP = 135, WORD_PASSWORD = 166, WORD_DISPLAY = 186, WORD_TRIGGERS = 209,
    WORD_FADE_IN = 326, WORD_FADE_OUT = 327, WORD_RELEASE_MODE = 336, WORD_SOUND = 355, WORD_PAUSE = 372,
    WORD_CURRENT_TAB = 430, WORD_NONE = 495, WORD_BEAT_MODE = 496, WORD_PRIORITY = 547
};
// The position in this table is the scene's releaseMode, 0 to 4, because UpdateOptions and Apply
// exchange that value with the combo's index. Reordering it would change the meaning of stored
// modes. The last entry is the one that opens the scenes list.
const int kReleaseWords[] = {495, 400, 338, 339, 340};
// Indexed by beatMode, 0 to 5, in the same way; entry 0 shares its word with the first release
// mode.
const int kBeatWords[] = {495, 497, 498, 499, 500, 501};
// The rows' pictures on the 16-pixel sheet, in row order (none in skin 2).
const int kRowIcons[] = {16, 90, 96, 97, 103, 104, 108, 32, 107, 50, 111};
enum { ICON_DEFAULT_COLOR = 13, ICON_HELP = 86 };

// The geometries of the release-list and media dialogs, kept for the run.
QRect& ReleaseListGeometry()
{
    // The rectangle is not valid until the dialog has been closed once, which is why callers test
    // isValid() before using it.
    static QRect rect;
    return rect;
}
QRect& MediaGeometry()
{
    static QRect rect;
    return rect;
}

// The picture is 4 pixels smaller than the button: a side of 20 shows it at 16, a side of 16
// scales it to 12.
QToolButton* FlatButton(QWidget* parent, int side, int icon)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFixedSize(side, side);
    button->setIconSize(QSize(side - 4, side - 4));
    button->setIcon(QIcon(EditSceneSkin::Icon16(icon)));
    return button;
}

// "- choice : description" lines, ".\n" between them, "." at the end.
QString HelpText(const QList<QPair<int, int>>& lines)
{
    QStringList parts;
    // In each pair the first number is the word for the choice and the second the word for its
    // description.
    for (const auto& line : lines)
        parts << QStringLiteral("- ") + GetOBWord(line.first) + QStringLiteral(" : ") + GetOBWord(line.second);
    return parts.join(QStringLiteral(".\n")) + QStringLiteral(".");
}

}  // namespace

void CEditSceneWnd::BuildOptions(QGridLayout* form)
{
    QWidget* pane = pOptionsForm;
    const bool icons = !EditSceneSkin::IsSkin2();
    // With pictures the columns are picture, label, editor (0, 1, 2). In skin 2 the picture column
    // is dropped and label and editor move to 0 and 1.
    const int column = icons ? 1 : 0;
    // Rows must be added in order from 0 to 10. The row number picks the picture from kRowIcons,
    // and UpdateOptionsLanguage later finds each label by its position in optionLabels.
    auto addRow = [&](int row, QLabel* label, QLayout* editor) {
        if (icons) {
            auto* icon = new QLabel(pane);
            icon->setPixmap(EditSceneSkin::Icon16(kRowIcons[row]));
            form->addWidget(icon, row, 0);
        }
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        optionLabels.append(label);
        form->addWidget(label, row, column);
        form->addLayout(editor, row, column + 1);
    };
    // Packs one row's editors without margins. With stretch, the spare width goes behind them and
    // they stay at the left.
    auto line = [](std::initializer_list<QWidget*> widgets, bool stretch) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : widgets)
            row->addWidget(w);
        if (stretch)
            row->addStretch();
        return row;
    };

    pNameEdit = new QLineEdit(pane);
    // The grey is a placeholder until UpdateOptions sets the scene's own colour.
    pColorLabel = new CColorLabel(QColor(Qt::gray), pane);
    pColorLabel->setFixedSize(24, 20);
    connect(pColorLabel, &CColorLabel::pressed, this, &CEditSceneWnd::OnColor);
    pDefaultColorBtn = FlatButton(pane, 20, ICON_DEFAULT_COLOR);
    connect(pDefaultColorBtn, &QToolButton::pressed, this, &CEditSceneWnd::OnDefaultColor);
    addRow(0, new QLabel(pane), line({pNameEdit, pColorLabel, pDefaultColorBtn}, false));

    // Shown masked: whoever stands at the console must not read the scene's password.
    pPasswordEdit = new QLineEdit(pane);
    pPasswordEdit->setEchoMode(QLineEdit::Password);
    addRow(1, new QLabel(pane), line({pPasswordEdit}, false));
    pFadeInEdit = new CMSMsTimeEdit(pane);
    pFadeOutEdit = new CMSMsTimeEdit(pane);
    addRow(2, new QLabel(pane), line({pFadeInEdit}, true));
    addRow(3, new QLabel(pane), line({pFadeOutEdit}, true));
    pLoopCombo = new QComboBox(pane);
    // currentIndexChanged also fires when code changes the index, so OnLoopsChanged has to test
    // m_bUpdating.
    connect(pLoopCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CEditSceneWnd::OnLoopsChanged);
    addRow(4, new QLabel(pane), line({pLoopCombo}, false));
    pJumpCombo = new QComboBox(pane);
    addRow(5, new QLabel(pane), line({pJumpCombo}, false));

    pHtpRadio = new QRadioButton(QStringLiteral("HTP"), pane);
    pLtpRadio = new QRadioButton(QStringLiteral("LTP"), pane);
    // The group is exclusive, so checking one radio button unchecks the other; UpdateOptions
    // relies on this and checks just the one it needs.
    auto* group = new QButtonGroup(pane);
    group->addButton(pHtpRadio);
    group->addButton(pLtpRadio);
    pPriorityHelpBtn = FlatButton(pane, 16, ICON_HELP);
    connect(pPriorityHelpBtn, &QToolButton::pressed, this, &CEditSceneWnd::OnPriorityInfo);
    addRow(6, new QLabel(pane), line({pHtpRadio, pLtpRadio, pPriorityHelpBtn}, true));

    pReleaseCombo = new QComboBox(pane);
    // Creates the entries without text; UpdateOptionsLanguage fills them with setItemText, which
    // needs existing items. The count must match kReleaseWords.
    for (int i = 0; i < 5; ++i)
        pReleaseCombo->addItem(QString());
    // activated comes from the user's pick, not from setCurrentIndex, so showing a scene whose
    // mode is the last entry does not open the scenes list. It also fires when the same entry is
    // picked again, which lets the user reopen the list.
    connect(pReleaseCombo, QOverload<int>::of(&QComboBox::activated), this, &CEditSceneWnd::OnReleaseModeChanged);
    pReleaseHelpBtn = FlatButton(pane, 16, ICON_HELP);
    connect(pReleaseHelpBtn, &QToolButton::pressed, this, &CEditSceneWnd::OnReleaseModeInfo);
    addRow(7, new QLabel(pane), line({pReleaseCombo, pReleaseHelpBtn}, false));
    pBeatCombo = new QComboBox(pane);
    // One empty entry for each word in kBeatWords, filled in later like the release modes.
    for (int i = 0; i < 6; ++i)
        pBeatCombo->addItem(QString());
    pBeatHelpBtn = FlatButton(pane, 16, ICON_HELP);
    connect(pBeatHelpBtn, &QToolButton::pressed, this, &CEditSceneWnd::OnBeatModeInfo);
    addRow(8, new QLabel(pane), line({pBeatCombo, pBeatHelpBtn}, false));

    pMediaBtn = new QPushButton(QStringLiteral("..."), pane);
    connect(pMediaBtn, &QPushButton::pressed, this, &CEditSceneWnd::OnMedias);
    addRow(9, new QLabel(pane), line({pMediaBtn}, false));
    pTriggersBtn = new QPushButton(QStringLiteral("..."), pane);
    connect(pTriggersBtn, &QPushButton::pressed, this, &CEditSceneWnd::OnTriggers);
    addRow(10, new QLabel(pane), line({pTriggersBtn}, false));
    pCurrentTabCheck = new QCheckBox(pane);
    // Spans the whole width of the form: three columns with pictures, two without.
    form->addWidget(pCurrentTabCheck, 11, 0, 1, column + 2);
    form->setColumnStretch(column + 1, 1);
}

void CEditSceneWnd::UpdateOptionsLanguage()
{
    // The labels are there once BuildOptions has run; this test also protects the combos and
    // buttons used below, which are created in the same call.
    if (optionLabels.size() < 11)
        return;
    const QString rowWords[] = {GetOBWord(WORD_NAME) + QStringLiteral(" / ") + GetOBWord(WORD_COLOR),
                                GetOBWord(WORD_PASSWORD), GetOBWord(WORD_FADE_IN), GetOBWord(WORD_FADE_OUT),
                                GetOBWord(WORD_LOOPS), GetOBWord(WORD_JUMP), GetOBWord(WORD_PRIORITY),
                                GetOBWord(WORD_RELEASE_MODE), GetOBWord(WORD_BEAT_MODE),
                                GetOBWord(WORD_SOUND) + QStringLiteral(" / ") + GetOBWord(WORD_DISPLAY),
                                GetOBWord(WORD_TRIGGERS)};
    for (int i = 0; i < 11; ++i)
        optionLabels.at(i)->setText(rowWords[i] + QStringLiteral(" :"));
    for (int i = 0; i < 5; ++i)
        pReleaseCombo->setItemText(i, GetOBWord(kReleaseWords[i]));
    for (int i = 0; i < 6; ++i)
        pBeatCombo->setItemText(i, GetOBWord(kBeatWords[i]));
    pCurrentTabCheck->setText(GetOBWord(WORD_CURRENT_TAB));
    for (QToolButton* help : {pPriorityHelpBtn, pReleaseHelpBtn, pBeatHelpBtn})
        help->setToolTip(GetOBWord(WORD_HELP));
    // The first three jump entries are translated words, so the list is built again in the new
    // language.
    UpdateJumpList();
}

// Copies the scene's values into the form; Apply is the way back, and FormDiffers compares the
// two. An option added to one of them needs its counterpart in the others.
void CEditSceneWnd::UpdateOptions()
{
    if (!m_pScene)
        return;
    pNameEdit->setText(m_pScene->name);
    pPasswordEdit->setText(m_pScene->password);
    pColorLabel->SetColor(m_pScene->displayColor);
    pFadeInEdit->setTime(m_pScene->fadeInTime);
    pFadeOutEdit->setTime(m_pScene->fadeOutTime);
    // Has to come before UpdateJumpList, which reads the loop combo's index to choose and enable
    // the jump entry.
    EditSceneSkin::FillLoopCombo(pLoopCombo, m_pScene->loops);
    UpdateJumpList();
    (m_pScene->priority == 0 ? pHtpRadio : pLtpRadio)->setChecked(true);
    pReleaseCombo->setCurrentIndex(m_pScene->releaseMode);
    pBeatCombo->setCurrentIndex(m_pScene->beatMode);
    pTriggersBtn->setText(m_pScene->trigger.GetStrTrigger());
    // The box means the opposite of the flag: checked stands for playInCurPage false. Apply and
    // FormDiffers invert it likewise.
    pCurrentTabCheck->setChecked(!m_pScene->playInCurPage);
}

// Builds three fixed entries followed by the names of the current page's other scenes. On a page
// with A, B and C, editing B gives Stop, Pause, Next, A, C at 0 to 4.
void CEditSceneWnd::UpdateJumpList()
{
    if (!pJumpCombo)
        return;
    const bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    pJumpCombo->clear();
    pJumpCombo->addItems({GetOBWord(WORD_STOP), GetOBWord(WORD_PAUSE), GetOBWord(WORD_NEXT)});
    if (m_show.curPage)
        for (const CScene* scene : m_show.curPage->scenes)
            if (scene != m_pScene)
                pJumpCombo->addItem(scene->name);
    const int loops = pLoopCombo->currentIndex();
    // Entry 0 stays chosen with no loops, with a stop, and with a jump scene whose name is not in
    // the list: findText then returns -1, which max raises to 0.
    int index = 0;
    if (m_pScene && loops != 0) {
        // These two modes are used directly as positions, so their values must match the order in
        // which the fixed entries were added.
        if (m_pScene->jumpMode == CScene::JUMP_PAUSE || m_pScene->jumpMode == CScene::JUMP_NEXT)
            index = m_pScene->jumpMode;
        else if (m_pScene->jumpMode == CScene::JUMP_SCENE && m_pScene->jumpScene)
            index = std::max(0, pJumpCombo->findText(m_pScene->jumpScene->name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    pJumpCombo->setCurrentIndex(index);
    pJumpCombo->setEnabled(loops != 0);
    m_bUpdating = wasUpdating;
}

// Reads the jump combo the way UpdateJumpList fills it. Index 1 gives mode 1 and no scene; index 4
// gives JUMP_SCENE and the scene found on the current page under the entry's text. Without a
// current page the scene stays null.
void CEditSceneWnd::JumpFromForm(int& mode, CScene*& scene) const
{
    const int index = pJumpCombo->currentIndex();
    scene = nullptr;
    mode = index >= 0 && index <= 2 ? index : CScene::JUMP_SCENE;
    if (mode == CScene::JUMP_SCENE && m_show.curPage)
        scene = m_show.curPage->GetScene(pJumpCombo->currentText());
}

void CEditSceneWnd::Apply()
{
    // pNameEdit is null until the form has been built, and there is nothing to read before that.
    if (!m_pScene || !pNameEdit)
        return;
    // The name is written only when it differs, so the pages are told of real renames and not of
    // each Apply.
    if (pNameEdit->text() != m_pScene->name) {
        m_pScene->name = pNameEdit->text();
        if (IPagesHost* host = PagesHost())
            host->UpdateSceneName(m_pScene);
    }
    m_pScene->password = pPasswordEdit->text();
    m_pScene->displayColor = pColorLabel->m_clr;
    m_pScene->fadeInTime = pFadeInEdit->time();
    m_pScene->fadeOutTime = pFadeOutEdit->time();
    // The combo's index is the loop value itself, with no table between them.
    m_pScene->loops = short(pLoopCombo->currentIndex());
    // The jump is taken from the form when the loop value is not 0. With 0 the scene is set to
    // stop and its target cleared, matching the disabled combo.
    if (m_pScene->loops != 0) {
        JumpFromForm(m_pScene->jumpMode, m_pScene->jumpScene);
    } else if (m_pScene->jumpMode != CScene::JUMP_STOP) {
        m_pScene->jumpMode = CScene::JUMP_STOP;
        m_pScene->jumpScene = nullptr;
    }
    // HTP is stored as 0 and LTP as 1.
    m_pScene->priority = pHtpRadio->isChecked() ? 0 : 1;
    m_pScene->releaseMode = pReleaseCombo->currentIndex();
    m_pScene->beatMode = pBeatCombo->currentIndex();
    m_pScene->playInCurPage = !pCurrentTabCheck->isChecked();
    m_show.mainWndFlags.levelsChanged = true;
}

// Tells Cancel whether there is something to ask about when no further undo point exists. It
// changes neither the form nor the scene, and is false without a scene or a form.
bool CEditSceneWnd::FormDiffers() const
{
    if (!m_pScene || !pNameEdit)
        return false;
    // The jump is decoded by the same function Apply uses, so both read the combo alike.
    int jumpMode = 0;
    CScene* jumpScene = nullptr;
    JumpFromForm(jumpMode, jumpScene);
    const CScene* s = m_pScene;
    // The last test looks for equality because the box and the flag have opposite meanings: equal
    // values are a difference.
    if (pNameEdit->text() != s->name || pColorLabel->m_clr != s->displayColor || pPasswordEdit->text() != s->password
        || pFadeInEdit->time() != s->fadeInTime || pFadeOutEdit->time() != s->fadeOutTime
        || pLoopCombo->currentIndex() != s->loops || jumpMode != s->jumpMode || jumpScene != s->jumpScene
        || (pHtpRadio->isChecked() ? 0 : 1) != s->priority || pReleaseCombo->currentIndex() != s->releaseMode
        || pBeatCombo->currentIndex() != s->beatMode || pCurrentTabCheck->isChecked() == s->playInCurPage)
        return true;
    // What acts at once is already in the scene: only the opening snapshot tells it changed.
    const CScene* opened = m_listUndo.value(0);
    // value(0) gives null when the undo list is empty, and the answer is then false at this point.
    // Loops and button picture are compared with the snapshot because their editors write straight
    // into the scene.
    return opened
           && (opened->loops != s->loops || opened->defaultButPic != s->defaultButPic
               || opened->butPicFile != s->butPicFile);
}

// Cancel calls this with the opening snapshot when there are no further undo points, so the
// options are put back in place without replacing the scene object or touching its steps. The form
// is not refreshed here.
void CEditSceneWnd::RestoreOptions(const CScene& from)
{
    CScene* s = m_pScene;
    if (!s)
        return;
    s->name = from.name;
    s->displayColor = from.displayColor;
    s->fadeInTime = from.fadeInTime;
    s->fadeOutTime = from.fadeOutTime;
    s->defaultButPic = from.defaultButPic;
    s->butPicFile = from.butPicFile;
    s->loops = from.loops;
    s->jumpMode = from.jumpMode;
    s->jumpScene = from.jumpScene;
    s->priority = from.priority;
    s->releaseMode = from.releaseMode;
    s->beatMode = from.beatMode;
    s->playInCurPage = from.playInCurPage;
}

// Writes the loop value at once, before UpdateSceneLen, so that the length is worked out with the
// new value.
void CEditSceneWnd::OnLoopsChanged(int nIndex)
{
    if (m_bUpdating || !m_pScene)
        return;
    if (nIndex == 0) {
        // Changes the combo and not the scene's jumpMode, which follows in Apply. When loops are
        // chosen again the combo is enabled and still stands on the first entry.
        pJumpCombo->setCurrentIndex(0);
        pJumpCombo->setEnabled(false);
    } else if (!pJumpCombo->isEnabled()) {
        pJumpCombo->setEnabled(true);
    }
    m_pScene->loops = short(nIndex);
    UpdateSceneLen();
}

void CEditSceneWnd::OnReleaseModeChanged(int nIndex)
{
    // Of the five entries only the last, index 4, opens the scenes list. The mode itself,
    // whichever is picked, reaches the scene through Apply.
    if (m_bUpdating || !m_pScene || nIndex != pReleaseCombo->count() - 1)
        return;
    // The dialog works on the scene's own list, so a copy is kept and put back unless the user
    // accepts.
    const QList<CScene*> before = m_pScene->releaseList;
    CScenesListDlg dlg(m_pPage, m_pScene, this);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (ReleaseListGeometry().isValid())
        dlg.setGeometry(ReleaseListGeometry());
    const int result = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
    ReleaseListGeometry() = dlg.geometry();
    if (result != QDialog::Accepted)
        m_pScene->releaseList = before;
}

void CEditSceneWnd::OnColor()
{
    pColorLabel->ChooseColor(this);
}

// Changes the label's colour; the scene gets it when Apply reads m_clr.
void CEditSceneWnd::OnDefaultColor()
{
    pColorLabel->SetColor(CScene::DefaultColor());
}

void CEditSceneWnd::OnTriggers()
{
    // The trigger is handed over for editing in place, and the button text is renewed when
    // EditTrigger reports true.
    if (m_pScene && MainWndHost().EditTrigger(m_pScene->trigger, this)) {
        pTriggersBtn->setText(m_pScene->trigger.GetStrTrigger());
        // A longer description widens the options.
        AskForRoom();
    }
}

void CEditSceneWnd::OnMedias()
{
    if (!m_pScene)
        return;
    CSceneMediaDlg dlg(m_pScene, this);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (MediaGeometry().isValid())
        dlg.setGeometry(MediaGeometry());
    // The result is not used: the dialog is given the scene itself, and nothing is put back here
    // on cancel. FormDiffers later detects a changed button picture against the opening snapshot.
    RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
    MediaGeometry() = dlg.geometry();
}

void CEditSceneWnd::OnPriorityInfo()
{
    OBInformation(this, GetOBWord(WORD_HELP), EditSceneSkin::PriorityHelp());
}

void CEditSceneWnd::OnReleaseModeInfo()
{
    // The choices are the words of kReleaseWords without its first entry.
    OBInformation(this, GetOBWord(WORD_HELP), HelpText({{400, 461}, {338, 463}, {339, 464}, {340, 465}}));
}

void CEditSceneWnd::OnBeatModeInfo()
{
    OBInformation(this, GetOBWord(WORD_HELP),
                  HelpText({{495, 502}, {497, 503}, {498, 504}, {499, 505}, {500, 506}, {501, 507}}));
}
