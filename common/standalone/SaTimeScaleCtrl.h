#ifndef SATIMESCALECTRL_H
#define SATIMESCALECTRL_H

#include <QDate>
#include <QDateTime>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <memory>

class QPainter;

// The time scale over the calendar's time lines: a day, month or year, each in its own
// integer unit counted from the start of the period (ms of a 23-hour day, seconds of a
// 31-day month, hours of a year of 31-day months), a handle in the top strip that zooms and
// scrolls, and a date cursor. Nothing is computed or painted before the first show.
class CSaTimeScaleCtrl : public QWidget
{
    Q_OBJECT

public:
    enum eTimeMode { TIME_DAY = 0, TIME_MONTH = 1, TIME_YEAR = 2 };
    static constexpr int Height = 39;
    static constexpr int MinHandle = 60;   // the handle is never narrower than this + 1

    explicit CSaTimeScaleCtrl(QWidget* parent = nullptr);

    static int FullSpan(int mode);
    void SetTimeMode(int mode);
    int TimeMode() const { return m_mode; }
    void ZoomIn();
    void ZoomOut();
    void SetZoom(int percent);
    void SetCurDate(int day, int month, int year);
    QDate CurDate() const { return QDate(m_year, m_month, m_day); }
    int Day() const { return m_day; }
    int Month() const { return m_month; }
    int Year() const { return m_year; }
    // "10 March 2025"; with `update` the date under the cursor is taken first.
    QString GetCurrentDate(bool update);
    void UpdateCurrentDate();
    void UpdateCurrentPos();
    void UpdateCurPos(int x);
    void UpdateTimeSteps(bool keepSpan);
    void UpdateTimeScale(bool keepSpan) { UpdateTimeSteps(keepSpan); }
    void SetTimeSteps(int span);
    // The time value at pixel `x`; in the day view it is a whole 40 ms and `x` moves to it.
    int GetTimeValue(int& x) const;
    int GetTimeAbscisse(int t) const;
    // The label of step boundary `index`.
    void FormatTime(QString& text, int index) const;

    // Conversions. The year value of a date scales short months to 31 days for the bars.
    static int YearValue(const QDate& date, const QTime& time);
    int MonthValue(const QDate& date, const QTime& time) const;
    QDateTime DateOfValue(int value) const;

    const QRect& Track() const { return m_track; }
    const QRect& Handle() const { return m_handle; }
    int CursorPos() const { return m_cursorPos; }
    int Span() const { return m_span; }
    int FirstTime() const { return m_first; }
    int Step() const { return m_step; }
    bool IsShown() const { return m_shown; }

signals:
    void timeChanged();
    void dateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum { DRAG_NONE, DRAG_HANDLE, DRAG_LEFT, DRAG_RIGHT, DRAG_CURSOR };
    void DrawBack(QPainter& painter);
    void DrawSlider(QPainter& painter);
    void DrawTimeLine(QPainter& painter);
    void DrawCursor(QPainter& painter);
    // 1 on the handle, 2 and 3 its left and right ends, 0 elsewhere.
    int GetCursorArea(const QPoint& point) const;
    void ResetTrack();

    int m_mode = TIME_YEAR;
    std::unique_ptr<QPixmap> m_back;
    QRect m_track;
    QRect m_handle{QPoint(0, 0), QPoint(59, 14)};
    int m_pressX = 0;
    QRect m_pressHandle;
    int m_pressArea = 0;
    int m_dragMode = DRAG_NONE;
    int m_cursorPos = 0;
    // The time the cursor stands for: a pixel covers several, and the date read back from
    // the pixel alone would fall a unit short.
    int m_cursorTime = 0;
    int m_year;
    int m_month;
    int m_day;
    int m_first = 0;
    int m_span = 0;
    int m_full = 0;
    int m_step = 0;
    int m_firstIndex = 0;
    int m_firstPixel = 0;
    int m_pixPerStep = 0;
    int m_ticks = 0;
    int m_pixPerTick = 0;
    bool m_shown = false;
};

#endif
