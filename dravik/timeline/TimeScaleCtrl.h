#ifndef TIMESCALECTRL_H
#define TIMESCALECTRL_H

#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class CShow;
class CTimeMarker;
class QPainter;

// The time ruler above the block editor: a zoom bar, the scale of the visible range, the
// tab's markers (owned here) and the play cursor. It converts between times and pixels for
// the block editor; every time taken from a pixel is a multiple of 40 ms.
class CTimeScaleCtrl : public QWidget
{
    Q_OBJECT

public:
    enum { HEIGHT = 61, BAR_HEIGHT = 15, THUMB_MIN = 60, GRIP = 20, MAX_LENGTH = 86400000 };
    enum eDrag { DRAG_NONE, DRAG_THUMB, DRAG_LEFT, DRAG_RIGHT, DRAG_CURSOR, DRAG_MARKERS };

    CTimeScaleCtrl(CShow& show, QWidget* parent = nullptr);
    ~CTimeScaleCtrl() override;

    // A tab's view: cursor time and the thumb in per mille of the bar; invalid zoom values
    // ask for the whole track. Before the first show it waits for the layout.
    void Init(int curTime, int zoomPos, int zoomSize);
    void SetTimeMax(int len);
    int GetTimeMax() const { return m_length; }
    void SetZoom(int percent);
    int GetZoomPercent() const { return m_zoomPercent; }
    int GetZoomPos() const;
    int GetZoomSize() const;

    int GetCurTime() const { return m_curTime; }
    int GetCurX() const { return m_curX; }
    void SetCurTime(int t, bool bNotify);
    // The cursor during playback: pages forward once it reaches 97 % of the width.
    void SetPlayTime(int t);

    int GetTimeAbscisse(int t) const;
    // The time at x, rounded down to 40 ms; x moves onto that time.
    int GetTimeValue(int& x) const;
    int GetFirstTime() const { return m_firstTime; }
    int GetLastTime() const;
    int GetSpan() const { return m_span; }
    int GetStep() const { return m_step; }
    int GetSubdivisions() const { return m_subdiv; }
    int GetPixelsPerStep() const { return m_pxPerStep; }
    QRect GetThumb() const { return QRect(m_thumbLeft, 0, m_thumbWidth, BAR_HEIGHT); }
    int TrackWidth() const { return m_trackWidth; }

    void PrevPage(float f);
    void NextPage(float f);
    void EnsureVisible(int t);
    void UpdateShow();
    void Release();

    // Markers.
    const QList<CTimeMarker*>& GetMarkers() const { return m_markers; }
    // Takes the markers of a tab (owned from now on).
    void SetMarkers(const QList<CTimeMarker*>& markers);
    CTimeMarker* GetCurMarker() const { return m_curMarker; }
    QList<CTimeMarker*> GetSelectedMarkers() const;
    bool IsMarkerLocked() const { return m_markerLock; }
    bool AreMarkersEditable() const { return m_markersEditable; }
    void EnableMarkers(bool enable);
    void LockMarkers();
    void SetMarkerLock(bool lock);
    CTimeMarker* AddMarker(const QPoint& point);
    CTimeMarker* AddMarker(int t);
    void SelectMarker(CTimeMarker* marker, bool bReset);
    void ResetMarkerSelection();
    void SetSelMarker(int index);
    void PrevMarker();
    void NextMarker();
    CTimeMarker* GetNextMarker() const;
    void SetSelMarkerTime(int t);
    void RemoveSelected();
    void SortMarkers();

    // The tick label of a whole number of seconds ("1m 30s"); empty past 24 hours.
    static QString TickLabel(int seconds);
    // The step and subdivisions of a visible span.
    static void StepOf(int span, int& step, int& subdivisions);

    // The automatic paging timer (tests call the slots in its place).
    QTimer& PagingTimer() { return m_pagingTimer; }
    int PagingDirection() const { return m_pagingDir; }

signals:
    void undoPoint();
    void timeChanged();
    void posLock();
    void posUnlock();
    void posChanged();
    void markerChanged(bool bUpdateTime);
    void timeMarkerChanged();
    void selChanged(bool bSelected, bool bMouse);

public slots:
    void OnPrevPage();
    void OnNextPage();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct SSelected {
        CTimeMarker* marker;
        int offset;         // press x minus the marker's x
        int pressTime;      // its time when the drag began
    };

    void Layout();
    void ClampThumb();
    void UpdateZoomPercent();
    // Recomputes span, step, pixels and first time from the thumb; `force` emits
    // timeChanged() even when nothing changed.
    void UpdateScale(bool force = false);
    void LayoutMarkers();
    void LayoutMarker(CTimeMarker* marker) const;
    void SelectOnly(CTimeMarker* marker);
    void MoveCursorTo(int x);
    void StopPaging();
    int SelectedIndex(const CTimeMarker* marker) const;
    void SetModified();
    void PaintBackground();
    // A marker's dashed line from the glyphs down, in its colour (selected or not).
    void PaintMarkerLine(QPainter& p, int x, bool selected);

    CShow& m_show;
    int m_trackWidth = THUMB_MIN;
    int m_thumbLeft = 0;
    int m_thumbWidth = THUMB_MIN;
    int m_zoomPercent = 100;
    int m_length = 900000;
    int m_span = 900000;
    int m_step = 60000;
    int m_subdiv = 6;
    int m_pxPerStep = 0;
    int m_pxPerSub = 0;
    int m_firstTime = 0;
    int m_curTime = 0;
    int m_curX = 0;

    QList<CTimeMarker*> m_markers;
    CTimeMarker* m_curMarker = nullptr;
    QList<SSelected> m_selected;
    bool m_markerLock = false;
    bool m_markersEnabled = true;
    bool m_markersEditable = true;

    eDrag m_drag = DRAG_NONE;
    int m_pressX = 0;
    int m_pressThumbLeft = 0;
    int m_pressThumbWidth = 0;
    bool m_markersMoved = false;
    bool m_paged = false;

    bool m_shown = false;
    bool m_quiet = false;       // no timeChanged() while a caller emits its own
    bool m_pendingSet = false;
    bool m_pendingFull = true;
    int m_pendingPos = 0;
    int m_pendingSize = 0;
    int m_pendingCur = 0;

    QTimer m_pagingTimer;
    int m_pagingDir = 0;        // -1 back, 1 forward
    int m_lastMoveX = 0;
    QPixmap m_background;
    // The two markers' lines drawn once (a dashed line drawn directly allocates its
    // pattern every time): a follow step blits them. Made again when the height or the
    // colour changes.
    QPixmap m_markerLines[2];
    QColor m_markerLineColors[2];
};

#endif
