#ifndef TARGETDLG_H
#define TARGETDLG_H

#include <QDialog>
#include <QList>
#include <QTime>

class CTimeEdit;
class COBChannel;
class QComboBox;
class QLabel;

// The channels of the edited profile's current mode another channel or a preset can work
// on, one entry each after an empty first one (index -1): no fine bytes, no second halves
// of colour and pan/tilt groups, and with `forChannel` no speeds, saturations or values.
void FillTargetEntries(QComboBox* combo, QList<int>& indexes, bool forChannel);

// The target of a rotation, index, shake or speed channel (the channel of the same mode it
// works on) and the frequency, angle or time range it spans.
class CTargetDlg : public QDialog
{
    Q_OBJECT
public:
    CTargetDlg(COBChannel* channel, QWidget* parent = nullptr);

    void UpdateParams(COBChannel* channel);
    // Writes the chosen target and range into the channel and the presets that carry them.
    void Apply(COBChannel* channel) const;
    // Runs the dialog on the channel and applies it; true when accepted.
    static bool EditTarget(COBChannel* channel, QWidget* parent);

    QComboBox* TargetCombo() const { return m_pTargetCombo; }
    QComboBox* MinCombo() const { return m_pMinCombo; }
    QComboBox* MaxCombo() const { return m_pMaxCombo; }
    CTimeEdit* MinTime() const { return m_pMinTime; }
    CTimeEdit* MaxTime() const { return m_pMaxTime; }
    QLabel* MinLabel() const { return m_pMinLabel; }
    QLabel* MaxLabel() const { return m_pMaxLabel; }
    // The channel index of each target entry.
    QList<int> TargetIndexes() const { return m_lstIndexes; }

private:

    int m_nType;
    QLabel* m_pMinLabel;
    QLabel* m_pMaxLabel;
    QComboBox* m_pTargetCombo;
    QComboBox* m_pMinCombo = nullptr;
    QComboBox* m_pMaxCombo = nullptr;
    CTimeEdit* m_pMinTime = nullptr;
    CTimeEdit* m_pMaxTime = nullptr;
    QList<int> m_lstIndexes;
    // A speed range as stored and as shown: the editors drop whole minutes, so a range the
    // user leaves alone is written back as it was.
    int m_nStoredMin = 0;
    int m_nStoredMax = 0;
    QTime m_shownMin;
    QTime m_shownMax;
};

#endif
