#ifndef DMXLEVELSWND_H
#define DMXLEVELSWND_H

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

#include "widgets/LaidOutText.h"

class IDmxLevelsSource;
class QPainter;

// The grid of the DMX levels monitor: 32 channels a row, a bar per channel over a cached
// picture of the grid, its crosses (disabled live values) and its caption strips coloured
// by what drives each channel. A click on a cell toggles the channel's live value. Orbena's
// grid has its own MIDI colour and neither scene marks nor merged input.
class CDMXLevelsWnd : public QWidget
{
    Q_OBJECT

public:
    enum { COLUMNS = 32, MAX_ROWS = 16, MAX_CELLS = 512 };

    CDMXLevelsWnd(std::shared_ptr<IDmxLevelsSource> source, int universe, int rows, QWidget* parent);

    // 1 to 16; other counts are ignored.
    void SetNbRows(int rows);
    void SetUniverse(int universe);
    // The show's composed levels (unless the universe shows merged input); `changed`
    // rebuilds the cached picture too. Only cells whose level changed repaint.
    void UpdateLevels(bool changed);
    // The output thread merged input into `universe`: shown when it is the grid's.
    void UpdateMergeInOutLevels(int universe);
    void ResetMergeInOut();

    void UpdateSize();
    void UpdateBackground();
    void DrawChannel(QPainter* painter, int index, const QColor& color);
    QRect GetLocalRectItem(int index) const;
    QRect GetGlobalRectItem(int index) const;
    QRect GetIndexRectItem(int index) const;

    int GetNbRows() const { return m_nRows; }
    int GetNbCells() const { return m_nCells; }
    int GetUniverse() const { return m_iUniverse; }
    int GetMergedUniverse() const { return m_iMergedUniverse; }
    bool CaptionsShown() const { return m_bCaptions; }
    int CellWidth() const { return m_iCellWidth; }
    int CellHeight() const { return m_iCellHeight; }
    QRect GridRect() const { return QRect(m_iOffsetX, m_iOffsetY, m_iGridWidth, m_iGridHeight); }
    const unsigned char* Levels() const { return m_levels; }
    const QPixmap& Background() const { return m_background; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes `levels` for the first cells and asks a repaint of the cells that changed.
    void SetLevels(const unsigned char* levels);
    // A cell's bar and number at `level` over what lies in `area` already.
    void DrawLevel(QPainter& painter, const QRect& area, int level) const;
    // Whether m_cells holds every level's look of a cell without a cross at the present
    // cell size; draws it when the size or the numbers changed.
    bool CellsReady(const QSize& area);

    std::shared_ptr<IDmxLevelsSource> m_source;
    const int m_nColumns = COLUMNS;
    int m_nRows;
    int m_nCells;
    int m_iUniverse;
    int m_iMergedUniverse = -1;
    bool m_bCaptions = true;
    int m_iCellWidth = -1;
    int m_iCellHeight = -1;
    int m_iGridWidth = -1;
    int m_iGridHeight = -1;
    int m_iOffsetX = -1;
    int m_iOffsetY = -1;
    QPixmap m_background;
    unsigned char m_levels[MAX_CELLS] = {};
    // The level numbers 0 to 255, laid out on the first paint: a refresh only draws them.
    std::vector<CLaidOutText> m_levelTexts;
    // A repaint copies each cell from here, 16 levels a row, instead of drawing its bar and
    // number again: a refresh of the whole grid then costs a third of the drawing. Cells
    // with a cross are drawn each time (their background is not white).
    QImage m_cells;
    QSize m_cellsArea;
    bool m_cellsCaptions = false;
    bool m_crossed[MAX_CELLS] = {};
    unsigned char m_merged[MAX_CELLS] = {};
};

#endif
