#ifndef TIMEEDIT_H
#define TIMEEDIT_H

#include <QTime>
#include <QWidget>

class QSpinBox;

// A time in milliseconds as the time editors hold it (hour 0; the editors show only its
// seconds and milliseconds), and back: minutes, seconds and milliseconds, hours not counted.
QTime TimeOfMs(int ms);
int GetTime(const QTime& time);

// Seconds and milliseconds of a speed range, each box wrapping round.
class CTimeEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CTimeEdit(QWidget* parent = nullptr);

    QTime time() const;
    // Shows the time's seconds and milliseconds; hours and minutes are not shown.
    void setTime(const QTime& time);
    QSpinBox* SecondsBox() const { return m_pSec; }
    QSpinBox* MillisecondsBox() const { return m_pMs; }

signals:
    void timeChanged(const QTime& time);

private slots:
    void OnEditSecChanged(int);
    void OnEditMsChanged(int);

private:
    QSpinBox* m_pSec;
    QSpinBox* m_pMs;
};

#endif
