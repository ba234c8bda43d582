#ifndef MATRIXITEM_H
#define MATRIXITEM_H

#include <QList>

#include <vector>

#include "plan/FixtureItem.h"

class CMatrix;
class COBColor;

// The symbol of a fixture matrix: every beam of every fixture is a cell of its own, drawn
// by the one painter switched from fixture to fixture, tested at item zoom 1. Under Orbena's
// kind its draw type is the matrix's.
class CMatrixItem : public CFixtureItem
{
public:
    // A matrix without fixtures gets the item of its profile: a frame with nothing to hit.
    explicit CMatrixItem(CMatrix* pMatrix);
    // For a matrix being patched: InitMatrix follows once the matrix exists.
    explicit CMatrixItem(CFixtureProfile* pProfile);

    void InitMatrix(CMatrix* pMatrix);
    void UpdateProfile(CFixtureProfile* pProfile);
    void ResetShape();
    // The selection frame around the whole matrix.
    void DrawRect(QPainter* pPainter, float fZoom);
    // The live matrix with the paint tool's shape marks in the tool's colour.
    void DrawShape(QPainter* pPainter, float fZoom, const COBColor& color);
    bool Contains(const QPoint& pt, bool bToggle, bool bWhole);
    bool Intersects(const QRect& rcBand, bool bToggle, bool bWhole);
    bool PaintToolContains(const QPoint& pt, int& nFixture, int& nBeam) const;

    void ResetSelection() override;
    void SelectAll() override;
    void InvertSelection() override;
    bool Select12(bool bValue) override;
    bool SelectBeam(CFixture* pFixture, int nBeam) override;
    void UpdateAngle(int nAngle) override;
    void Draw(QPainter* pPainter, float fZoom) override;
    void DrawIndex(QPainter* pPainter, float fZoom) override;
    virtual void SelectBeams(int nFixture, const CSelectedBeam& mask);
    virtual void DeSelectBeams(int nFixture, const CSelectedBeam& mask);
    using CFixtureItem::Contains;
    using CFixtureItem::Intersects;
    using CFixtureItem::PaintToolContains;
    using CFixtureItem::SelectBeams;
    using CFixtureItem::DeSelectBeams;

    // Cell (fixture i, beam j) on the plan.
    QRect CellRect(int nFixture, int nBeam) const;
    bool AnySelected() const;
    bool PaintExtent(float fZoom, const QPaintDevice* device, QRect& extent) const override;
    int LiveBeamCount() const override;
    // Every cell as DrawCells draws it live, then the selection frame.
    void DrawLiveFills(QPainter* pPainter, float fZoom, const QRgb* fills) override;
    void TakeDrawnLive(QRgb* fills) override;
    // The selected flag from the cells' beams, after someone else changed them.
    void UpdateSelection() { m_bSelected = AnySelected(); }

    CMatrix* m_pMatrix = nullptr;  // not owned
    QList<QList<bool>> m_Shape;    // paint-tool marks: one row per fixture, one flag per beam

protected:
    CPlanPlacement* OwnPlacement() const override;
    // Every cell's beams, then the selection frame.
    void ReadLiveColors(std::vector<QRgb>& colors) override;
    int LiveSourceCount() const override { return FixtureCount(); }
    const CFixture* LiveSource(int k) const override;
    bool LiveTailStands(const std::vector<QRgb>& shown, size_t at) const override;

private:
    int FixtureCount() const;
    QPoint CellPos(int nFixture) const;
    void SetAll(bool bValue);
    // Draws every fixture at its cell in the item's draw type (shape with `bIndex`).
    void DrawCells(QPainter* pPainter, float fZoom, bool bIndex);
    // The extent of cell i's label drawn plain at zoom `fZoom` on `device`, from the cell's
    // corner: measured once for what the label shows, the zoom, the resolution and the cell.
    QRectF CellLabelExtent(int i, float fZoom, const QPaintDevice* device) const;

    struct SCellLabel
    {
        quint64 key = ~quint64(0);  // the fixture's id and address it was measured for
        QRectF extent;
    };
    // What the labels were measured at: the zoom, the resolution, the shape and the cell.
    struct SCellLabels
    {
        float zoom = 0;
        int dpi = 0;
        int shape = 0;
        QRect cell;
        bool operator==(const SCellLabels& o) const
        {
            return zoom == o.zoom && dpi == o.dpi && shape == o.shape && cell == o.cell;
        }
    };
    mutable std::vector<SCellLabel> m_CellLabels;
    mutable SCellLabels m_CellLabelsAt;
};

#endif
