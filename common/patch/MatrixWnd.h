#ifndef MATRIXWND_H
#define MATRIXWND_H

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

class CDrawFixture;
class COBProfile;

// The wiring orders of a matrix: rows (H) or columns (V), each in four plain and four
// serpentine variants. A value outside the list acts as H1.
enum eMatrixOrder {
    MATRIX_H1, MATRIX_H2, MATRIX_H3, MATRIX_H4, MATRIX_H5, MATRIX_H6, MATRIX_H7, MATRIX_H8,
    MATRIX_V1, MATRIX_V2, MATRIX_V3, MATRIX_V4, MATRIX_V5, MATRIX_V6, MATRIX_V7, MATRIX_V8,
    MATRIX_ORDER_COUNT
};

// What a mouse stroke does on the grid.
enum eMatrixMode { MATRIX_MODE_SELECT, MATRIX_MODE_ADD_REMOVE };

// How a cell is drawn: by its universe, selected, and during the preview.
enum eItemState { ITEM_NORMAL = 0, ITEM_SELECTED = 1, ITEM_PLAY_BACKGROUND = 3, ITEM_PLAY_CURRENT = 4 };

// The grid of a matrix being shaped in the matrix dialog, and the model behind it: one
// cell per grid square with a DMX position each, numbered universe by universe from a
// first address, so that matrix effects reach every pixel at the right channels.
//
// Positions are absolute channels (universe × 512 + address). Cells keep their index,
// address and universe while absent (a null square), so a cell switched off and on again
// finds its old place. No cell is ever placed in a universe the show does not have.
class CMatrixWnd : public QWidget
{
    Q_OBJECT
public:
    enum { CHANNELS = 512, MARGIN = 20, DEFAULT_ZOOM = 3, PATCH_UNIT = 20 };

    // `limit`: the highest absolute position the matrix may use. With `refreshOrder` the
    // play order is marked stale at once (a new matrix); an edited one is filled first.
    CMatrixWnd(COBProfile* profile, int startUniverse, int firstAddress, int limit, int columns, int rows,
               bool refreshOrder, QWidget* parent = nullptr);

    // A fresh build, or with `resize` a new size that keeps the cells it can (with `keep`
    // also their positions). A size below 1 either way keeps the current size.
    void Init(bool resize, bool keep, int columns, int rows, bool refreshOrder);
    void Resize(int columns, int rows, bool keep);
    // Cells `first` and above become absent (the dialog's ResetItemRects).
    void ResetItems(int first);

    // A cell of an existing matrix: its position, its rectangle in patch units and the
    // working-patch record it stands for (never dereferenced here).
    void SetItemData(int index, int address, int universe, const QRect& patchRect, CDrawFixture* record);
    QRect GetItemRect(int index) const;
    int GetFixtId(int index) const;
    // The first position of the numbering sequence that no present cell holds.
    bool GetFreeAddress(int& address, int& universe) const;
    // The position after a fixture at `position` (relative or absolute: universes are
    // 512-aligned either way).
    int GetNextAddr(int position) const;
    // How many fixtures fit from the first address up to the limit.
    int GetNbFixtMax() const;

    void SetItemsOrder(int order, int startUniverse, QList<int> selection);
    void SetSelectedOrder(int order, int startUniverse);
    void UpdateItemsOrder();
    void UpdateItemsOrder(const QList<int>& cells, const QList<QRect>& oldSquares);
    void SortItems();
    void New();
    void AddNewItem(const QPoint& topLeft);
    void AddRemove();
    // The first cell, present or not, at that position; -1 when none.
    int FindItem(int universe, int address) const;
    void SwitchItems(int a, int b);

    int GetItemCol(int index) const;
    int GetItemRow(int index) const;
    bool IsPresent(int index) const { return m_lstRects.at(index).isValid(); }
    // The square of grid cell (column, row) at the current pitch.
    QRect SquareAt(int column, int row) const;

    // Parameters: C, S, A, F, K, L, M.
    int GetNbChannels() const { return m_nChannels; }
    int GetStartUniverse() const { return m_nStartUniverse; }
    int GetFirstAddress() const { return m_nFirstAddress; }
    int GetFirstUnivAddress() const { return m_nFirstUnivAddress; }
    int GetFixtPerUniverse() const { return m_nFixtPerUniverse; }
    int GetLastUnivAddress() const { return m_nLastUnivAddress; }
    int GetAddressLimit() const { return m_nLimit; }
    // F changes K back to the most that fit, and L with it.
    void SetFirstUnivAddress(int first);
    // K lowered by the dialog (at least 1); L follows.
    void SetFixtPerUniverse(int count);
    void SetStartUniverse(int universe) { m_nStartUniverse = universe; }
    void SetFirstAddress(int address) { m_nFirstAddress = address; }

    int GetCount() const { return m_nCount; }
    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int GetPatchWidth() const { return m_nPatchWidth; }
    int GetPatchHeight() const { return m_nPatchHeight; }
    int GetPitchX() const { return m_nPitchX; }
    int GetPitchY() const { return m_nPitchY; }
    QRect GetSquare(int index) const { return m_lstRects.at(index); }
    int GetAddress(int index) const { return m_lstAddresses.at(index); }
    int GetUniverse(int index) const { return m_lstUniverses.at(index); }
    CDrawFixture* GetFixture(int index) const { return m_lstFixtures.value(index); }

