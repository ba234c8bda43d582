#ifndef ASSIGNIDSWND_H
#define ASSIGNIDSWND_H

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <functional>

class CDrawFixture;
class QDrag;
class CFixture;

// The grid of the fixture order dialog: one numbered 30-pixel square per fixture, 20 to a
// row, in the order effects run through them. Squares are ordered by address, swapped by
// dragging one onto another, or recorded from clicks on the plan; while playing, the
// current square's fixture is lit at full in the scene layer handed in by the owner.
class CAssignIdsWnd : public QWidget
{
    Q_OBJECT
public:
    enum { SQUARE = 30, COLUMNS = 20, CHANNELS = 512 };
    // Drawing states of a square (the other numbers draw like the square's own picture).
    enum eItemState { ITEM_NORMAL = 0, ITEM_DROP_TARGET = 2, ITEM_DIMMED = 3, ITEM_CURRENT = 4 };

    explicit CAssignIdsWnd(QWidget* parent = nullptr);
    ~CAssignIdsWnd() override;

    // The scene layer to light fixtures in: one 512-byte row per universe. Null: play
    // writes nothing.
    void SetSceneLayer(unsigned char** rows, int universes);
    // Zeroes every universe of the scene layer.
    void ResetSceneLayer();

    void UpdateSelection(const QList<CFixture*>& fixtures);
    void SetOrder(bool leftToRight);
    // Sorts the IDs alone, so that position i carries the i-th smallest.
    void SortIds();
    void StartPlaying();
    void StopPlaying();
    void StartRecording();
    void StopRecording();
    void SetCurrentItem(int item);
    void OnTimer();
    void UpdateDmxLevels();

    int GetCount() const { return m_nCount; }
    int GetCurrentItem() const { return m_nCurrent; }
    bool IsPlaying() const { return m_bPlaying; }
    bool IsRecording() const { return m_bRecording; }
    QSize GetContentSize() const { return QSize(m_nWidth, m_nHeight); }
    int GetFixtId(int i) const { return m_lstIds.at(i); }
    int GetFixtAddr(int i) const { return m_lstAddresses.at(i); }
    int GetFixtUniv(int i) const { return m_lstUniverses.at(i); }
    CFixture* GetFixture(int i) const;
    QRect GetItemRect(int i) const { return m_lstRects.at(i); }
    // The square whose rectangle is exactly `rect`, else -1.
    int FindItem(const QRect& rect) const;
    // The grid cell holding `pos`.
    QRect TargetSquare(const QPoint& pos) const;

    // Runs a drag the view started (a move inside the view); tests replace it to send the
    // drag's events themselves.
    std::function<Qt::DropAction(QDrag*)> dragRunner;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Init();
    void Release();
    void UpdateBackground();
    void UpdateItemDraw(int i);
    void DrawItem(QPainter* painter, int i, int state);
    void ClearDropTarget();
    // Keeps the lit square inside the list after the squares changed.
    void ClampCurrent();

    QList<int> m_lstIds;
    QList<int> m_lstAddresses;
    QList<int> m_lstUniverses;
    QList<QRect> m_lstRects;
    QList<QPixmap> m_lstPictures;
    QList<CDrawFixture*> m_lstFixtures;     // owned

    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nWidth = 0;
    int m_nHeight = SQUARE;
    int m_nCurrent = 0;
    int m_nCount = 0;
    bool m_bPlaying = false;
    bool m_bRecording = false;
    int m_nDragged = -1;
    QRect m_rcDragged;
    int m_nDropTarget = -1;
    QRect m_rcDropTarget;
    QPixmap m_background;
    unsigned char** m_pLevels = nullptr;
    int m_nUniverses = 0;
};

#endif
