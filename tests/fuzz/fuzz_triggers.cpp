// A triggers file opened into a show.
#include "fuzz/FuzzKit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    QString message;
    FuzzShow().OpenTriggers(FuzzFile(data, size, QStringLiteral("show.xkt")), message);
    return 0;
}
