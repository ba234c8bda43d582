/*
 * Stacks the size, grid and background boxes above the buttons, each filled from the view's
 * present values by the builders of CPlanOptionsDlg. Nothing is written to the view here: OK and
 * Cancel only close the dialog with a result, and the edited values stay in the fields for the
 * caller. The two slots pass the picture's check box and browse button on to the base class.
 */
#include "fixtureview/ViewOptionsDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Show.h"
#include "fixtureview/FixturesView.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"

namespace orbena {

CViewOptionsDlg::CViewOptionsDlg(CFixturesView* view, QWidget* parent)
    : CPlanOptionsDlg(view->m_BackColor, parent)
{
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(SizeBox(view));
    layout->addWidget(GridBox(view->m_bGrid, view->m_bMagnetic));
    layout->addWidget(BackgroundBox(view->m_bPicture, view->m_ePictureMode, view->m_PicturePath));
    // Connected after the boxes are filled, so a check state set while building does not run
    // OnCheckImage.
    connect(m_pImage, &QCheckBox::stateChanged, this, &CViewOptionsDlg::OnCheckImage);
    connect(m_pBrowse, &QAbstractButton::pressed, this, &CViewOptionsDlg::OnBrowseImage);
    layout->addStretch();
    layout->addWidget(buttons);
    // Wider only where a language's words need it: no text is cut.
    setFixedSize(QSize(260, 340).expandedTo(sizeHint()));
}

QWidget* CViewOptionsDlg::SizeBox(CFixturesView* view)
{
    auto* box = new QGroupBox(GetOBWord(141), this);
    // The view supplies both the smallest rectangle and the present one, while the upper limit is
    // the show's own constant.
    QGridLayout* grid = SizeFields(view->GetMinViewRect(), view->m_SceneRect, CShow::kMaxViewSide, box);
    box->setLayout(grid);
    grid->setContentsMargins(4, 6, 4, 4);
    return box;
}

void CViewOptionsDlg::OnCheckImage(int state)
{
    EnablePicture(state);
}

void CViewOptionsDlg::OnBrowseImage()
{
    BrowsePicture(tr("Images"), tr("Images (*.jpg *.bmp *.png)"));
}

} // namespace orbena
