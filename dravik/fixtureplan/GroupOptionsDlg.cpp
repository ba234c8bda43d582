/*
 * Builds a form from one group's present values and copies the fields back to the group in a
 * single step at OK, so Cancel and Escape leave them unwritten. The trigger is the exception: it
 * is edited on the group itself through the main window. Grid, size and background fields come
 * from helpers of the base class, and this class arranges them and reads them at OK. Whether the
 * size box was built is kept in m_bSizeShown, on which both the dialog's height and the writing of
 * the size depend.
 */
#include "fixtureplan/GroupOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/CustomButtonBox.h"

namespace {
QLabel* FieldLabel(int word, QWidget* parent)
{
    return new QLabel(GetOBWord(word) + QStringLiteral(" :"), parent);
}

// The dialog's fixed size leaves no room for the style's default spacing.
void BoxMargins(QLayout* layout)
{
    layout->setContentsMargins(4, 6, 4, 4);
    layout->setSpacing(2);
}
}

// The group is read here and kept as a plain pointer, so it must not be null and must outlive the
// dialog.
CGroupOptionsDlg::CGroupOptionsDlg(CGroup* pGroup, const QRect& sceneRect, const QRect& minRect, QWidget* parent)
    : CPlanOptionsDlg(pGroup->backColor, parent), m_pGroup(pGroup)
{

    m_pName = new QLineEdit(pGroup->name, this);
    m_pTrigger = new QPushButton(pGroup->trigger.GetStrTrigger(), this);
    connect(m_pTrigger, &QPushButton::clicked, this, &CGroupOptionsDlg::OnTriggers);
    auto* grid = new QGridLayout;
    grid->addWidget(FieldLabel(1, this), 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(FieldLabel(209, this), 1, 0);
    grid->addWidget(m_pTrigger, 1, 1);

    auto* pageBox = new QGroupBox(GetOBWord(375), this);
    auto* pageRow = new QHBoxLayout(pageBox);
    BoxMargins(pageRow);
    m_pPage = new QComboBox(pageBox);
    // The empty first entry stands for no page, so combo indexes run one ahead of page numbers:
    // page -1 selects entry 0 and page 2 selects entry 3. OnOk takes the one off again.
    m_pPage->addItem(QString());
    if (pShow)
        for (const CPage* page : pShow->pages)
            m_pPage->addItem(page->name);
    m_pPage->setCurrentIndex(pGroup->page + 1);
    pageRow->addWidget(FieldLabel(376, pageBox));
    pageRow->addWidget(m_pPage);

    QGroupBox* propertiesBox = GridBox(pGroup->drawGrid, pGroup->magnetGrid);
    BoxMargins(propertiesBox->layout());

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::clicked, this, &CGroupOptionsDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    grid->setVerticalSpacing(2);
    layout->addLayout(grid);
    layout->addWidget(pageBox);
    // SizeBox sets m_bSizeShown as it builds, so this must come before the height is chosen at the
    // end.
    if (sceneRect.isValid())
        layout->addWidget(SizeBox(sceneRect, minRect));
    layout->addWidget(propertiesBox);
    layout->addWidget(BackgroundBox(pGroup->drawImageBack, pGroup->imageMode, pGroup->imageBack));
    connect(m_pImage, &QCheckBox::stateChanged, this, &CGroupOptionsDlg::OnCheckPicture);
    connect(m_pBrowse, &QAbstractButton::clicked, this, &CGroupOptionsDlg::OnBrowsePicture);
    layout->addStretch();
    layout->addWidget(buttons);
    // The size box accounts for the extra 80 pixels of height.
    setFixedSize(360, m_bSizeShown ? 460 : 380);
}

// Called only for a valid scene rectangle. Note the order of the arguments to SizeFields: the
// minimum comes first, then the present size.
QWidget* CGroupOptionsDlg::SizeBox(const QRect& sceneRect, const QRect& minRect)
{
    m_bSizeShown = true;
    auto* box = new QGroupBox(GetOBWord(141), this);
    QGridLayout* grid = SizeFields(minRect, sceneRect, 10000, box);
    auto* row = new QHBoxLayout(box);
    BoxMargins(row);
    row->addStretch();
    row->addLayout(grid);
    row->addStretch();
    return box;
}

void CGroupOptionsDlg::OnTriggers()
{
    // The button's text is refreshed only when the trigger dialog reports an accepted change.
    if (MainWndHost().EditTrigger(m_pGroup->trigger, this))
        m_pTrigger->setText(m_pGroup->trigger.GetStrTrigger());
}

void CGroupOptionsDlg::OnCheckPicture(int state)
{
    EnablePicture(state);
}

void CGroupOptionsDlg::OnBrowsePicture()
{
    BrowsePicture(QStringLiteral("Pictures"), QStringLiteral("Pictures (*.jpg *.bmp *.png)"));
}

// Writes all fields, then closes with accept, so a caller that sees Accepted finds the group
// already updated.
void CGroupOptionsDlg::OnOk()
{
    m_pGroup->name = m_pName->text();
    m_pGroup->page = m_pPage->currentIndex() - 1;
    m_pGroup->backColor = m_Color;
    m_pGroup->imageBack = m_pPath->text();
    m_pGroup->imageMode = m_pPictureMode->currentIndex();
    m_pGroup->drawGrid = m_pGrid->isChecked();
    m_pGroup->magnetGrid = m_pMagnetic->isChecked();
    m_pGroup->drawImageBack = m_pImage->isChecked();
    // The size fields are read only if SizeBox made them; otherwise the group keeps its rectangle.
    // The new one starts at 0,0 whatever the old origin was: 800 by 600 becomes QRect(0, 0, 800,
    // 600).
    if (m_bSizeShown)
        m_pGroup->sceneRect = QRect(0, 0, m_pWidth->value(), m_pHeight->value());
    accept();
}

// Return and Escape are handled here and no key is passed on to QDialog, so a Return that reaches
// the dialog runs OnOk once and does not also press a default button.
void CGroupOptionsDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return)
        OnOk();
    else if (event->key() == Qt::Key_Escape)
        reject();
}
