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
#include "patch/OBFileDialogs.h"
#include "plan/PlanBackgroundBox.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/ColorLabel.h"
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

// The picture browser's folder, kept for the run.
QString& PictureFolder()
{
    static QString folder;
    return folder;
}
}

CGroupOptionsDlg::CGroupOptionsDlg(CGroup* pGroup, const QRect& sceneRect, const QRect& minRect, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_pGroup(pGroup), m_Color(pGroup->backColor)
{
    setWindowTitle(GetOBWord(146));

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
    m_pPage->addItem(QString());
    if (pShow)
        for (const CPage* page : pShow->pages)
            m_pPage->addItem(page->name);
    m_pPage->setCurrentIndex(pGroup->page + 1);
    pageRow->addWidget(FieldLabel(376, pageBox));
    pageRow->addWidget(m_pPage);

    auto* propertiesBox = new QGroupBox(GetOBWord(149), this);
    auto* properties = new QVBoxLayout(propertiesBox);
    BoxMargins(properties);
    m_pGrid = new QCheckBox(GetOBWord(147), propertiesBox);
    m_pGrid->setChecked(pGroup->drawGrid);
    m_pMagnetic = new QCheckBox(GetOBWord(148), propertiesBox);
    m_pMagnetic->setChecked(pGroup->magnetGrid);
    m_pMagnetic->setEnabled(pGroup->drawGrid);
    connect(m_pGrid, &QCheckBox::stateChanged, this, &CGroupOptionsDlg::OnCheckGrid);
    properties->addWidget(m_pGrid);
    properties->addWidget(m_pMagnetic);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::clicked, this, &CGroupOptionsDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    grid->setVerticalSpacing(2);
    layout->addLayout(grid);
    layout->addWidget(pageBox);
    if (sceneRect.isValid())
        layout->addWidget(SizeBox(sceneRect, minRect));
    layout->addWidget(propertiesBox);
    layout->addWidget(BackgroundBox());
    layout->addStretch();
    layout->addWidget(buttons);
    setFixedSize(360, m_bSizeShown ? 460 : 380);
}

QWidget* CGroupOptionsDlg::SizeBox(const QRect& sceneRect, const QRect& minRect)
{
    m_bSizeShown = true;
    auto* box = new QGroupBox(GetOBWord(141), this);
    auto spin = [&](int minimum, int value) {
        auto* s = new QSpinBox(box);
        s->setRange(minimum, 10000);
        s->setSingleStep(50);
        s->setValue(value);
        s->setFixedWidth(70);
        return s;
    };
    m_pWidth = spin(minRect.width(), sceneRect.width());
    m_pHeight = spin(minRect.height(), sceneRect.height());
    auto* width = new QLabel(GetOBWord(142), box);
    width->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    width->setFixedWidth(70);
    auto* height = new QLabel(GetOBWord(143), box);
    height->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    height->setFixedWidth(70);
    auto* grid = new QGridLayout;
    grid->addWidget(width, 0, 0);
    grid->addWidget(height, 0, 2);
    grid->addWidget(m_pWidth, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("x"), box), 1, 1, Qt::AlignCenter);
    grid->addWidget(m_pHeight, 1, 2);
    auto* row = new QHBoxLayout(box);
    BoxMargins(row);
    row->addStretch();
    row->addLayout(grid);
    row->addStretch();
    return box;
}

QWidget* CGroupOptionsDlg::BackgroundBox()
{
    SPlanBackgroundFields fields;
    QGroupBox* box = CreatePlanBackgroundBox(m_Color, m_pGroup->drawImageBack, m_pGroup->imageMode,
                                             m_pGroup->imageBack, this, fields);
    m_pColor = fields.color;
    m_pImage = fields.picture;
    m_pPictureMode = fields.mode;
    m_pBrowse = fields.browse;
    m_pPath = fields.path;
    connect(m_pColor, &CColorLabel::pressed, this, &CGroupOptionsDlg::OnColor);
    connect(m_pImage, &QCheckBox::stateChanged, this, &CGroupOptionsDlg::OnCheckPicture);
    connect(m_pBrowse, &QAbstractButton::clicked, this, &CGroupOptionsDlg::OnBrowsePicture);
    return box;
}

void CGroupOptionsDlg::OnTriggers()
{
    if (MainWndHost().EditTrigger(m_pGroup->trigger, this))
        m_pTrigger->setText(m_pGroup->trigger.GetStrTrigger());
}

void CGroupOptionsDlg::OnCheckGrid(int state)
{
    m_pMagnetic->setEnabled(state == Qt::Checked);
}

void CGroupOptionsDlg::OnCheckPicture(int state)
{
    SPlanBackgroundFields{m_pColor, m_pImage, m_pPictureMode, m_pBrowse, m_pPath}.EnablePicture(state == Qt::Checked);
}

void CGroupOptionsDlg::OnColor()
{
    if (m_pColor->ChooseColor(this))
        m_Color = m_pColor->m_clr;
}

void CGroupOptionsDlg::OnBrowsePicture()
{
    const QString file = GetOpenFileName(this, QStringLiteral("Pictures"), PictureFolder(),
                                         QStringLiteral("Pictures (*.jpg *.bmp *.png)"));
    if (!file.isEmpty())
        m_pPath->setText(file);
}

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
    if (m_bSizeShown)
        m_pGroup->sceneRect = QRect(0, 0, m_pWidth->value(), m_pHeight->value());
    accept();
}

void CGroupOptionsDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return)
        OnOk();
    else if (event->key() == Qt::Key_Escape)
        reject();
}
