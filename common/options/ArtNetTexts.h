#ifndef ARTNETTEXTS_H
#define ARTNETTEXTS_H

#include <QString>

#include "frame/OBTranslate.h"

// How the Art-Net pages write numbers: a subnet or a universe within its subnet as
// "0x00".."0x0F", and a universe counted from 1 after the word "DMX Universe".
inline QString ArtNetHex(int value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

inline QString DmxUniverseText(int zeroBased)
{
    return GetOBWord(69) + QStringLiteral(" %1").arg(zeroBased + 1);
}

#endif
