// An Orbena project opened into Orbena's show: the patch, the scenes and their steps.
#include "fuzz/FuzzKit.h"

#include "engine/Show.h"
#include "frame/OBOem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    static orbena::CShow* show = [] {
        SetSoftwareType(SOFT_ORBENA);
        InitKeyMap();
        auto* s = new orbena::CShow;
        orbena::pShow = s;
        s->InitDmxArrays(4);
        return s;
    }();
    QString message;
    show->Open(FuzzFile(data, size, QStringLiteral("show.xk2")), message);
    return 0;
}
