#ifndef SATIMELINE_H
#define SATIMELINE_H

#include <QWidget>

class CSaTimeLineCtrl;
class CSaTimeScaleCtrl;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// The stand-alone window's calendar: when the interfaces will play each memory scene of
// each area by its time trigger, in a day, month or year view. It only reads the scenes.
class CSaTimeLine : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxLines = 5;
    CSaTimeLine(int areas, QWidget* parent = nullptr);

    // One time line for each of the first `areas` areas (at most five).
    void Update(int areas);
    void UpdateZoom();
    // Every time line repaints.
    void UpdateTimeLines();
    void UpdateLanguage();

    CSaTimeScaleCtrl* scale = nullptr;
    CSaTimeLineCtrl* lines[MaxLines] = {};
    QPushButton* zoomIn = nullptr;
    QPushButton* zoomOut = nullptr;
    QSpinBox* daySpin = nullptr;
    QSpinBox* monthSpin = nullptr;
    QSpinBox* yearSpin = nullptr;
    QLabel* dateLabel = nullptr;
    int nbLines = 0;

public slots:
    void OnZoomIn();
    void OnZoomOut();
    void OnDateChanged();
    void OnEditDayChanged(int day);
    void OnEditMonthChanged(int month);
    void OnEditYearChanged(int year);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetDayRange(int month, int year);

    QGroupBox* m_dateGroup = nullptr;
    QVBoxLayout* m_linesLayout = nullptr;
    bool m_updating = false;
};

#endif
