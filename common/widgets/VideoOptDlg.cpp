/*
 * Edits the recording options held in pIniFile. The constructor loads them into the controls, or
 * uses defaults when that object is missing; OnOk stores them back and OnCancel leaves them alone.
 * The limits by length and by steps exclude each other: both may be off, but checking one clears
 * the other. The period is shown as a combo index, which two static lookups translate to and from
 * milliseconds.
 */
#include "widgets/VideoOptDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"

namespace {

// In milliseconds, in the same order as the texts added to periodCombo; the 5 in both lookups is
// this table's length.
const int periods[] = {40, 100, 200, 500, 1000};

QString Colon()
{
    return QCoreApplication::translate("CVideoOptDlg", " :");
}

} // namespace

int CVideoOptDlg::GetRecordingFrequency(int index)
{
    // An index outside the table, such as the -1 of a combo box without a selection, gives 40.
    return index >= 0 && index < 5 ? periods[index] : 40;
}

int CVideoOptDlg::FrequencyIndex(int period)
{
    // Entry 0 needs no test, as it is also the fallback: 500 gives 3, while an unlisted 300 gives
    // 0 and is stored as 40 on OK.
    for (int i = 1; i < 5; i++)
        if (periods[i] == period)
            return i;
    return 0;
}

CVideoOptDlg::CVideoOptDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(GetOBWord(146));
    setWindowModality(Qt::ApplicationModal);
    periodCombo = new QComboBox(this);
    periodCombo->addItems({"40 ms", "100 ms", "200 ms", "500 ms", "1 s"});
    const bool orbena = IsOrbena();
    if (orbena) {
        splitCheck = new QCheckBox(GetOBWord(485), this);
        splitCheck->setChecked(pIniFile ? pIniFile->m_bVideoSplit : true);
    }
    lengthCheck = new QCheckBox(GetOBWord(449) + Colon(), this);
    lengthSpin = new QSpinBox(this);
    lengthSpin->setRange(0, 600);
    lengthSpin->setSingleStep(10);
    // Stepping up from 600 goes on to 0, and down from 0 to 600.
    lengthSpin->setWrapping(true);
    lengthSpin->setSuffix(QStringLiteral(" s"));
    stepsCheck = new QCheckBox(GetOBWord(449) + Colon(), this);
    stepsSpin = new QSpinBox(this);
    stepsSpin->setRange(0, 1000);
    stepsSpin->setSingleStep(10);
    stepsSpin->setWrapping(true);
    stepsSpin->setSuffix(QStringLiteral(" ") + GetOBWord(29));

    const bool stopSteps = pIniFile && pIniFile->m_bVideoStopSteps;
    // If both limits are stored as on, the steps win, so the dialog opens with at most one box
    // checked.
    const bool stopLength = pIniFile && pIniFile->m_bVideoStopLength && !stopSteps;
    periodCombo->setCurrentIndex(FrequencyIndex(pIniFile ? pIniFile->m_iVideoPeriod : 40));
    lengthSpin->setValue(pIniFile ? pIniFile->m_iVideoLength : 60);
    stepsSpin->setValue(pIniFile ? pIniFile->m_iVideoSteps : 100);
    lengthCheck->setChecked(stopLength);
    stepsCheck->setChecked(stopSteps);
    lengthSpin->setEnabled(stopLength);
    stepsSpin->setEnabled(stopSteps);
    // Connected after the boxes are set, so loading does not run the handlers; that is why the
    // spin boxes were enabled by hand above.
    connect(lengthCheck, &QCheckBox::stateChanged, this, &CVideoOptDlg::OnCheckMaxLen);
    connect(stepsCheck, &QCheckBox::stateChanged, this, &CVideoOptDlg::OnCheckMaxSteps);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setColumnStretch(0, 1);
    auto* periodLabel = new QLabel(GetOBWord(447) + Colon(), this);
    if (orbena)
        periodLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(periodLabel, 0, 0);
    grid->addWidget(periodCombo, 0, 1);
    // The split box takes row 1 where it exists and pushes the two limits down by one.
    const int row = orbena ? 2 : 1;
    if (orbena)
        grid->addWidget(splitCheck, 1, 0, 1, 2);
    grid->addWidget(lengthCheck, row, 0);
    grid->addWidget(lengthSpin, row, 1);
    grid->addWidget(stepsCheck, row + 1, 0);
    grid->addWidget(stepsSpin, row + 1, 1);
    CCustomButtonBox* box = CreateDialogButtonBox(true, true, false);
    connect(box->m_pOk, &QPushButton::pressed, this, &CVideoOptDlg::OnOk);
    connect(box->m_pCancel, &QPushButton::pressed, this, &CVideoOptDlg::OnCancel);
    auto* layout = new QVBoxLayout(this);
    if (orbena) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(grid);
        layout->addStretch();
        auto* buttons = new QVBoxLayout;
        buttons->setContentsMargins(4, 4, 0, 4);
        buttons->addWidget(box);
        layout->addLayout(buttons);
        // 380 x 180, wider only where the font or the language's texts need more.
        setFixedSize(qMax(380, sizeHint().width()), 180);
        return;
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addWidget(box);
    // 300 pixels wide, or wider where the font or the language's texts need more.
    setFixedSize(qMax(300, sizeHint().width()), 140);
}

void CVideoOptDlg::OnCheckMaxLen(int state)
{
    const bool on = state == Qt::Checked;
    lengthSpin->setEnabled(on);
    // Unchecking leaves the other limit as it is, so both can be off.
    if (!on)
        return;
    // With its signals blocked, stepsCheck does not run OnCheckMaxSteps, so its spin box is
    // disabled here directly.
    const QSignalBlocker blocker(stepsCheck);
    stepsCheck->setChecked(false);
    stepsSpin->setEnabled(false);
}

void CVideoOptDlg::OnCheckMaxSteps(int state)
{
    const bool on = state == Qt::Checked;
    stepsSpin->setEnabled(on);
    if (!on)
        return;
    // The mirror of OnCheckMaxLen: the length handler stays silent and its spin box is disabled by
    // hand.
    const QSignalBlocker blocker(lengthCheck);
    lengthCheck->setChecked(false);
    lengthSpin->setEnabled(false);
}

void CVideoOptDlg::OnOk()
{
    if (pIniFile) {
        pIniFile->m_iVideoPeriod = GetRecordingFrequency(periodCombo->currentIndex());
        // Without the split box the stored split setting is left untouched.
        if (splitCheck)
            pIniFile->m_bVideoSplit = splitCheck->isChecked();
        pIniFile->m_bVideoStopLength = lengthCheck->isChecked();
        // Stored even while its limit is off, so the number is there again when the dialog next
        // opens.
        pIniFile->m_iVideoLength = lengthSpin->value();
        pIniFile->m_bVideoStopSteps = stepsCheck->isChecked();
        pIniFile->m_iVideoSteps = stepsSpin->value();
    }
    accept();
}

void CVideoOptDlg::OnCancel()
{
    reject();
}
