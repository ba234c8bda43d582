/*
 * Shows the DMX levels of one universe in a tool dialog, with a row count above and a universe
 * picker and caption at the side. Changes of rows or universe go straight to the levels widget,
 * which does the drawing, and the row count is also kept in the settings. Level and merge updates
 * from outside are passed on to that same widget. Closing the dialog records its geometry and then
 * announces it.
 */
#include "presets/DMXLevelsDlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "presets/CaptionWnd.h"
#include "presets/DMXLevelsWnd.h"
#include "show/Show.h"
#include "widgets/FadersHost.h"
#include "widgets/SelUniverseCtrl.h"
#include "widgets/SkinManager.h"

namespace {

// One spacer on each side of the row count shares the spare width and keeps it in the middle of
// the bar.
QWidget* Spacer(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setFixedHeight(16);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return spacer;
}

QString RowsText()
{
    return GetOBWord(119) + QStringLiteral(" :  ");
}

}

CDMXLevelsDlg::CDMXLevelsDlg(CShow& show, std::unique_ptr<IFadersHost> host, int rows, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_pHost(std::move(host))
{
    setWindowTitle(GetOBWord(82));
    setMinimumSize(450, 430);
    // The bar is built before the levels widget exists, so nothing in CreateToolBar may set off
    // OnNbRowsChanged, which uses that widget.
    m_pToolBar = CreateToolBar(rows);
    m_pDMXLevelsWnd = new CDMXLevelsWnd(show, 0, rows, this);
    m_pSelUniverseCtrl = new CSelUniverseCtrl(true, show.GetNbUniverses(), this);
    connect(m_pSelUniverseCtrl, &CSelUniverseCtrl::buttonPressed, this, &CDMXLevelsDlg::OnUniverseButtonPressed);
    connect(m_pSelUniverseCtrl, &CSelUniverseCtrl::universeChanged, this, &CDMXLevelsDlg::OnUniverseChanged);
    m_pCaptionWnd = new CCaptionWnd(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolBar);
    auto* body = new QHBoxLayout();
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_pDMXLevelsWnd, 1);
    auto* side = new QVBoxLayout();
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    side->addWidget(m_pSelUniverseCtrl);
    side->addWidget(m_pCaptionWnd);
    body->addLayout(side);
    layout->addLayout(body, 1);
}

// Placed here because deleting the host needs the full IFadersHost type.
CDMXLevelsDlg::~CDMXLevelsDlg() = default;

QToolBar* CDMXLevelsDlg::CreateToolBar(int rows)
{
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (pSkinManager)
        bar->setStyleSheet(pSkinManager->m_listStyles.value(3));
    bar->addWidget(Spacer(bar));
    m_pNbRowsLabel = new QLabel(RowsText(), bar);
    m_pNbRowsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addWidget(m_pNbRowsLabel);
    m_pNbRows = new QSpinBox(bar);
    m_pNbRows->setRange(1, 16);
    m_pNbRows->setSingleStep(1);
    // Stepping up from 16 goes round to 1, and down from 1 to 16.
    m_pNbRows->setWrapping(true);
    m_pNbRows->setFixedWidth(60);
    // A count outside 1 to 16 shows as 16, so both 0 and 20 give 16. The value is set before the
    // signal is connected, so this first setting does not reach OnNbRowsChanged.
    m_pNbRows->setValue(rows >= 1 && rows <= 16 ? rows : 16);
    connect(m_pNbRows, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDMXLevelsDlg::OnNbRowsChanged);
    bar->addWidget(m_pNbRows);
    bar->addWidget(Spacer(bar));
    return bar;
}

void CDMXLevelsDlg::Update(bool changed)
{
    m_pDMXLevelsWnd->UpdateLevels(changed);
}

void CDMXLevelsDlg::UpdateMergeInOutLevels(int universe)
{
    m_pDMXLevelsWnd->UpdateMergeInOutLevels(universe);
}

void CDMXLevelsDlg::ResetMergeInOut()
{
    m_pDMXLevelsWnd->ResetMergeInOut();
}

// The title and label are fetched again through GetOBWord, as they keep the text they were given.
void CDMXLevelsDlg::UpdateLanguage()
{
    setWindowTitle(GetOBWord(82));
    m_pNbRowsLabel->setText(RowsText());
    m_pSelUniverseCtrl->UpdateLanguage();
}

void CDMXLevelsDlg::OnNbRowsChanged(int value)
{
    m_pDMXLevelsWnd->SetNbRows(value);
    if (pIniFile)
        pIniFile->m_iNbDmxRows = value;
}

void CDMXLevelsDlg::OnUniverseButtonPressed()
{
    if (m_pHost)
        m_pHost->OnOptions();
}

void CDMXLevelsDlg::OnUniverseChanged(int nIndex)
{
    m_pDMXLevelsWnd->SetUniverse(nIndex);
}

// Escape goes through close(), so closeEvent runs and the geometry is kept. Other keys stop here,
// so QDialog's own handling of Enter does not apply.
void CDMXLevelsDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}

void CDMXLevelsDlg::closeEvent(QCloseEvent* event)
{
    // The geometry is taken while the dialog is still open, and closed is emitted last, so a
    // listener finds m_rectGeometry already set.
    m_rectGeometry = geometry();
    QDialog::closeEvent(event);
    emit closed();
}
