#ifndef SATIMELINECTRL_H
#define SATIMELINECTRL_H

#include <QDate>
#include <QTime>
#include <QList>
#include <QWidget>

#include <functional>

class CSATrigger;
class CSaTimeScaleCtrl;
class CSceneTriggerData;
class ISaScene;

// The calendar line of one area: a bar wherever the interface will play one of the area's
// memory scenes by its time trigger, in the range the scale shows. Bars are built on every
// paint from the scenes themselves.
class CSaTimeLineCtrl : public QWidget
{
    Q_OBJECT

public:
    CSaTimeLineCtrl(int area, CSaTimeScaleCtrl* scale, QWidget* parent = nullptr);

    // The bars of the area as a paint would draw them, placeholders included, uncut.
    QList<CSceneTriggerData> BuildBars() const;
    // The same, each bar cut where a later one starts inside it.
    QList<CSceneTriggerData> CutBars() const;

    const int area;

public slots:
    void OnTimeChanged() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct SRange
    {
        int t0, t1;
        QDate d0, d1;
    };
    SRange Range() const;
    void GetAllSceneTriggers(ISaScene* scene, int index, const SRange& range, QList<CSceneTriggerData>& bars) const;
    void GetSceneTriggers(ISaScene* scene, int index, const QDate& start, const SRange& range,
                          QList<CSceneTriggerData>& bars) const;
    void GetHourSceneTriggers(ISaScene* scene, int index, const QDate& start, const QDate& last, qint64 length,
                              const SRange& range, QList<CSceneTriggerData>& bars) const;
    void GetWeekSceneTriggers(ISaScene* scene, int index, const QDate& start, const QDate& last, qint64 length,
                              const SRange& range, QList<CSceneTriggerData>& bars) const;
    void GetMonthSceneTriggers(ISaScene* scene, int index, const QDate& start, const QDate& last, qint64 length,
                               const SRange& range, QList<CSceneTriggerData>& bars) const;
    // Month and year views: false for an occurrence after the view, and before it with a
    // placeholder.
    bool InDateRange(const QDate& start, const QDate& last, const SRange& range, QList<CSceneTriggerData>& bars) const;
    // The end moves to the stop (single trigger) or the release (schedule) when earlier.
    static void EndAtStopOrRelease(const CSATrigger& t, const QDate& start, int& e,
                                   const std::function<int(const QDate&, const QTime&)>& value);
    // A bar from time b to time e (e not positive: to the track's right end).
    void AddSceneTrigger(ISaScene* scene, int index, int b, int e, QList<CSceneTriggerData>& bars) const;
    void AddPlaceholder(QList<CSceneTriggerData>& bars) const;

    CSaTimeScaleCtrl* m_scale;
};

#endif