    QList<int> GetSelection() const { return m_lstSelection; }
    void SetSelection(const QList<int>& cells) { m_lstSelection = cells; }
    // The play order (present cells by fixture id), rebuilt by SortItems when stale.
    QList<int> GetPlayOrder() const { return m_lstPlayOrder; }
    int GetPlayCount() const { return m_nPlayCount; }
    bool IsOrderStale() const { return m_bSortNeeded; }
    // The marked area of the view that AddRemove fills, in view pixels; null for none.
    QRect GetBand() const { return m_rcBand; }
    void SetBand(const QRect& band) { m_rcBand = band; }

    // Redraw of the cells, whole or only the given ones (they left `oldSquares`).
    void UpdateBackground();
    void UpdateBackground(const QList<int>& cells, const QList<QRect>& oldSquares);
    // Grid rectangle, view size and minimum size from the size and pitch.
    void UpdateSize();
    bool IsPlaying() const { return m_bPlaying; }

    // The colour of a cell `offset` universes after the start universe (modulo 20).
    static QColor UniverseColor(int offset);
    // Zoom levels 0 to 4: squares of 3, 6, 11, 21 and 43 pixels.
    void SetZoom(int level);
    int GetZoom() const { return m_nZoom; }
    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    void SwitchDrawPath();
    void SwitchDrawIds();
    bool IsDrawingPath() const { return m_bDrawPath; }
    bool IsDrawingIds() const { return m_bDrawIds; }
    QRect GetGridRect() const { return m_rcGrid; }
    QSize GetViewSize() const { return m_viewSize; }
    // The cached picture of the grid with its cells (and the path), as painted.
    const QImage& GetCellsImage() const { return m_imgCells; }

    // The preview lights one cell after the other in the show's direct layer: one 512-byte
    // row per universe, `count` rows; null for no output.
    void SetDirectLayer(unsigned char** layer, int count)
    {
        m_pDirectLayer = layer;
        m_nDirectLayerCount = count;
    }
    void StartPlaying();
    void StopPlaying();
    void OnTimer();
    void SetCurrentItem(int playIndex);
    int GetPlayIndex() const { return m_nPlayIndex; }
    int GetCurrentItem() const { return m_nCurrentItem; }

signals:
    void selChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateBackLines();
    void DrawItem(QPainter& painter, int index, int state) const;
    void DrawId(QPainter& painter, const QRect& square, int id) const;
    void DrawPath(QPainter& painter) const;
    QFont CellFont() const;
    // The universes the preview may write: from the start universe to the limit's, within
    // the show and the layer.
    int LastPreviewUniverse() const;
    void ClearPreviewUniverses();
    void SetLevels();
    void SelectPress(QMouseEvent* event, const QPoint& point);
    void SelectMove(const QPoint& point);
    void SelectRelease(QMouseEvent* event, const QPoint& point);
    void AddRemovePress(const QPoint& point);
    void AddRemoveMove(const QPoint& point);
    // The grid square index under a point in the grid, -1 outside it or past the count.
    int SquareIndexAt(const QPoint& point) const;
    int PresentCellAt(const QPoint& point) const;

private:
    // Start of numbering, relative to the start universe.
    int StartPosition() const;
    // Whether an absolute position may hold a cell: within the limit and the show.
    bool FitsLimit(int position) const;
    bool InShow(int universe) const { return universe >= 0 && universe < m_nNbUniverses; }
    void FreshBuild();
    void ResizeCells(bool keep, int oldColumns, int oldRows);
    void OrderByPattern(int order, QList<int>& cells) const;

    COBProfile* m_pProfile;     // not owned
    int m_nNbUniverses;
    int m_nChannels;            // C
    int m_nStartUniverse;       // S
    int m_nFirstAddress;        // A
    int m_nFirstUnivAddress = 0;    // F
    int m_nFixtPerUniverse = 0;     // K
    int m_nLastUnivAddress = -1;    // L
    int m_nLimit;               // M
    int m_nColumns = 1;
    int m_nRows = 1;
    int m_nCount = 1;
    int m_nPatchWidth = PATCH_UNIT;     // W
    int m_nPatchHeight = PATCH_UNIT;    // H
    int m_nZoom = DEFAULT_ZOOM;
    int m_nPitchX;
    int m_nPitchY;
    QRect m_rcGrid;
    QSize m_viewSize;

    QList<QRect> m_lstRects;
    QList<int> m_lstAddresses;
    QList<int> m_lstUniverses;
    QList<CDrawFixture*> m_lstFixtures;    // only grows: the patch tab reads it after OK

    QList<int> m_lstSelection;
    QList<int> m_lstPlayOrder;
    int m_nPlayCount = 0;
    bool m_bSortNeeded = true;
    bool m_bDrawPath = false;
    bool m_bPlaying = false;
    QRect m_rcBand;

    int m_nMode = MATRIX_MODE_SELECT;
    bool m_bButtonDown = false;
    bool m_bDragging = false;
    bool m_bAdding = false;
    bool m_bDrawIds = false;
    QPoint m_ptPress;
    QList<QRect> m_lstDragSquares;      // the selected cells' squares when the drag began
    QList<bool> m_lstVisited;           // per grid square, for the current add/remove stroke
    QImage m_imgGrid;
    QImage m_imgCells;
    int m_nPlayIndex = 0;
    int m_nCurrentItem = -1;
    unsigned char** m_pDirectLayer = nullptr;
    int m_nDirectLayerCount = 0;
};

#endif
