#include "show/TimeFilter.h"

#include <QtGlobal>

namespace {
const int kTopHz = 20000;
}

STimeFilter STimeFilter::FromFields(int halfWidth, int centre)
{
    // Fields from an older file or a hand edit may hold anything: within the band, the
    // edges below stay far from the int's limits.
    halfWidth = qBound(0, halfWidth, kTopHz);
    STimeFilter filter;
    if (centre <= 0) {
        filter.kind = LOW_PASS;
        filter.min = filter.max = halfWidth;
    } else if (centre >= kTopHz) {
        filter.kind = HIGH_PASS;
        filter.min = filter.max = kTopHz - halfWidth;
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
        halfWidth = kTopHz - min;
        centre = kTopHz;
        break;
    case BAND_PASS:
        halfWidth = (max - min) / 2;
        centre = (max + min) / 2;
        break;
    }
}
