#ifndef FILTERDLG_H
#define FILTERDLG_H

#include <QDialog>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// The audio filter of a media block: off or on, and a high-pass, band-pass or low-pass
// shape with its frequencies. It opens on and answers in the block's stored form (a
// half-width and a centre, show/TimeFilter.h).
class CFilterDlg : public QDialog
{
    Q_OBJECT

public:
    CFilterDlg(int fc, int f0, bool bApply, QWidget* parent);

    bool GetFilter() const;
    int GetFc() const;
    int GetF0() const;

    QCheckBox* m_pApply;
    QRadioButton *m_pHighPass, *m_pBandPass, *m_pLowPass;
    QLabel *m_pFirstLabel, *m_pSecondLabel;
    QSpinBox *m_pFirst, *m_pSecond;

public slots:
    void OnCheckApply(int state);
    void OnClickedHP(bool checked);
    void OnClickedBP(bool checked);
    void OnClickedLP(bool checked);

private:
    // The labels, the first box's range and the second row of a shape (0 low, 1 high,
    // 2 band, as STimeFilter::eKind).
    void ShowRows(int kind);
    int Kind() const;
    // What the rows show, in the stored form.
    void ShownFields(int& halfWidth, int& centre) const;
};

#endif
