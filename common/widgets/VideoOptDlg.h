#ifndef VIDEOOPTDLG_H
#define VIDEOOPTDLG_H

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

// The recording options of the media effects: the sample period and when a recording
// stops, after a length or after a number of steps (one or the other). They live in the
// settings. Orbena's dialog also edits the split flag stored beside them; Dravik's edits
// it on its options page.
class CVideoOptDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CVideoOptDlg(QWidget* parent);

    // The period of a combo entry, ms (40 for an unknown one), and the entry of a period.
    static int GetRecordingFrequency(int index);
    static int FrequencyIndex(int period);

    QComboBox* periodCombo;
    QCheckBox* splitCheck = nullptr;  // Orbena only
    QCheckBox* lengthCheck;
    QSpinBox* lengthSpin;
    QCheckBox* stepsCheck;
    QSpinBox* stepsSpin;

public slots:
    void OnCheckMaxLen(int state);
    void OnCheckMaxSteps(int state);
    void OnOk();
    void OnCancel();
};

#endif
