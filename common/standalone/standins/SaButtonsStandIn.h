#ifndef SABUTTONSSTANDIN_H
#define SABUTTONSSTANDIN_H

#include "standalone/standins/SaPaneStandIn.h"

// SEAM(button pages): the button pages of the stand-alone window until they exist. Keeps
// the view the window chose: fixed ten buttons, or paged, with or without areas.
class CSaButtonsStandIn : public CSaPaneStandIn
{
    Q_OBJECT

public:
    explicit CSaButtonsStandIn(QWidget* parent = nullptr);

    void SetDisplayMode(bool paged, bool areas, int area)
    {
        m_paged = paged;
        m_areas = areas;
        m_area = area;
    }
    void SetArea(int area) { m_area = area; }
    bool IsPaged() const { return m_paged; }
    bool HasAreas() const { return m_areas; }
    int Area() const { return m_area; }

private:
    bool m_paged = true;
    bool m_areas = false;
    int m_area = -1;
};

#endif
