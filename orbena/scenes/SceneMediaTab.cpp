/*
 * Edits a scene's beat mode, live-board picture and sound. The constructor builds one group for
 * each subject and fills its widgets from the scene; the slots then only enable fields, show help
 * or fill in a path, and Apply copies the widgets back. A program gets no sound group, so the
 * three sound pointers stay null and Apply tests for that.
 */
#include "scenes/SceneMediaTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Scene.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "triggers/TriggerMidiGroup.h"
#include "widgets/BrowseRow.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"

namespace orbena {

// Static, so a remembered folder outlives the dialog in which it was chosen.
QString CSceneMediaTab::s_pictureFolder;
QString CSceneMediaTab::s_soundFolder;

namespace {

// Sizes both word tables and bounds the loops over them. A mode's position in the tables is the
// value stored in beatMode, so reordering the entries would change the meaning of modes already
// stored.
enum { NB_BEAT_MODES = 6 };
// The beat modes' names and explanations, in the combo's order.
const int beatNames[NB_BEAT_MODES] = {495, 497, 498, 499, 500, 501};
const int beatHelps[NB_BEAT_MODES] = {502, 503, 504, 505, 506, 507};
// The help picture in the skin's 32-pixel sheet.
enum { ICON32_HELP = 130 };

QString Tr(const char* text)
{
    return QCoreApplication::translate("CSceneMediaTab", text);
}

// A group with its 64-pixel picture between 10-pixel spacings, then `column`.
QGroupBox* NewGroup(const QString& title, int picture, QLayout* column, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(4, 6, 4, 4);
    row->addSpacing(10);
    row->addWidget(TriggerPicture(picture, group));
    row->addSpacing(10);
    // Adding the layout makes Qt move the column's widgets, created as children of the tab, under
    // the group, which owns them from then on.
    row->addLayout(column, 1);
    return group;
}

} // namespace

CSceneMediaTab::CSceneMediaTab(CScene* scene, QWidget* parent) : QWidget(parent), pScene(scene)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(NewBeatGroup());
    layout->addWidget(NewPictureGroup());
    if (!pScene->program)
        layout->addWidget(NewSoundGroup());
    layout->addStretch();
}

QWidget* CSceneMediaTab::NewBeatGroup()
{
    auto* column = new QVBoxLayout;
    auto* label = new QLabel(GetOBWord(496) + QStringLiteral(" :"), this);
    pComboBeatMode = new QComboBox(this);
    for (int word : beatNames)
        pComboBeatMode->addItem(GetOBWord(word));
    // A stored mode outside 0 to 5 shows as no selection, and Apply turns that into 0: a beatMode
    // of 6 gives an empty combo and is saved as 0 unless another entry is picked.
    pComboBeatMode->setCurrentIndex(pScene->beatMode >= 0 && pScene->beatMode < NB_BEAT_MODES ? pScene->beatMode : -1);
    pBeatModeHelp = new QPushButton(this);
    pBeatModeHelp->setFlat(true);
    pBeatModeHelp->setFixedSize(16, 16);
    pBeatModeHelp->setIconSize(QSize(16, 16));
    // The icon needs a loaded skin whose list holds at least 131 pictures; otherwise the button
    // shows a question mark.
    if (pSkinManager && ICON32_HELP < pSkinManager->m_listIcons32.size())
        pBeatModeHelp->setIcon(QIcon(pSkinManager->m_listIcons32.at(ICON32_HELP)));
    else
        pBeatModeHelp->setText(QStringLiteral("?"));
    pBeatModeHelp->setToolTip(GetOBWord(22));
    connect(pBeatModeHelp, &QPushButton::pressed, this, &CSceneMediaTab::OnBeatModeInfo);
    auto* row = new QHBoxLayout;
    row->addWidget(pComboBeatMode);
    row->addWidget(pBeatModeHelp);
    row->addStretch();
    column->addWidget(label);
    column->addLayout(row);
    column->addStretch();
    return NewGroup(QStringLiteral("BPM"), 3, column, this);
}

