/*
 * Builds the options page of the live board, fills its controls from the settings object and
 * copies them back in Apply. Until then an edit stays in the widgets, with two exceptions: the
 * constructor switches the on-top setting on when the board is locked, and a shortcut is edited
 * directly in the settings. The check box slots only enable or disable the controls that depend on
 * them. The word tables serve both the constructor and UpdateLanguage, and their order is that of
 * the widget arrays, so one index means the same entry in both.
 */
#include "mainwindow/LivePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "mainwindow/OrbenaIniFile.h"
#include "options/PasswordField.h"
#include "patch/OBFileDialogs.h"
#include "widgets/BrowseRow.h"
#include "widgets/SkinManager.h"

namespace orbena {

// Static, so the folders outlive a page and are shared by its instances; scenes and programs have
// a slot each.
QString CLivePage::s_backFolders[CLivePage::NB_BACKS];

namespace {

// These values index GROUP_WORDS and m_pGroups, and the page layout also relies on their order: it
// puts a group beside the next one, G_OPTIONS with G_STARTING and G_DISPLAY with G_BUTTONS.
enum { G_OPTIONS, G_STARTING, G_DISPLAY, G_BUTTONS, G_SHORTCUTS, G_SCENES, G_PROGRAMS };
const int GROUP_WORDS[CLivePage::NB_GROUPS] = {146, 167, 186, 194, 357, 27, 272};
enum { WORD_ON_TOP = 173, WORD_AT_START = 164, WORD_LOCK = 165, WORD_PASSWORD = 166, WORD_INFO = 594,
       WORD_IMAGE = 151 };
const int START_WORDS[CLivePage::NB_STARTS] = {58, 171, 172};
// Colour, bar, BPM, dimmer, speed: the flag tables in the constructor and in Apply must keep this
// order, or a check box would switch another tool.
const int DISPLAY_WORDS[CLivePage::NB_DISPLAY] = {244, 245, 642, 246, 247};
// Small, default, big: the word and the button size it names.
const struct { int word, width, height; } SIZES[CLivePage::NB_SIZES] = {{597, 160, 40}, {598, 160, 80}, {599, 200, 100}};
// Positions in SIZES and m_pSizes, not the stored numbers: the settings keep 0 for default, 1 for
// small and 2 for big.
enum { SIZE_SMALL, SIZE_DEFAULT, SIZE_BIG };
// The shortcut labels by COrbenaIniFile::eLiveTrigger.
const int TRIGGER_WORDS[COrbenaIniFile::NB_LIVE_TRIGGERS] = {370, 371, 3, 372, 246, 247};
// The fit list in stored order (stretch, adjust, centre) with its pictures of the 16-pixel sheet.
const struct { int word, icon; } FITS[3] = {{331, 67}, {332, 65}, {333, 66}};

QString Label(int word) { return GetOBWord(word) + QStringLiteral(" :"); }

// For i = 1 this gives word 598 followed by "(160 x 80)".
QString SizeText(int i)
{
    return GetOBWord(SIZES[i].word) + QStringLiteral(" (%1 x %2)").arg(SIZES[i].width).arg(SIZES[i].height);
}

// Constructing the layout on the group installs it there, so call this once per group.
template <typename Layout>
Layout* GroupLayout(QGroupBox* group)
{
    auto* layout = new Layout(group);
    layout->setContentsMargins(4, 6, 4, 4);
    return layout;
}

} // namespace

CLivePage::CLivePage(COrbenaIniFile& ini, QWidget* parent) : COptionPage(parent), m_ini(ini)
{
    // The groups are made before their contents, since the sections below and MakeBackGroup fetch
    // them from m_pGroups.
    for (int i = 0; i < NB_GROUPS; ++i)
        m_pGroups[i] = new QGroupBox(GetOBWord(GROUP_WORDS[i]), this);

    // Options: the board's window and its lock.
    QGroupBox* group = m_pGroups[G_OPTIONS];
    m_pOnTop = new QCheckBox(GetOBWord(WORD_ON_TOP), group);
    m_pAtStart = new QCheckBox(GetOBWord(WORD_AT_START), group);
    m_pAtStart->setChecked(m_ini.m_bLiveBoardAtStart);
    m_pLock = new QCheckBox(GetOBWord(WORD_LOCK), group);
    m_pLock->setChecked(m_ini.m_bLiveBoardLock);
    m_pPasswordLabel = new QLabel(Label(WORD_PASSWORD), group);
    m_pPassword = new QLineEdit(group);
    m_pPasswordField = new CPasswordField(m_pPassword, m_ini.HasBoardPassword());
    if (m_ini.m_bLiveBoardLock)
        m_ini.m_bLiveBoardOnTop = true;   // a locked board cannot be hidden behind other windows
    m_pOnTop->setChecked(m_ini.m_bLiveBoardOnTop);
    m_pOnTop->setEnabled(!m_ini.m_bLiveBoardLock);
    m_pPassword->setEnabled(m_ini.m_bLiveBoardLock);
    auto* options = GroupLayout<QVBoxLayout>(group);
    options->addWidget(m_pOnTop);
    options->addWidget(m_pAtStart);
    options->addWidget(m_pLock);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(m_pPasswordLabel);
    passwordRow->addWidget(m_pPassword, 1);
    options->addLayout(passwordRow);
    // Connected after the boxes got their first state, so filling the page does not run the slot;
    // that is why the enabled states are set by hand above.
    connect(m_pLock, &QCheckBox::stateChanged, this, &CLivePage::OnCheckLockBoard);

    // Starting: one exclusive choice; an unknown stored value reads as the default.
    group = m_pGroups[G_STARTING];
    auto* starts = new QButtonGroup(this);
    auto* startLayout = GroupLayout<QVBoxLayout>(group);
    for (int i = 0; i < NB_STARTS; ++i) {
        m_pStarts[i] = new QRadioButton(GetOBWord(START_WORDS[i]), group);
        starts->addButton(m_pStarts[i], i);
        startLayout->addWidget(m_pStarts[i]);
    }
    const int start = m_ini.m_iLiveStartMode;
    m_pStarts[start == 1 || start == 2 ? start : 0]->setChecked(true);

    // Display: the board's tools.
    group = m_pGroups[G_DISPLAY];
    const bool shown[NB_DISPLAY] = {m_ini.m_bLiveColor, m_ini.m_bLiveBar, m_ini.m_bLiveBpm, m_ini.m_bLiveDimmer,
                                    m_ini.m_bLiveSpeed};
    auto* displayLayout = GroupLayout<QVBoxLayout>(group);
    for (int i = 0; i < NB_DISPLAY; ++i) {
        m_pDisplay[i] = new QCheckBox(GetOBWord(DISPLAY_WORDS[i]), group);
        m_pDisplay[i]->setChecked(shown[i]);
        displayLayout->addWidget(m_pDisplay[i]);
    }

    // Buttons: the information line and the size.
    group = m_pGroups[G_BUTTONS];
    m_pInfo = new QCheckBox(GetOBWord(WORD_INFO), group);
    m_pInfo->setChecked(m_ini.m_bLiveInfo);
    auto* sizes = new QButtonGroup(this);
    auto* sizeLayout = GroupLayout<QVBoxLayout>(group);
    sizeLayout->addWidget(m_pInfo);
    for (int i = 0; i < NB_SIZES; ++i) {
        m_pSizes[i] = new QRadioButton(SizeText(i), group);
        sizes->addButton(m_pSizes[i], i);
        sizeLayout->addWidget(m_pSizes[i]);
    }
    const int size = m_ini.m_iLiveButtonSize;
    // The last case catches 0 and unknown values: a stored 1 checks button 0, 2 checks button 2,
    // and 0 or 5 checks button 1.
    m_pSizes[size == 1 ? SIZE_SMALL : size == 2 ? SIZE_BIG : SIZE_DEFAULT]->setChecked(true);

    // Shortcuts: two label + button pairs a row.
    group = m_pGroups[G_SHORTCUTS];
    auto* grid = GroupLayout<QGridLayout>(group);
    // Handler i is connected to the button labelled with TRIGGER_WORDS[i], so this list must
    // follow the order of eLiveTrigger too.
    void (CLivePage::*const handlers[COrbenaIniFile::NB_LIVE_TRIGGERS])() = {
        &CLivePage::OnTrigBlackOut, &CLivePage::OnTrigBeamOn, &CLivePage::OnTrigNext,
        &CLivePage::OnTrigPause,    &CLivePage::OnTrigDimmer, &CLivePage::OnTrigSpeed};
    for (int i = 0; i < COrbenaIniFile::NB_LIVE_TRIGGERS; ++i) {
        m_pTriggerLabels[i] = new QLabel(Label(TRIGGER_WORDS[i]), group);
        m_pTriggers[i] = new QPushButton(m_ini.m_trigLive[i].GetStrTrigger(), group);
        connect(m_pTriggers[i], &QPushButton::clicked, this, handlers[i]);
        // The grid has four columns: i = 3 goes to row 1, with its label in column 2 and its
        // button in column 3.
        grid->addWidget(m_pTriggerLabels[i], i / 2, (i % 2) * 2);
        grid->addWidget(m_pTriggers[i], i / 2, (i % 2) * 2 + 1);
    }
    // Only the button columns take spare width, so the labels stay next to their buttons.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Pictures behind the scene and the program buttons.
    MakeBackGroup(BACK_SCENES, m_ini.m_bSceneBack, m_ini.m_strSceneBack, m_ini.m_iSceneBackMode);
    MakeBackGroup(BACK_PROGRAMS, m_ini.m_bProgramBack, m_ini.m_strProgramBack, m_ini.m_iProgramBackMode);
    // These widgets exist only after MakeBackGroup, which has also set their first enabled states;
    // from here on the slots follow later changes.
    connect(m_pBack[BACK_SCENES], &QCheckBox::stateChanged, this, &CLivePage::OnCheckImageScene);
    connect(m_pBack[BACK_PROGRAMS], &QCheckBox::stateChanged, this, &CLivePage::OnCheckImageProg);
    connect(m_pBackBrowse[BACK_SCENES], &QPushButton::clicked, this, &CLivePage::OnBrowseImageScene);
    connect(m_pBackBrowse[BACK_PROGRAMS], &QPushButton::clicked, this, &CLivePage::OnBrowseImageProg);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int first : {G_OPTIONS, G_DISPLAY}) {
        auto* row = new QHBoxLayout;
        row->addWidget(m_pGroups[first], 1);
        row->addWidget(m_pGroups[first + 1], 1);
        layout->addLayout(row);
    }
    layout->addWidget(m_pGroups[G_SHORTCUTS]);
    auto* backRow = new QHBoxLayout;
    backRow->addWidget(m_pGroups[G_SCENES], 1);
    backRow->addWidget(m_pGroups[G_PROGRAMS], 1);
    layout->addLayout(backRow);
    // Takes the spare height, so the groups stay together at the top.
    layout->addStretch();
}

