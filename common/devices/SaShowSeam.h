#ifndef SASHOWSEAM_H
#define SASHOWSEAM_H

#include "devices/SaShow.h"
#include "frame/UniverseTable.h"

// What both programs' shows answer alike through the stand-alone seam (ISaShow): the
// multi-zone warning and converted-triggers flags they keep here, the end of each of the
// five areas and the dimmer marks of each universe, which each show keeps under its own name
// and hands in at construction.
class CSaShowSeam : public ISaShow
{
public:
    enum { SA_AREAS = 5 };

    bool GetSaMultiZoneWarning() const override { return saMultiZoneWarning; }
    void SetSaMultiZoneWarning(bool on) override { saMultiZoneWarning = on; }
    bool GetSaConvertedTriggers() const override { return saConvertedTriggers; }
    void SetSaConvertedTriggers(bool on) override { saConvertedTriggers = on; }
    int GetSaAreaEnd(int area) const override { return area >= 0 && area < SA_AREAS ? m_areaEnds[area] : -1; }
    void SetSaAreaEnd(int area, int end) override
    {
        if (area >= 0 && area < SA_AREAS)
            m_areaEnds[area] = end;
    }
    unsigned char* GetSaDimmerMarks(int universe) override
    {
        return universe >= 0 && universe < m_dimmerMarks.Count() ? m_dimmerMarks[universe] : nullptr;
    }

    bool saMultiZoneWarning = true;     // the areas dialog shows its multi-zone warning
    bool saConvertedTriggers = false;   // stand-alone triggers were read in the older form

protected:
    // The show's own members: referred to, never touched here before the show is built.
    CSaShowSeam(int (&areaEnds)[SA_AREAS], CUniverseTable<unsigned char>& dimmerMarks)
        : m_areaEnds(areaEnds), m_dimmerMarks(dimmerMarks)
    {
    }

private:
    int (&m_areaEnds)[SA_AREAS];
    CUniverseTable<unsigned char>& m_dimmerMarks;
};

#endif
