#ifndef PANTILTGRIDHOST_H
#define PANTILTGRIDHOST_H

// What the pan/tilt canvas tells the window it sits in: the current point moved or another
// point became current. Coarse bytes first, then the fine ones.
class IPanTiltGridHost
{
public:
    virtual ~IPanTiltGridHost() = default;
    virtual void SetPos(unsigned char pan, unsigned char tilt, unsigned char mpan, unsigned char mtilt) = 0;
};

#endif