// Creates the controls of one picture group and keeps them at index `back`. The group returned is
// the one already held in m_pGroups, so a caller may ignore it.
QGroupBox* CLivePage::MakeBackGroup(int back, bool on, const QString& path, int mode)
{
    QGroupBox* group = m_pGroups[back == BACK_SCENES ? G_SCENES : G_PROGRAMS];
    m_pBack[back] = new QCheckBox(GetOBWord(WORD_IMAGE), group);
    m_pBack[back]->setChecked(on);
    m_pBackMode[back] = new QComboBox(group);
    // The items are added in the order of FITS, so the combo box's index is the stored mode itself
    // and Apply needs no conversion.
    for (const auto& fit : FITS) {
        // Without a skin manager, or without a picture of that number, the entry has its text and
        // an empty icon.
        const QPixmap icon = pSkinManager ? pSkinManager->m_listIcons16.value(fit.icon) : QPixmap();
        m_pBackMode[back]->addItem(QIcon(icon), GetOBWord(fit.word));
    }
    // A mode outside 0 to 2 selects the first entry, stretch.
    m_pBackMode[back]->setCurrentIndex(mode >= 0 && mode < 3 ? mode : 0);
    // This call supplies the button and the path field, so they can be sized only after it.
    QHBoxLayout* browse = NewBrowseRow(m_pBackBrowse[back], m_pBackPath[back], path, group);
    browse->setSpacing(0);
    m_pBackBrowse[back]->setFixedSize(26, 22);
    m_pBackPath[back]->setFixedHeight(20);
    auto* first = new QHBoxLayout;
    first->addWidget(m_pBack[back]);
    first->addStretch();
    first->addWidget(m_pBackMode[back]);
    auto* layout = GroupLayout<QVBoxLayout>(group);
    layout->addLayout(first);
    layout->addLayout(browse);
    EnableBack(back, on);
    return group;
}

