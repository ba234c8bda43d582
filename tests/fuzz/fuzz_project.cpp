// A Dravik project opened into a show.
#include "fuzz/FuzzKit.h"
#include "frame/OBKeyMap.h"
#include "show/Show.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    static CShow* show = [] {
        InitKeyMap();
        auto* s = new CShow;
        pShow = s;
        s->InitDmxArrays(4);
        return s;
    }();
    QString message;
    show->Open(FuzzFile(data, size, QStringLiteral("show.xk3")), message);
    return 0;
}
