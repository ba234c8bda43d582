#ifndef PATCHWND_H
#define PATCHWND_H

#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>

class CDrawFixture;
class CPatchTab;
class QAction;
class QMenu;

// The 512 channels of one universe as 32 × 16 cells, with the working patch's records on
// them. Records are selected, moved (also into another universe through its tab), flagged
// and dropped here from the library list; the records themselves belong to the patch tab.
class CPatchWnd : public QWidget
{
    Q_OBJECT
public:
    enum { COLUMNS = 32, ROWS = 16 };
    enum eMouseMode { MODE_NONE = 0, MODE_BAND = 1, MODE_MOVE = 2 };

    CPatchWnd(int universe, CPatchTab* tab, QWidget* parent = nullptr);
    ~CPatchWnd() override;

    // Deletes the record of a library profile being dragged in, if any.
    void ReleaseDragFixture();
    CDrawFixture* GetDragFixture() const { return pDragFixture; }

    QRect GetRectItem(int index) const;
    QRect GetRectItemFromGrid(int index) const;
    int GetIndexItem(const QPoint& point) const;
    void CheckPointInGrid(QPoint& out, const QPoint& in) const;
    void UpdateBackground();
    void SelectWithinRect(QRect band, bool add, bool wholeMatrix);

    // A move that reached this universe's tab continues here: the press point, the mode
    // and the mouse come from the grid it started in.
    void TakeOverMove(const QPoint& press, int mode);
    // The mouse goes back to the user: capture off, arrow cursor.
    void EndCapture();

    int GetUniverse() const { return nUniverse; }
    int GetMouseMode() const { return nMouseMode; }
    QPoint GetPressPoint() const { return ptPress; }
    bool IsCaptured() const { return bCaptured; }
    QRect GetGridRect() const { return QRect(nGridX, nGridY, nGridWidth, nGridHeight); }
    QSize GetCellSize() const { return QSize(nCellWidth, nCellHeight); }

    // Runs the context menu at a screen position; replaced in tests, which have no user.
    std::function<void(QMenu*, const QPoint&)> menuRunner;

public slots:
    void OnInvPan();
    void OnInvTilt();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void DrawRegion(QPainter* painter, CDrawFixture* record, const QPen& pen, const QBrush& brush);
    void DrawFixturesChannels(QPainter* painter, CDrawFixture* record, const QPen& first, const QPen& last);
    void DrawFixturesName(QPainter* painter, CDrawFixture* record);
    void ShowContextMenu(CDrawFixture* record, const QPoint& global);
    // The universe tab under a point of this grid; -1 when none.
    int TabAt(const QPoint& point) const;
    // Whether the tab can patch a library drag: a loaded profile of 1 to 512 channels.
    bool CanTakeProfile() const;
    void SetInvert(bool pan, bool on);

    int nUniverse;
    int nUnivChannels = 512;
    int nCellWidth = -1;
    int nCellHeight = -1;
    int nGridWidth = -1;
    int nGridHeight = -1;
    int nGridX = -1;
    int nGridY = -1;
    QPixmap pBackground;
    QPainterPath pMarginPath;
    CPatchTab* pPatchTab;
    CDrawFixture* pDragFixture = nullptr;   // owned until dropped
    bool bCaptured = false;
    QPoint ptPress;
    QPoint ptBandEnd;
    int nMouseMode = MODE_NONE;
};

#endif