// Disabling keeps the contents: Apply stores the path and the fit even when the picture is
// switched off.
void CLivePage::EnableBack(int back, bool on)
{
    m_pBackMode[back]->setEnabled(on);
    m_pBackBrowse[back]->setEnabled(on);
    m_pBackPath[back]->setEnabled(on);
}

// Locking ticks the on-top box and then freezes it; unlocking makes it editable again but leaves
// it ticked. The settings change only in Apply.
void CLivePage::OnCheckLockBoard(int state)
{
    const bool locked = state == Qt::Checked;
    m_pPassword->setEnabled(locked);
    if (locked)
        m_pOnTop->setChecked(true);
    m_pOnTop->setEnabled(!locked);
}

void CLivePage::SetTrigger(COBTrigger& trigger, QPushButton* button)
{
    // Edited in place: the binding stays even when the dialog is then cancelled.
    if (MainWndHost().EditTrigger(trigger, this))
        button->setText(trigger.GetStrTrigger());
}

// One index picks both the settings' trigger and the button showing it. The trigger is passed by
// reference, which is why Apply stores nothing for shortcuts.
void CLivePage::OnTrig(int trigger) { SetTrigger(m_ini.m_trigLive[trigger], m_pTriggers[trigger]); }
void CLivePage::OnTrigBlackOut() { OnTrig(COrbenaIniFile::LIVE_BLACKOUT); }
void CLivePage::OnTrigBeamOn() { OnTrig(COrbenaIniFile::LIVE_FULL_WHITE); }
void CLivePage::OnTrigNext() { OnTrig(COrbenaIniFile::LIVE_NEXT); }
void CLivePage::OnTrigPause() { OnTrig(COrbenaIniFile::LIVE_PAUSE); }
void CLivePage::OnTrigDimmer() { OnTrig(COrbenaIniFile::LIVE_DIMMER); }
void CLivePage::OnTrigSpeed() { OnTrig(COrbenaIniFile::LIVE_SPEED); }

