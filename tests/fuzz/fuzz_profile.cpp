// A fixture profile, as a document (first byte even) or as the text import (odd).
#include "fuzz/FuzzKit.h"
#include "fixtures/OBProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    if (size < 1)
        return 0;
    const bool text = data[0] & 1;
    const QString path = FuzzFile(data + 1, size - 1, text ? QStringLiteral("p.txt") : QStringLiteral("p.vp1"));
    COBProfile profile;
    QString message;
    if (text)
        profile.ImportText(path, message);
    else
        profile.Load(path, message);
    return 0;
}
