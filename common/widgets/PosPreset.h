#ifndef POSPRESET_H
#define POSPRESET_H

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "widgets/PresetMenus.h"

// What a row of stored positions asks of the pan/tilt control that owns it: the 16-bit
// position to save, and for the row of position memories (Dravik's show keeps one per
// fixture) what a memory shows and how it is saved.
class IPosPresetOwner
{
public:
    virtual ~IPosPresetOwner() = default;
    // The position (16-bit pan, tilt) a save stores; false when there is none to give.
    virtual bool PositionToSave(QPoint& position) const = 0;
    // Memory `i`'s position shown in its square; false for an empty one.
    virtual bool MemoryPosition(int i, QPoint& position) const { return false; }
    // Stores the selection's own positions into memory `i`.
    virtual void SaveMemory(int i) {}
};

// A row of stored pan/tilt positions above the pad, each a dot on a miniature pad: the
// common positions of the settings (a click sends the selection to that one position) or
// the show's position memories (a click sends each fixture to its own stored position).
// A right click offers to save the pad's position into the square. Orbena's row is wider
// and white, and reads the settings again when they change.
class CPosPreset : public QWidget
{
    Q_OBJECT
public:
    enum { MAX_POS = 8, SQUARE = 20 };

    // `pParent` is the owning pan/tilt control, whose pad gives the position to save.
    CPosPreset(int nNbPos, bool bCommon, QWidget* pParent);

    // The common row shows the settings' positions again.
    void UpdatePosPresets();

    void SetNbPos(int n);
    int GetNbPos() const { return nNbPos; }
    QRect GetSquare(int i) const { return rcPos[i]; }
    QPoint GetPos(int i) const { return ptPos[i]; }
    // Where the dot of square `i` is drawn: the top-left corner of its 3 x 3 ellipse.
    QPoint DotCorner(int i) const;
    void UpdateRects();

    MenuRunner menuRunner = ExecMenuRunner();

signals:
    void posSelected(int nPan, int nTilt);

private slots:
    void OnSavePos();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int MinimumWidth() const;

    int nNbPos;
    bool bCommon;
    QRect rcPos[MAX_POS];
    QPoint ptPos[MAX_POS];
    IPosPresetOwner* pPanTiltCtrl;
};

#endif