void CLivePage::OnCheckImageScene(int state) { EnableBack(BACK_SCENES, state == Qt::Checked); }
void CLivePage::OnCheckImageProg(int state) { EnableBack(BACK_PROGRAMS, state == Qt::Checked); }
void CLivePage::OnBrowseImageScene() { BrowseBack(BACK_SCENES); }
void CLivePage::OnBrowseImageProg() { BrowseBack(BACK_PROGRAMS); }

void CLivePage::BrowseBack(int back)
{
    // The remembered folder is handed to the dialog; the working directory stays as it is.
    const QString file = GetOpenFileName(this, tr("Images"), s_backFolders[back], tr("Images (*.jpg *.bmp *.png)"));
    // An empty name leaves the old path in place. A chosen file goes only into the field, as an
    // absolute path, until Apply stores it.
    if (!file.isEmpty())
        m_pBackPath[back]->setText(QFileInfo(file).absoluteFilePath());
}

void CLivePage::Apply()
{
    // The stored password is left alone unless the field reports that it must be stored.
    if (m_pPasswordField->MustStore())
        m_ini.SetBoardPassword(m_pPasswordField->Text());
    // The buttons are exclusive, so the last case stands for the third one. An unknown stored mode
    // such as 7 was shown as the first choice and is therefore saved as 0.
    m_ini.m_iLiveStartMode = m_pStarts[0]->isChecked() ? 0 : m_pStarts[1]->isChecked() ? 1 : 2;
    m_ini.m_bLiveBoardOnTop = m_pOnTop->isChecked();
    m_ini.m_bLiveBoardAtStart = m_pAtStart->isChecked();
    m_ini.m_bLiveBoardLock = m_pLock->isChecked();
    bool* const shown[NB_DISPLAY] = {&m_ini.m_bLiveColor, &m_ini.m_bLiveBar, &m_ini.m_bLiveBpm, &m_ini.m_bLiveDimmer,
                                     &m_ini.m_bLiveSpeed};
    for (int i = 0; i < NB_DISPLAY; ++i)
        *shown[i] = m_pDisplay[i]->isChecked();
    m_ini.m_bLiveInfo = m_pInfo->isChecked();
    // The reverse of the constructor's choice: default gives 0, small 1, and the remaining button,
    // big, gives 2.
    m_ini.m_iLiveButtonSize = m_pSizes[SIZE_DEFAULT]->isChecked() ? 0 : m_pSizes[SIZE_SMALL]->isChecked() ? 1 : 2;
    m_ini.m_bSceneBack = m_pBack[BACK_SCENES]->isChecked();
    m_ini.m_strSceneBack = m_pBackPath[BACK_SCENES]->text();
    m_ini.m_iSceneBackMode = m_pBackMode[BACK_SCENES]->currentIndex();
    m_ini.m_bProgramBack = m_pBack[BACK_PROGRAMS]->isChecked();
    m_ini.m_strProgramBack = m_pBackPath[BACK_PROGRAMS]->text();
    m_ini.m_iProgramBackMode = m_pBackMode[BACK_PROGRAMS]->currentIndex();
}

