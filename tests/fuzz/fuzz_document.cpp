// The document class in each of its wrappings, chosen by the input's first byte.
#include "fuzz/FuzzKit.h"
#include "fixtures/OBFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    if (size < 1)
        return 0;
    static const char* const names[] = {"doc.xk3", "doc.xk2", "doc.xk1", "doc.obs"};
    const QString path = FuzzFile(data + 1, size - 1, QString::fromLatin1(names[data[0] % 4]));
    COBFile doc;
    QString message;
    if (doc.Read(path, message)) {
        QByteArray text;
        doc.ToByteArray(text, 1);
    }
    return 0;
}
