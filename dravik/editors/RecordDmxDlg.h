#ifndef RECORDDMXDLG_H
#define RECORDDMXDLG_H

#include <QDialog>
#include <QList>

class CShow;
class CTimeWidget;
class IPagesHost;
class QAction;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

// Records steps from DMX input: the universe and channel range watched, the sample period,
// fade or hold, automatic start and stop; Record fills the show's recorded scene through
// the DMX thread, Play plays it back. The parameters live in the settings, which the thread
// reads when a recording starts. The scene editor inserts the recorded steps after OK.
class CRecordDmxDlg : public QDialog
{
    Q_OBJECT

public:
    CRecordDmxDlg(CShow& show, IPagesHost* host, QWidget* parent = nullptr);

    // Stops a recording or a playback; false when neither ran.
    bool Stop();
    // The recording ended (asked or at its limit): back to idle.
    void StopRecording();
    void UpdateCurrentTime();
    int GetRecordingFrequency() const;
    void GetRecordingParameters();
    void InitUniverses();

    bool m_bPlaying = false;
    int m_iCurUniverse = 0;
    QList<int> m_SourceUniverses;
    QAction* m_pRecordAct = nullptr;
    QAction* m_pPlayAct = nullptr;
    CTimeWidget* m_pTime = nullptr;
    QComboBox* m_pPeriod = nullptr;
    QComboBox* m_pUniverse = nullptr;
    QSpinBox* m_pStart = nullptr;
    QSpinBox* m_pStop = nullptr;
    QRadioButton* m_pFade = nullptr;
    QRadioButton* m_pHold = nullptr;
    QCheckBox* m_pAutoStart = nullptr;
    QCheckBox* m_pMaxLen = nullptr;
    QCheckBox* m_pMaxSteps = nullptr;
    QSpinBox* m_pLen = nullptr;
    QSpinBox* m_pSteps = nullptr;

public slots:
    void OnUniverseChanged(int index);
    void OnStartChanged(int value);
    void OnStopChanged(int value);
    void OnStartFinished();
    void OnStopFinished();
    void Record();
    void Play();
    void OnCheckMaxLen(int state);
    void OnCheckMaxSteps(int state);
    void OnOk();
    void OnCancel();

private:
    void BuildToolBar(QLayout* layout);
    QWidget* BuildForm();
    void ShowRange();
    void SetIdle();
    void SetBusy();

    CShow& m_show;
    IPagesHost* m_pHost;
};

#endif
