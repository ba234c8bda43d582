// Lines of a settings file, and trigger settings strings.
#include "fuzz/FuzzKit.h"
#include "frame/IniFile.h"
#include "frame/OBTrigger.h"

// Feeds each line to one settings object shared by the whole input, and to a fresh trigger that is
// then written back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInit();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    CIniFile settings(QStringLiteral("fuzz.ini"));
    bool languageFound = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Taken before ReadParams gets the line, so ReadTrigger parses the text as split.
        QString copy = line;
        settings.ReadParams(line, languageFound);
        COBTrigger trigger;
        trigger.ReadTrigger(copy);
        trigger.WriteTrigger();
    }
    return 0;
}
