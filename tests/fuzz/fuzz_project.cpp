// A Dravik project opened into a show.
#include "fuzz/FuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    QString message;
    FuzzShow().Open(FuzzFile(data, size, QStringLiteral("show.xk3")), message);
    return 0;
}
