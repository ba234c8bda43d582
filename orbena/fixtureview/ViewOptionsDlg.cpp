#include "fixtureview/ViewOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "fixtureview/FixturesView.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "widgets/ColorLabel.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/SkinManager.h"

namespace orbena {

namespace {
// The picture browser's folder, kept for the run.
QString& PictureFolder()
{
    static QString folder;
    return folder;
}

QSpinBox* SizeField(int minimum, int value, QWidget* parent)
{
    auto* field = new QSpinBox(parent);
    field->setRange(minimum, 10000);
    field->setSingleStep(50);
    field->setValue(value);
    field->setFixedWidth(70);
    return field;
}
}

CViewOptionsDlg::CViewOptionsDlg(CFixturesView* view, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_Color(view->m_BackColor)
{
    setWindowTitle(GetOBWord(146));

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(SizeBox(view));
    layout->addWidget(PropertiesBox(view));
    layout->addWidget(BackgroundBox(view));
    layout->addStretch();
    layout->addWidget(buttons);
    // Wider only where a language's words need it: no text is cut.
    setFixedSize(QSize(260, 340).expandedTo(sizeHint()));
}

QWidget* CViewOptionsDlg::SizeBox(CFixturesView* view)
{
    auto* box = new QGroupBox(GetOBWord(141), this);
    const QRect least = view->GetMinViewRect();
    m_pWidth = SizeField(least.width(), view->m_SceneRect.width(), box);
    m_pHeight = SizeField(least.height(), view->m_SceneRect.height(), box);
    auto* width = new QLabel(GetOBWord(142), box);
    width->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    width->setMinimumWidth(70);
    auto* height = new QLabel(GetOBWord(143), box);
    height->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    height->setMinimumWidth(70);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(4, 6, 4, 4);
    grid->addWidget(width, 0, 0);
    grid->addWidget(height, 0, 2);
    grid->addWidget(m_pWidth, 1, 0);
    grid->addWidget(new QLabel(tr("x"), box), 1, 1, Qt::AlignCenter);
    grid->addWidget(m_pHeight, 1, 2);
    return box;
}

QWidget* CViewOptionsDlg::PropertiesBox(CFixturesView* view)
{
    auto* box = new QGroupBox(GetOBWord(149), this);
    m_pGrid = new QCheckBox(GetOBWord(147), box);
    m_pGrid->setChecked(view->m_bGrid);
    connect(m_pGrid, &QCheckBox::stateChanged, this, &CViewOptionsDlg::OnCheckGrid);
    m_pMagnetic = new QCheckBox(GetOBWord(148), box);
    m_pMagnetic->setChecked(view->m_bMagnetic);
    m_pMagnetic->setEnabled(view->m_bGrid);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 6, 4, 4);
    column->addWidget(m_pGrid);
    column->addWidget(m_pMagnetic);
    return box;
}

QWidget* CViewOptionsDlg::BackgroundBox(CFixturesView* view)
{
    auto* box = new QGroupBox(GetOBWord(150), this);
    m_pColor = new CColorLabel(m_Color, box);
    connect(m_pColor, &CColorLabel::pressed, this, &CViewOptionsDlg::OnColor);
    m_pImage = new QCheckBox(GetOBWord(151), box);
    m_pImage->setChecked(view->m_bPicture);
    connect(m_pImage, &QCheckBox::stateChanged, this, &CViewOptionsDlg::OnCheckImage);
    m_pPictureMode = new QComboBox(box);
    m_pPictureMode->setFixedHeight(22);
    const int words[] = {331, 332, 333}, icons[] = {67, 65, 66};
    for (int i = 0; i < 3; ++i)
        m_pPictureMode->addItem(pSkinManager ? QIcon(pSkinManager->m_listIcons16.value(icons[i])) : QIcon(),
                                GetOBWord(words[i]));
    m_pPictureMode->setCurrentIndex(view->m_ePictureMode);
    m_pBrowse = new QToolButton(box);
    m_pBrowse->setText(QStringLiteral("..."));
    m_pBrowse->setFixedSize(std::max(26, m_pBrowse->sizeHint().width()), 22);
    connect(m_pBrowse, &QToolButton::pressed, this, &CViewOptionsDlg::OnBrowseImage);
    m_pPath = new QLineEdit(view->m_PicturePath, box);
    m_pPath->setFixedHeight(20);
    OnCheckImage(view->m_bPicture ? Qt::Checked : Qt::Unchecked);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(GetOBWord(32) + tr(" :"), box), 0, 0);
    grid->addWidget(m_pColor, 0, 1);
    grid->addWidget(m_pImage, 1, 0);
    grid->addWidget(m_pPictureMode, 1, 1);
    auto* browse = new QHBoxLayout;
    browse->setContentsMargins(0, 0, 0, 0);
    browse->setSpacing(0);
    browse->addWidget(m_pBrowse);
    browse->addWidget(m_pPath);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 6, 4, 4);
    column->addLayout(grid);
    column->addLayout(browse);
    return box;
}

void CViewOptionsDlg::OnCheckGrid(int state)
{
    m_pMagnetic->setEnabled(state == Qt::Checked);
}

void CViewOptionsDlg::OnCheckImage(int state)
{
    const bool on = state == Qt::Checked;
    m_pPath->setEnabled(on);
    m_pBrowse->setEnabled(on);
    m_pPictureMode->setEnabled(on);
}

void CViewOptionsDlg::OnColor()
{
    if (m_pColor->ChooseColor(this))
        m_Color = m_pColor->m_clr;
}

// The shared file dialog starts in the remembered folder and never moves the working
// directory, which the tick resolves the program's relative paths against.
void CViewOptionsDlg::OnBrowseImage()
{
    const QString file = GetOpenFileName(this, tr("Images"), PictureFolder(), tr("Images (*.jpg *.bmp *.png)"));
    if (!file.isEmpty())
        m_pPath->setText(file);
}

} // namespace orbena
