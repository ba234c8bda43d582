/*
 * Collects four choices for converting effects; the caller reads the boxes after acceptance. "All
 * playing" and "all selected" exclude each other through two slots, yet both may stay off.
 */
#include "pages/ConvertEffectDlg.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"

CConvertEffectDlg::CConvertEffectDlg(bool bLiveLevels, bool bStaticLevels, QWidget* parent)
    : QDialog(parent, Qt::Tool)
{
    setWindowTitle(GetOBWord(379));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    pCheckLiveLevels = new QCheckBox(QStringLiteral("Add Live Levels"), this);
    pCheckStaticLevels = new QCheckBox(QStringLiteral("Apply static effect levels"), this);
    pCheckAllPlaying = new QCheckBox(QStringLiteral("Convert all playing effects"), this);
    pCheckAllSelected = new QCheckBox(QStringLiteral("Convert all selected effects"), this);
    for (QCheckBox* box : {pCheckLiveLevels, pCheckStaticLevels, pCheckAllPlaying, pCheckAllSelected})
        layout->addWidget(box);
    // The caller says which kinds of levels are available; a box disabled here stays unchecked, as
    // the user cannot tick it.
    pCheckLiveLevels->setEnabled(bLiveLevels);
    pCheckStaticLevels->setEnabled(bStaticLevels);
    connect(pCheckAllPlaying, &QCheckBox::stateChanged, this, &CConvertEffectDlg::OnCheckPlayingEffects);
    connect(pCheckAllSelected, &QCheckBox::stateChanged, this, &CConvertEffectDlg::OnCheckSelectedEffects);
    layout->addStretch();
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    layout->addWidget(buttons);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    setFixedSize(260, 140);
}

void CConvertEffectDlg::OnCheckPlayingEffects(int state)
{
    // Only ticking clears the other box. The unticking signal this causes reaches the other slot
    // with an unchecked state and is ignored, so the two slots do not call each other endlessly.
    if (state == Qt::Checked)
        pCheckAllSelected->setChecked(false);
}

void CConvertEffectDlg::OnCheckSelectedEffects(int state)
{
    if (state == Qt::Checked)
        pCheckAllPlaying->setChecked(false);
}

void CConvertEffectDlg::keyPressEvent(QKeyEvent* event)
{
    // Both Enter keys accept whichever control has the focus; the rest go to QDialog, where Escape
    // rejects.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
    else
        QDialog::keyPressEvent(event);
}
