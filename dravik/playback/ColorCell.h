#ifndef COLORCELL_H
#define COLORCELL_H

#include <QByteArray>

#include "fixtures/OBTypes.h"
#include "playback/FixtureLevels.h"

class CFixture;

// One table's bytes as the frames read them: 0 past the end.
class CFrameBytes
{
public:
    explicit CFrameBytes(const QByteArray& table)
        : m_bytes(reinterpret_cast<const unsigned char*>(table.constData())), m_size(table.size())
    {
    }
    unsigned char At(int step) const { return step >= 0 && step < m_size ? m_bytes[step] : 0; }

private:
    const unsigned char* m_bytes;
    int m_size;
};

// One cell of a colour effect on its way into the frames: its fixture, beam, record
// position, tables (taken once rather than through each table's header on every frame) and,
// when the first frame allowed it, the channels its colour goes to.
struct CColorCell {
    CFixture* fixture;
    int beam;
    int record;
    CFrameBytes red, green, blue, white;
    bool routed;
    bool convert;       // the colour goes through the record profile's colour kind (CMY, HSV)
    obColorType colorType;
    CFixtureLevels::SColorRoute route;
    // The route's positions in the block of frames that share the later frames' layout
    // (coarse r, g, b, w, then their fine channels; -1 for none).
    int placed[8];
};

// Frame k of a cell's colour, through its colour kind when the route asks for it.
inline void CellColor(const CColorCell& cell, obColorType colorType, int k, unsigned char coarse[4])
{
    coarse[0] = cell.red.At(k);
    coarse[1] = cell.green.At(k);
    coarse[2] = cell.blue.At(k);
    coarse[3] = cell.white.At(k);
    if (cell.convert)
        CFixtureLevels::ConvertColor(colorType, coarse[0], coarse[1], coarse[2]);
}

// Frame k of a cell into the block of a frame sharing the layout its positions were placed in.
inline void WritePlacedColorCell(const CColorCell& cell, unsigned char* block, int k)
{
    unsigned char coarse[4];
    CellColor(cell, cell.colorType, k, coarse);
    for (int i = 0; i < 4; ++i) {
        if (cell.placed[i] >= 0)
            block[cell.placed[i]] = coarse[i];
        if (cell.placed[4 + i] >= 0)
            block[cell.placed[4 + i]] = 0;
    }
}

#endif
