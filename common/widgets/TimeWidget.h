#ifndef TIMEWIDGET_H
#define TIMEWIDGET_H

#include <QFont>
#include <QPen>
#include <QWidget>

// A large time display: a text, or milliseconds shown as minutes:seconds:hundredths.
class CTimeWidget : public QWidget
{
    Q_OBJECT
public:
    CTimeWidget(const QString& strTime, QWidget* pParent = nullptr);
    CTimeWidget(int nTime, QWidget* pParent = nullptr);

    void UpdateTime(int nTime);
    void UpdateTime(const QString& strTime);

    // "mm:ss:hh" for `nTime` milliseconds; the minutes go on past 59 (62:03:45).
    static QString FormatTime(int nTime);

    QPen m_pen;
    QFont m_font;
    QString m_strTime;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Init();
};

#endif
