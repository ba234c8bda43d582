#include "show/TimeFilter.h"

STimeFilter STimeFilter::FromFields(int halfWidth, int centre)
{
    STimeFilter filter;
    if (centre <= 0) {
        filter.kind = LOW_PASS;
        filter.min = filter.max = halfWidth;
    } else if (centre >= 20000) {
        filter.kind = HIGH_PASS;
        filter.min = filter.max = 20000 - halfWidth;
    } else {
        filter.kind = BAND_PASS;
        filter.min = centre - halfWidth;
        filter.max = centre + halfWidth;
    }
    return filter;
}

void STimeFilter::ToFields(int& halfWidth, int& centre) const
{
    switch (kind) {
    case LOW_PASS:
        halfWidth = min;
        centre = 0;
        break;
    case HIGH_PASS:
        halfWidth = 20000 - min;
        centre = 20000;
        break;
    case BAND_PASS:
        halfWidth = (max - min) / 2;
        centre = (max + min) / 2;
        break;
    }
}
