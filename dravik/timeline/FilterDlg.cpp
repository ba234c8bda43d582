/*
 * Edits a media block's filter as an apply box, a shape and one or two frequencies. The
 * constructor turns the stored half-width and centre into edges through STimeFilter, and the
 * getters turn the shown values back the same way. ShowRows fits labels, ranges and visibility to
 * the shape; it has to run before a value is set, because a spin box clamps to its current range.
 * The dialog stores nothing itself: the caller reads the getters.
 */
#include "timeline/FilterDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "show/TimeFilter.h"
#include "timeline/TimeLineSkin.h"
#include "widgets/CustomButtonBox.h"

namespace {
enum { WORD_APPLY = 161, MAX_HZ = 20000, HALF_HZ = 10000 };

QSpinBox* NewFrequencyBox()
{
    auto* box = new QSpinBox;
    box->setSingleStep(1000);
    box->setSuffix(QStringLiteral(" Hz"));
    box->setRange(0, MAX_HZ);
    return box;
}
}

CFilterDlg::CFilterDlg(int fc, int f0, bool bApply, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Filter"));
    setFixedSize(320, 200);

    m_pApply = new QCheckBox(GetOBWord(WORD_APPLY));
    m_pApply->setChecked(bApply);
    m_pHighPass = new QRadioButton(tr("High-Pass"));
    m_pBandPass = new QRadioButton(tr("Band-Pass"));
    m_pLowPass = new QRadioButton(tr("Low-Pass"));
    m_pFirstLabel = new QLabel(tr("Max frequency :"));
    m_pSecondLabel = new QLabel(tr("Min frequency :"));
    m_pFirst = NewFrequencyBox();
    m_pSecond = NewFrequencyBox();

    auto* shapes = new QGridLayout;
    shapes->setHorizontalSpacing(2);
    shapes->setVerticalSpacing(4);
    // Pictures and buttons are matched by row, so both arrays must keep the same order.
    const int pictures[] = {TimeLineSkin::F_HIGH_PASS, TimeLineSkin::F_BAND_PASS, TimeLineSkin::F_LOW_PASS};
    QRadioButton* buttons[] = {m_pHighPass, m_pBandPass, m_pLowPass};
    for (int row = 0; row < 3; ++row) {
        auto* picture = new QLabel;
        picture->setPixmap(TimeLineSkin::FilterPicture(pictures[row]));
        picture->setFixedSize(32, 32);
        shapes->addWidget(picture, row, 0);
        shapes->addWidget(buttons[row], row, 1);
    }
    // Each label above its box: the labels are longer than the column beside the shapes.
    auto* values = new QVBoxLayout;
    values->setSpacing(2);
    values->addWidget(m_pFirstLabel);
    values->addWidget(m_pFirst);
    values->addSpacing(6);
    values->addWidget(m_pSecondLabel);
    values->addWidget(m_pSecond);
    values->addStretch();
    auto* middle = new QHBoxLayout;
    middle->setSpacing(4);
    middle->addLayout(shapes);
    middle->addLayout(values, 1);

    CCustomButtonBox* box = CreateDialogButtonBox(true, true, false);
    connect(box->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(box->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    // The widgets were created without a parent; this layout makes them children of the dialog,
    // which then deletes them. It also makes the radio buttons siblings, and so mutually
    // exclusive.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pApply);
    layout->addLayout(middle);
    layout->addStretch();
    layout->addWidget(box);

    const STimeFilter stored = STimeFilter::FromFields(fc, f0);
    // Sets the shape's range first; the values follow below. The default fields 4000 and 0 give a
    // low-pass with its cut-off at 4000 in a range of 0 to 10000.
    ShowRows(stored.kind);
    if (stored.kind == STimeFilter::HIGH_PASS)
        m_pHighPass->setChecked(true);
    else if (stored.kind == STimeFilter::BAND_PASS)
        m_pBandPass->setChecked(true);
    else
        m_pLowPass->setChecked(true);
    // A stored value outside the shape's usual range is shown as it is.
    m_pFirst->setRange(qMin(m_pFirst->minimum(), stored.max), qMax(m_pFirst->maximum(), stored.max));
    // A high-pass stored with half-width 15000 has its cut-off at 5000, below the usual 10000, so
    // the range was widened to hold it.
    m_pFirst->setValue(stored.max);
    m_pSecond->setValue(stored.min);

    // Connected after the stored values are in place, so filling the dialog runs none of these
    // slots.
    connect(m_pApply, &QCheckBox::stateChanged, this, &CFilterDlg::OnCheckApply);
    connect(m_pHighPass, &QRadioButton::clicked, this, &CFilterDlg::OnClickedHP);
    connect(m_pBandPass, &QRadioButton::clicked, this, &CFilterDlg::OnClickedBP);
    connect(m_pLowPass, &QRadioButton::clicked, this, &CFilterDlg::OnClickedLP);
    // The check state was set before the connection, so the initial enabling is done by hand.
    OnCheckApply(m_pApply->checkState());
}

void CFilterDlg::ShowRows(int kind)
{
    const bool band = kind == STimeFilter::BAND_PASS;
    m_pFirstLabel->setText(band ? tr("Max frequency :") : tr("Cut Off frequency :"));
    // The first box serves as the cut-off or as the band's upper edge. A cut-off is limited to the
    // lower half of the band for a low-pass and the upper half for a high-pass.
    if (kind == STimeFilter::HIGH_PASS)
        m_pFirst->setRange(HALF_HZ, MAX_HZ);
    else if (band)
        m_pFirst->setRange(0, MAX_HZ);
    else
        m_pFirst->setRange(0, HALF_HZ);
    m_pSecondLabel->setVisible(band);
    m_pSecond->setVisible(band);
}

void CFilterDlg::OnCheckApply(int state)
{
    // Switching the filter off greys the controls but keeps their values, so the getters still
    // return them.
    const bool on = state == Qt::Checked;
    for (QWidget* widget : {static_cast<QWidget*>(m_pHighPass), static_cast<QWidget*>(m_pBandPass),
                            static_cast<QWidget*>(m_pLowPass), static_cast<QWidget*>(m_pFirst),
                            static_cast<QWidget*>(m_pSecond)})
        widget->setEnabled(on);
}

void CFilterDlg::OnClickedHP(bool checked)
{
    if (!checked)
        return;
    // The range has to change first: coming from a low-pass, whose box ends at 10000, the preset
    // 16000 would be cut to 10000.
    ShowRows(STimeFilter::HIGH_PASS);
    m_pFirst->setValue(16000);
}

// Presets a band from 4000 to 16000, which the getters report as half-width 6000 and centre 10000.
void CFilterDlg::OnClickedBP(bool checked)
{
    if (!checked)
        return;
    ShowRows(STimeFilter::BAND_PASS);
    m_pFirst->setValue(16000);
    m_pSecond->setValue(4000);
}

void CFilterDlg::OnClickedLP(bool checked)
{
    if (!checked)
        return;
    // Again the range goes first: under the high-pass minimum of 10000 the preset 4000 would be
    // raised.
    ShowRows(STimeFilter::LOW_PASS);
    m_pFirst->setValue(4000);
}

int CFilterDlg::Kind() const
{
    if (m_pHighPass->isChecked())
        return STimeFilter::HIGH_PASS;
    // Low-pass is the fallback when neither of the other buttons is checked.
    return m_pBandPass->isChecked() ? STimeFilter::BAND_PASS : STimeFilter::LOW_PASS;
}

// Tells just whether the filter applies; GetFc and GetF0 answer the same either way.
bool CFilterDlg::GetFilter() const
{
    return m_pApply->isChecked();
}

void CFilterDlg::ShownFields(int& halfWidth, int& centre) const
{
    STimeFilter filter;
    filter.kind = STimeFilter::eKind(Kind());
    filter.max = m_pFirst->value();
    // A cut-off goes into both edges, as ToFields reads it from the lower one; the hidden second
    // box is ignored. A high-pass at 16000 gives half-width 4000 and centre 20000.
    filter.min = filter.kind == STimeFilter::BAND_PASS ? m_pSecond->value() : m_pFirst->value();
    filter.ToFields(halfWidth, centre);
}

int CFilterDlg::GetFc() const
{
    int halfWidth = 0, centre = 0;
    ShownFields(halfWidth, centre);
    return halfWidth;
}

int CFilterDlg::GetF0() const
{
    // Both fields are computed together, and the half-width is dropped here.
    int halfWidth = 0, centre = 0;
    ShownFields(halfWidth, centre);
    return centre;
}
