/*
 * Fills a fixed-size tool dialog from one scene and copies its widgets back when OK is pressed.
 * The constructor has the two groups built first, since they create the widgets that the layout
 * then takes in. The sound and default picture boxes each enable or disable a path row, and their
 * slots are also called once by hand to set the starting state. A file picked with a browse button
 * goes into a line edit first and reaches the scene through OnOk with the other values.
 */
#include "pages/SceneMediaDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "pages/PageSkin.h"
#include "patch/OBFileDialogs.h"
#include "playback/ButtonGrid.h"
#include "playback/Scene.h"
#include "widgets/BrowseRow.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/DialogKeys.h"
#include "widgets/ScrolledPage.h"

namespace {

enum { WORD_PLAY = 51, WORD_DISPLAY = 186, WORD_SOUND = 355, WORD_DEFAULT_PICTURE = 378, WORD_SIZE = 549,
       WORD_DISPLAY_INFO = 550 };
// The groups' pictures in the skin's 48-pixel sheet (14 to 18 are the release buttons').
enum { ICON48_SOUND = 8, ICON48_DISPLAY = 9 };

// Kept for the run, shared by every media dialog.
QString s_soundFolder;
QString s_pictureFolder;

// A free function has no class context of its own, so the dialog's name is given here for the
// lookup to find its translations.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CSceneMediaDlg", text);
}

QLabel* GroupPicture(int icon, QWidget* parent)
{
    auto* label = new QLabel(parent);
    if (pSkinManager)
        label->setPixmap(PageSkin::At(pSkinManager->m_listIcons48, icon));
    return label;
}

// A group's row: its picture with 10 pixels each side, then `column`.
void FillGroup(QGroupBox* group, int icon, QVBoxLayout* column)
{
    // Constructing the row on the group installs it as the group's layout, so a group can go
    // through here only once.
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(4, 6, 4, 4);
    row->addSpacing(10);
    row->addWidget(GroupPicture(icon, group));
    row->addSpacing(10);
    row->addLayout(column, 1);
}

}

// The dialog reads the scene while it is built and writes it in OnOk, so `scene` must not be null
// and must outlive the dialog.
CSceneMediaDlg::CSceneMediaDlg(CScene* scene, QWidget* parent) : QDialog(parent, Qt::Tool), pScene(scene)
{
    setWindowTitle(GetOBWord(WORD_SOUND) + QStringLiteral(" / ") + GetOBWord(WORD_DISPLAY));
    BuildSoundGroup();
    BuildDisplayGroup();

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &CSceneMediaDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &CSceneMediaDlg::OnCancel);

    // The groups scroll above the buttons where they need more than the fixed height (the
    // desktop's font); a language's longer words widen the dialog rather than be cut.
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(pSoundGroup);
    rows->addWidget(pDisplayGroup);
    rows->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(NewScrolledPage(page, this), 1);
    layout->addWidget(buttons);
    // The size hint counts only once the layout is filled, so this comes last: a hint of 460 gives
    // 460 x 300, one of 380 gives 420 x 300.
    setFixedSize(qMax(420, minimumSizeHint().width()), 300);
}

void CSceneMediaDlg::BuildSoundGroup()
{
    pSoundGroup = new QGroupBox(GetOBWord(WORD_SOUND), this);
    pCheckPlaySound = new QCheckBox(GetOBWord(WORD_PLAY), pSoundGroup);
    // Set before the signal is connected, because the slot uses the browse button and line edit,
    // which NewBrowseRow sets on the next line. The direct call below then applies the starting
    // state.
    pCheckPlaySound->setChecked(pScene->playSound);
    QHBoxLayout* path = NewBrowseRow(pBrowseSoundBtn, pSoundFileEdit, pScene->soundFile, pSoundGroup);
    OnCheckPlaySound(pScene->playSound ? Qt::Checked : Qt::Unchecked);
    connect(pCheckPlaySound, &QCheckBox::stateChanged, this, &CSceneMediaDlg::OnCheckPlaySound);
    connect(pBrowseSoundBtn, &QPushButton::pressed, this, &CSceneMediaDlg::OnBrowseSound);

    auto* column = new QVBoxLayout;
    column->addStretch();
    column->addWidget(pCheckPlaySound);
    column->addLayout(path);
    column->addStretch();
    FillGroup(pSoundGroup, ICON48_SOUND, column);
}