QWidget* CSceneMediaTab::NewPictureGroup()
{
    auto* column = new QVBoxLayout;
    pCheckDisplayInfos = new QCheckBox(GetOBWord(594), this);
    pCheckDisplayInfos->setChecked(pScene->displayInfos);
    pCheckDefaultButPic = new QCheckBox(GetOBWord(595), this);
    pCheckDefaultButPic->setChecked(pScene->defaultButPic);
    // Fills the two pointers, which are null until then, so it must come before
    // OnCheckDefaultButPic uses them.
    QHBoxLayout* path = NewBrowseRow(pBrowseButtonPic, pEditButtonPic, pScene->butPic, this);
    // Called by hand because the box got its state before the signal was connected; without this
    // call the path row would not follow the initial state.
    OnCheckDefaultButPic(pCheckDefaultButPic->checkState());
    connect(pCheckDefaultButPic, &QCheckBox::stateChanged, this, &CSceneMediaTab::OnCheckDefaultButPic);
    connect(pBrowseButtonPic, &QPushButton::pressed, this, &CSceneMediaTab::OnBrowseButtonPic);
    column->addWidget(pCheckDisplayInfos);
    column->addWidget(pCheckDefaultButPic);
    column->addLayout(path);
    column->addStretch();
    return NewGroup(GetOBWord(596), 5, column, this);
}

QWidget* CSceneMediaTab::NewSoundGroup()
{
    // Built for scenes only. The three pointers are set together, so Apply needs to test just
    // pCheckPlaySound before it uses pEditSound as well.
    auto* column = new QVBoxLayout;
    pCheckPlaySound = new QCheckBox(GetOBWord(51), this);
    pCheckPlaySound->setChecked(pScene->playSound);
    QHBoxLayout* path = NewBrowseRow(pBrowseSound, pEditSound, pScene->sound, this);
    OnCheckPlaySound(pCheckPlaySound->checkState());
    connect(pCheckPlaySound, &QCheckBox::stateChanged, this, &CSceneMediaTab::OnCheckPlaySound);
    connect(pBrowseSound, &QPushButton::pressed, this, &CSceneMediaTab::OnBrowseSound);
    column->addWidget(pCheckPlaySound);
    column->addLayout(path);
    column->addStretch();
    return NewGroup(GetOBWord(355), 4, column, this);
}

void CSceneMediaTab::OnBeatModeInfo()
{
    QString text;
    for (int mode = 0; mode < NB_BEAT_MODES; ++mode) {
        // Name and explanation are paired by index, one mode to a line; the last line ends without
        // a line break.
        text += QStringLiteral("- ") + GetOBWord(beatNames[mode]) + QStringLiteral(" : ") + GetOBWord(beatHelps[mode]);
        text += mode + 1 < NB_BEAT_MODES ? QStringLiteral(".\n") : QStringLiteral(".");
    }
    OBInformation(this, GetOBWord(22), text);
}

void CSceneMediaTab::OnCheckDefaultButPic(int state)
{
    // Only the fields are disabled, their text stays: Apply saves the path even under a ticked
    // box, so it is there again when the box is unticked.
    const bool own = state != Qt::Checked;
    pBrowseButtonPic->setEnabled(own);
    pEditButtonPic->setEnabled(own);
}

void CSceneMediaTab::OnCheckPlaySound(int state)
{
    // The opposite sense of the picture's box: ticking enables the path here and disables it
    // there.
    const bool on = state == Qt::Checked;
    pBrowseSound->setEnabled(on);
    pEditSound->setEnabled(on);
}

// The remembered folder is offered when it exists, else the working folder; the process's
// working folder itself never changes for the dialog (the tick and the output thread
// resolve relative paths against it meanwhile).
void CSceneMediaTab::OnBrowseButtonPic()
{
    const QString file = GetOpenFileName(this, Tr("Images"), s_pictureFolder, Tr("Images (*.jpg *.bmp *.png)"));
    // An empty result means no file was chosen, and the path already entered is kept.
    if (!file.isEmpty())
        pEditButtonPic->setText(file);
}

void CSceneMediaTab::OnBrowseSound()
{
    // Only the words around the patterns are translated; the extensions stay out of Tr so that a
    // translation cannot alter them.
    const QString filter =
        Tr("Sound files (") + QStringLiteral("*.mp3 *.wav *.wma *.cda *.ogg *.aac *.flac") + Tr(")");
    const QString file = GetOpenFileName(this, Tr("Sound"), s_soundFolder, filter);
    if (!file.isEmpty())
        pEditSound->setText(file);
}

void CSceneMediaTab::Apply()
{
    pScene->beatMode = qMax(0, pComboBeatMode->currentIndex());
    pScene->displayInfos = pCheckDisplayInfos->isChecked();
    pScene->defaultButPic = pCheckDefaultButPic->isChecked();
    pScene->butPic = pEditButtonPic->text();
    // Comes after the picture fields are stored, so that the button is updated from the new values
    // and not the old ones.
    pScene->UpdateButtonPic();
    // Null for a program, whose sound fields are then left as they were.
    if (pCheckPlaySound) {
        pScene->playSound = pCheckPlaySound->isChecked();
        pScene->sound = pEditSound->text();
    }
}

} // namespace orbena
