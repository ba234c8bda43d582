#ifndef SPINBOXTIMEEDIT_H
#define SPINBOXTIMEEDIT_H

#include <QTime>
#include <QWidget>

class QSpinBox;

// Minutes, seconds and milliseconds (steps of 40) in three number boxes; every change of a
// box is reported as the whole time.
class CSpinBoxTimeEdit : public QWidget
{
    Q_OBJECT
public:
    // `shortMinutes` limits the minutes to 0-43.
    CSpinBoxTimeEdit(QWidget* parent = nullptr, bool shortMinutes = false);
    ~CSpinBoxTimeEdit() override;

    QTime time() const;
    // Writes minutes, seconds and milliseconds in turn: each box that changes reports it.
    void setTime(const QTime& time);

    QSpinBox* m_pMin;
    QSpinBox* m_pSec;
    QSpinBox* m_pMs;

public slots:
    void OnEditTimeChanged(int value);
    void OnEditMsChanged(int value);
    void OnEditMsFinished();

signals:
    void timeChanged(const QTime& time);
};

#endif
