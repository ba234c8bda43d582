#ifndef SAWORKAREA_H
#define SAWORKAREA_H

#include <QDate>
#include <QString>
#include <QtGlobal>

// The records of one interface's stand-alone show, as field values and as the byte images
// that go to the interface. The device manager keeps one; the stand-alone window fills it
// for each interface it writes, the codecs turn fields into images and back, and the memory
// commands send and read the images. Every 16-bit value in an image is big-endian.
struct SSaWorkArea
{
    enum {
        SceneImageSize = 50,
        TriggerImageSize = 21,
        ClockImageSize = 5,
        ConfigImageSize = 32,
        Areas = 5,
        SummerYears = 16,     // 2010 to 2025
        FirstSummerYear = 2010,
        NameSize = 32,
        TableSize = 256,
        MaxTimeUnits = 64500, // 40 ms units
    };

    // Configuration.
    quint16 channels1 = 0;       // stand-alone universe 1 channels
    quint16 channels2 = 0;
    quint8 channelIndex1 = 13;   // their positions in the interface's channel row
    quint8 channelIndex2 = 13;
    quint16 nbScenes = 0;
    quint8 ioMode = 0;           // 2 bits
    bool merge = false;
    bool slave = false;
    quint8 slaveNumber = 0;      // 0 for a master; slaves numbered 1, 2, ... as written
    bool displayOff = false;
    quint8 optionByte1 = 0;
    bool option3 = false;
    bool option4 = false;
    bool option5 = false;
    bool summerTime = false;
    quint16 defaultScenes[Areas] = {};  // memory scene numbers

    // Clock.
    quint16 clockDate = 0;
    quint16 clockTime = 0;
    quint8 clockDays = 0;

    // Summer time: one start and one end a year, 2010 first, and their encodings.
    QDate summerStart[SummerYears];
    QDate summerEnd[SummerYears];
    quint16 summerStartCodes[SummerYears] = {};
    quint16 summerEndCodes[SummerYears] = {};

    // Areas: first and last memory scene, and first and last scene in the SD-card file.
    quint16 areaFirst[Areas] = {};
    quint16 areaLast[Areas] = {};
    quint16 areaFileFirst[Areas] = {};
    quint16 areaFileLast[Areas] = {};

    quint8 colors[8][4] = {};    // red, green, blue, white
    quint8 modeOrder[16] = {};
    quint8 dimmerTable[64] = {}; // bit j of byte i: channel 8i + j of universe 1 is a dimmer
    quint8 channelTable1[512] = {};
    quint8 channelTable2[512] = {};
    quint16 table16Bit[TableSize] = {};
    quint16 msbTable1[TableSize] = {};
    quint16 msbTable2[TableSize] = {};
    quint16 lsbTable1[TableSize] = {};
    quint16 lsbTable2[TableSize] = {};

    // The scene being written.
    quint8 sceneNumber = 0;      // in memory
    quint16 fileSceneNumber = 0;
    quint16 fadeTime = 0;        // 40 ms units
    quint8 loops = 0;
    quint8 jumpTarget = 0;       // memory scene number, 0 none
    quint8 endAction = 0;        // 0 stop (or jump), 1 next, 2 pause
    quint16 nbSteps = 0;
    quint16 oldField = 0;        // versions 1 and 3 only, always 0 on write
    quint8 sceneDays = 0;
    quint16 sceneMonths = 0;
    quint8 area = 0;             // 0 to 4
    QString name;
    quint8 contactType = 0;
    quint8 restart = 0;
    quint8 noRelease = 0;

    // Its trigger.
    quint8 button = 0;           // 1-based, 0 none
    quint8 contact = 0;          // 1-based, 0 none
    quint16 dmxIn = 0;           // channel << 8 | level
    quint8 remote = 0;
    quint16 startDate = 0;
    quint16 endDate = 0;
    quint16 startTime = 0;
    quint16 endTime = 0;
    quint8 dayStart = 0;
    quint8 dayStop = 0;
    quint16 sensorStart = 0;
    quint16 sensorStop = 0;
    quint8 senseStart = 0;
    quint8 senseStop = 0;

    // The step being written.
    quint16 stepNumber = 0;
    quint16 stepTime1 = 0;       // 40 ms units
    quint16 stepTime2 = 0;

    // Memory as last read.
    quint32 memorySize = 0;
    quint32 memoryStat1 = 0;
    quint32 memoryStat2 = 0;

    quint8 sceneImage[SceneImageSize] = {};
    quint8 triggerImage[TriggerImageSize] = {};
    quint8 clockImage[ClockImageSize] = {};
    quint8 configImage[ConfigImageSize] = {};

    // A time in milliseconds as the interface counts it: 40 ms units, at most 64500.
    static quint16 TimeUnits(qint64 ms) { return quint16(qBound<qint64>(0, ms / 40, MaxTimeUnits)); }
};

// The tables of the SD-card show file, indexed by file scene number where per scene.
struct SSaShowTables
{
    enum { Scenes = 1024, Remotes = 55, Buttons = 405, Contacts = 640 };
    quint16 remotes[Remotes] = {};   // area x 11 + remote code -> file scene
    quint16 buttons[Buttons] = {};   // area x 81 + button + 1
    quint16 contacts[Contacts] = {}; // area x 128 + contact + 1
    quint8 contactBytes[32] = {};    // the interface's first 17 contact bytes
    quint16 dmxIn[Scenes] = {};      // channel << 8 | level
    quint32 offsets[Scenes] = {};    // byte offset of each scene's record
    quint8 names[Scenes][32] = {};   // first 31 UTF-8 bytes, zero-filled
    quint16 startTimes[Scenes] = {};
    quint16 endTimes[Scenes] = {};
    quint16 startDates[Scenes] = {};
    quint16 endDates[Scenes] = {};
    quint8 dayStart[Scenes] = {};
    quint8 dayStop[Scenes] = {};
    quint16 sensorStart[Scenes] = {};
    quint16 sensorStop[Scenes] = {};
    quint8 senseStart[Scenes] = {};
    quint8 senseStop[Scenes] = {};
};

#endif
