#ifndef RECORDDMXDLG_H
#define RECORDDMXDLG_H

#include <QDialog>
#include <QList>

#include <memory>

#include "widgets/RecordDmxHost.h"

class CTimeWidget;
class QAction;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

// Records steps from DMX input: the universe and channel range watched, the sample period,
// fade or hold, automatic start and stop; Record fills the show's recorded scene through
// the DMX thread, Play plays it back. The parameters live in the settings, which the thread
// reads when a recording starts. OK hands the recorded scene to the host.
class CRecordDmxDlg : public QDialog
{
    Q_OBJECT

public:
    // Over `host`, which outlives the dialog.
    explicit CRecordDmxDlg(IRecordDmxHost& host, QWidget* parent = nullptr);
    // Over a host the dialog owns.
    explicit CRecordDmxDlg(std::unique_ptr<IRecordDmxHost> host, QWidget* parent = nullptr);
    // Over a program's show and its window host: the program's MakeRecordDmxHost, declared
    // beside its show's class, makes the host.
    template <class Show, class Host>
    CRecordDmxDlg(Show& show, Host* host, QWidget* parent = nullptr)
        : CRecordDmxDlg(MakeRecordDmxHost(show, host), parent)
    {
    }
    ~CRecordDmxDlg() override;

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
    void Build();
    void BuildToolBar(QLayout* layout);
    QWidget* BuildForm();
    void ShowRange();
    void SetIdle();
    void SetBusy();

    std::unique_ptr<IRecordDmxHost> m_ownedHost;
    IRecordDmxHost& m_host;
};

#endif
