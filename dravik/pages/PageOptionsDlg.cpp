/*
 * Edits one page's name and background picture: the constructor fills the controls from the page,
 * and Store writes them back. UpdatePicture runs last, after the path, mode and check are all set.
 */
#include "pages/PageOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "show/Page.h"

namespace {
QString s_pageFolder;
}

CPageOptionsDlg::CPageOptionsDlg(CPage* page, QWidget* parent)
    : CTabOptionsDlg(page->trigger, s_pageFolder, parent), pPage(page)
{
    pNameEdit = new QLineEdit(page->name, this);
    Build(pNameEdit, page->picturePath, page->pictureMode, page->drawPicture, QSize(260, 150));
}

void CPageOptionsDlg::Store()
{
    pPage->name = pNameEdit->text();
    pPage->picturePath = pPictureEdit->text();
    pPage->pictureMode = pModeCombo->currentIndex();
    pPage->drawPicture = pPictureCheck->isChecked();
    pPage->UpdatePicture();
}
