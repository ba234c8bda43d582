// An Orbena project opened into Dravik's show: the other reader of the same files, which
// turns Orbena's patch, scenes and programs into Dravik's.
#include "fuzz/FuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    QString message;
    FuzzShow().Open(FuzzFile(data, size, QStringLiteral("show.xk2")), message);
    return 0;
}
