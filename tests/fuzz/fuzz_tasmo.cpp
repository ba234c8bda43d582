// Tasmo's message reader: the input is a run of datagrams from the chosen server, split at
// each 0x01 byte; pieces ending in "!#(" are joined as the remote joins them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>
#include <QList>

#include "Tasmo.h"
#include "tasmo/FakeTasmoPages.h"
#include "widgets/OBBoxHook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        auto* application = new QApplication(argc, argv);
        // A message box (the server's "too many users") is answered at once, not waited on.
        SetOBBoxHook([](QDialog* box, const COBBoxInfo&) { box->close(); });
        return application;
    }();
    Q_UNUSED(app);
    CFakeTasmoPages fake;
    tasmo::Tasmo client(fake.Pages());
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    for (const QByteArray& datagram : input.split('\x01'))
        client.ReadData(datagram, QStringLiteral("127.0.0.1"));
    return 0;
}
