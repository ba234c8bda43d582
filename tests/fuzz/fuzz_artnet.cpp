// One Art-Net packet. The manager is never connected, so nothing is sent.
#include "fuzz/FuzzKit.h"
#include "links/ArtNetManager.h"

#include <QHostAddress>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    static CArtNetManager* manager = new CArtNetManager(4);
    manager->AnalysePacket(QByteArray(reinterpret_cast<const char*>(data), int(size)),
                           QHostAddress(QHostAddress::LocalHost));
    return 0;
}