void CSceneMediaDlg::BuildDisplayGroup()
{
    pDisplayGroup = new QGroupBox(GetOBWord(WORD_DISPLAY), this);
    pCheckDisplayInfos = new QCheckBox(GetOBWord(WORD_DISPLAY_INFO), pDisplayGroup);
    pCheckDisplayInfos->setChecked(pScene->displayInfos);
    pCheckDefaultPic = new QCheckBox(GetOBWord(WORD_DEFAULT_PICTURE), pDisplayGroup);
    pCheckDefaultPic->setChecked(pScene->defaultButPic);
    QHBoxLayout* path = NewBrowseRow(pBrowsePicBtn, pPictureEdit, pScene->butPicFile, pDisplayGroup);
    OnCheckDefaultButPic(pScene->defaultButPic ? Qt::Checked : Qt::Unchecked);
    connect(pCheckDefaultPic, &QCheckBox::stateChanged, this, &CSceneMediaDlg::OnCheckDefaultButPic);
    connect(pBrowsePicBtn, &QPushButton::pressed, this, &CSceneMediaDlg::OnBrowseButtonPic);

    // Entry k is size LUT_ButSizes[k]: widths 1 to 5, each with heights 1 to 5.
    pSizeCombo = new QComboBox(pDisplayGroup);
    // Entry 7 reads 2x3, from 7 / 5 + 1 and 7 % 5 + 1, and stands for size 4.
    for (int k = 0; k < BUTTON_SIZE_COUNT; ++k)
        pSizeCombo->addItem(QStringLiteral("%1x%2").arg(k / 5 + 1).arg(k % 5 + 1));
    // The table is searched backwards from size to entry, so size 4 selects entry 7. A number the
    // table lacks selects nothing here, and the combo stays on its first entry, 1x1.
    for (int k = 0; k < BUTTON_SIZE_COUNT; ++k)
        if (LUT_ButSizes[k] == pScene->buttonSize)
            pSizeCombo->setCurrentIndex(k);
    auto* size = new QHBoxLayout;
    size->addWidget(new QLabel(GetOBWord(WORD_SIZE) + QStringLiteral(" :"), pDisplayGroup));
    size->addWidget(pSizeCombo);
    size->addStretch();

    auto* column = new QVBoxLayout;
    column->addStretch();
    column->addWidget(pCheckDisplayInfos);
    column->addWidget(pCheckDefaultPic);
    column->addLayout(path);
    column->addLayout(size);
    column->addStretch();
    FillGroup(pDisplayGroup, ICON48_DISPLAY, column);
}

void CSceneMediaDlg::OnCheckPlaySound(int state)
{
    // A disabled edit keeps its text, and OnOk stores the path even while the box is unchecked, so
    // checking it again later brings the file back.
    const bool on = state == Qt::Checked;
    pBrowseSoundBtn->setEnabled(on);
    pSoundFileEdit->setEnabled(on);
}

void CSceneMediaDlg::OnCheckDefaultButPic(int state)
{
    // Checked means the default picture here, so the path row is enabled only while the box is
    // unchecked, the reverse of the sound one.
    const bool own = state != Qt::Checked;
    pBrowsePicBtn->setEnabled(own);
    pPictureEdit->setEnabled(own);
}

void CSceneMediaDlg::OnBrowseSound()
{
    // The patterns stay outside the translated pieces, so a translation cannot change which files
    // are listed.
    const QString filter = Tr("Sound files (") + QStringLiteral("*.mp3 *.wav *.wma *.cda *.ogg *.aac *.flac") +
                           Tr(")");
    const QString file = GetOpenFileName(this, Tr("Sound"), s_soundFolder, filter);
    if (!file.isEmpty())
        pSoundFileEdit->setText(file);
}

// The folder is offered when it exists, else the working folder; the process's working
// folder itself never changes for the dialog (the tick and the output thread resolve
// relative paths against it meanwhile).
void CSceneMediaDlg::OnBrowseButtonPic()
{
    const QString file = GetOpenFileName(this, Tr("Images"), s_pictureFolder, Tr("Images (*.jpg *.bmp *.png)"));
    if (!file.isEmpty())
        pPictureEdit->setText(file);
}

void CSceneMediaDlg::OnOk()
{
    pScene->playSound = pCheckPlaySound->isChecked();
    pScene->soundFile = pSoundFileEdit->text();
    pScene->displayInfos = pCheckDisplayInfos->isChecked();
    pScene->defaultButPic = pCheckDefaultPic->isChecked();
    pScene->butPicFile = pPictureEdit->text();
    const int k = pSizeCombo->currentIndex();
    // The combo reports -1 when nothing is selected; that becomes size 0, which is 1x1, and keeps
    // the table from being read outside its 25 entries.
    pScene->buttonSize = k >= 0 && k < BUTTON_SIZE_COUNT ? LUT_ButSizes[k] : 0;
    // Called once the picture fields are stored, so that it finds the new values.
    pScene->UpdateButtonPic();
    accept();
}

void CSceneMediaDlg::OnCancel()
{
    reject();
}

void CSceneMediaDlg::keyPressEvent(QKeyEvent* event)
{
    HandleOkCancelKeys(event, [this] { OnOk(); }, [this] { OnCancel(); });
}
