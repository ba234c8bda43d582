#ifndef HMTIMEEDIT_H
#define HMTIMEEDIT_H

#include <QTime>
#include <QWidget>

class QSpinBox;

// Hours and minutes in two number boxes; every change is reported as the whole time.
class CHMTimeEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CHMTimeEdit(QWidget* parent = nullptr);

    QTime time() const;
    void setTime(const QTime& time);

    QSpinBox* m_pHour;
    QSpinBox* m_pMin;

public slots:
    void OnEditHourChanged(int value);
    void OnEditMinChanged(int value);

signals:
    void timeChanged(const QTime& time);
};

#endif
