#include "fixtureview/ViewOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/Show.h"
#include "fixtureview/FixturesView.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "plan/PlanBackgroundBox.h"
#include "widgets/ColorLabel.h"
#include "widgets/CustomButtonBox.h"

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
    field->setRange(minimum, CShow::kMaxViewSide);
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
    SPlanBackgroundFields fields;
    QGroupBox* box = CreatePlanBackgroundBox(m_Color, view->m_bPicture, view->m_ePictureMode, view->m_PicturePath,
                                             this, fields);
    m_pColor = fields.color;
    m_pImage = fields.picture;
    m_pPictureMode = fields.mode;
    m_pBrowse = fields.browse;
    m_pPath = fields.path;
    connect(m_pColor, &CColorLabel::pressed, this, &CViewOptionsDlg::OnColor);
    connect(m_pImage, &QCheckBox::stateChanged, this, &CViewOptionsDlg::OnCheckImage);
    connect(m_pBrowse, &QAbstractButton::pressed, this, &CViewOptionsDlg::OnBrowseImage);
    return box;
}

void CViewOptionsDlg::OnCheckGrid(int state)
{
    m_pMagnetic->setEnabled(state == Qt::Checked);
}

void CViewOptionsDlg::OnCheckImage(int state)
{
    SPlanBackgroundFields{m_pColor, m_pImage, m_pPictureMode, m_pBrowse, m_pPath}.EnablePicture(state == Qt::Checked);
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