// Replaces texts only, so ticks and typed input not yet applied survive a change of language.
void CLivePage::UpdateLanguage()
{
    for (int i = 0; i < NB_GROUPS; ++i)
        m_pGroups[i]->setTitle(GetOBWord(GROUP_WORDS[i]));
    m_pOnTop->setText(GetOBWord(WORD_ON_TOP));
    m_pAtStart->setText(GetOBWord(WORD_AT_START));
    m_pLock->setText(GetOBWord(WORD_LOCK));
    m_pPasswordLabel->setText(Label(WORD_PASSWORD));
    for (int i = 0; i < NB_STARTS; ++i)
        m_pStarts[i]->setText(GetOBWord(START_WORDS[i]));
    for (int i = 0; i < NB_DISPLAY; ++i)
        m_pDisplay[i]->setText(GetOBWord(DISPLAY_WORDS[i]));
    m_pInfo->setText(GetOBWord(WORD_INFO));
    // Each label joins a translated word with its pixel size, so it is rebuilt whole.
    for (int i = 0; i < NB_SIZES; ++i)
        m_pSizes[i]->setText(SizeText(i));
    for (int i = 0; i < COrbenaIniFile::NB_LIVE_TRIGGERS; ++i)
        m_pTriggerLabels[i]->setText(Label(TRIGGER_WORDS[i]));
    for (int back = 0; back < NB_BACKS; ++back)
        m_pBack[back]->setText(GetOBWord(WORD_IMAGE));
}

} // namespace orbena
