/*
 * Checks the stand-alone show that CStandAloneWnd::WriteSaFile puts on an SD card, by file size,
 * by bytes and by the tables the device manager keeps. The layout is a 60880-byte enciphered
 * header, then for scene 0 and each numbered memory scene a 32-byte record followed by its steps.
 * Tests fill a show, open the window through OpenDefault, write into a temporary folder and read
 * back the file or Tables(). SetUp replaces the folder dialog, the clock and the random source, so
 * names and slot order are repeatable.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

#include "devices/SaModel.h"
#include "frame/OBSafeSave.h"
#include "frame/OBTrigger.h"
#include "patch/OBFileDialogs.h"
#include "support/OrbenaShowKit.h"
#include "support/ReadOnlyFolder.h"
#include "support/SaFileReading.h"
#include "support/windows/SaWndKit.h"

namespace {

// Bytes before the first scene record. A file with just scene 0 and its one 64-channel step is
// 60880 + 32 + 68 = 60980 bytes long.
constexpr int Header = 60880;

// Takes `limit` bytes, then refuses every write.
class CRefusingDevice : public QIODevice
{
public:
    explicit CRefusingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }
    qint64 written = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        // A write that would cross the limit is refused whole and leaves `written` as it was: with
        // a limit of 61000 and 60980 taken, 20 more bytes pass and 21 do not.
        if (written + length > m_limit)
            return -1;
        written += length;
        return length;
    }

private:
    qint64 m_limit;
};

// The folder dialog returns `answer` as it stands at the moment of the call, so a test may change
// it until WriteSaFile() runs; `asked` records the kind and title of each dialog.
class SaSdCardTest : public SaWndTest
{
protected:
    void SetUp() override
    {
        SaWndTest::SetUp();
        bench.manager.SetSaRandom([] { return 12345u; });
        SetOBFileDialogHook([this](eOBFileDialogKind kind, QWidget*, const QString& title, const QString&,
                                   const QString&) {
            asked << QStringLiteral("%1 %2").arg(kind).arg(title);
            return answer;
        });
        answer = folder.path();
        bench.clock.SetDateTime(QDateTime(QDate(2025, 3, 10), QTime(12, 0)));
    }
    void TearDown() override
    {
        // The hook captures this, so it has to go before the fixture does.
        SetOBFileDialogHook(nullptr);
        SaWndTest::TearDown();
    }
    // The window open without interfaces on the default configuration of `channels`.
    CStandAloneWnd& OpenDefault(int channels = 64)
    {
        CStandAloneWnd& wnd = Open();
        // Set after Open(), so these values hold whatever opening did to the global configuration.
        g_defaultSaConfig.iUniverseA = 0;
        g_defaultSaConfig.nChannelsA = channels;
        g_defaultSaConfig.nIoMode = 0;
        return wnd;
    }
    QString ShowFile() const { return folder.path() + "/sdcardshow.sdq"; }
    qint64 FileSize() const { return QFileInfo(ShowFile()).size(); }
    const SSaShowTables& Tables() { return bench.manager.saShow; }

    QTemporaryDir folder;
    QString answer;
    QStringList asked;
};

} // namespace

TEST_F(SaSdCardTest, WithoutMemoryScenesTheFileIsHeaderAndSceneZero)
{
    // Not in memory: had it been written, its three steps would add 32 + 3 * 68 = 236 bytes.
    show.Add(0, "Elsewhere", 3, false);
    CStandAloneWnd& wnd = OpenDefault();
    wnd.WriteSaFile();
    EXPECT_EQ(asked, QStringList{QStringLiteral("%1 Select a SD Card drive").arg(OB_FILE_FOLDER)});
    EXPECT_EQ(FileSize(), Header + 32 + 4 + 64);
    EXPECT_TRUE(show.calls.contains("Save " + folder.path() + "/_backup_2025_03_10.xk3"));
    // The output was never paused.
    EXPECT_FALSE(bench.thread.IsPaused());
    EXPECT_FALSE(g_bLocked);
    EXPECT_TRUE(boxes.isEmpty());
}

// A step takes 4 bytes more than its channels, and 96 channels give the same step as 64. With 64
// channels scene 1 starts at 60880 + 32 + 68 = 60980, scene 2 at 60980 + 32 + 204 = 61216, and the
// file ends at 61216 + 32 + 136 = 61384.
TEST_F(SaSdCardTest, StepSizesAndOffsets)
{
    struct Case
    {
        int channels;
        int step;
    };
    show.Add(0, "One", 3);
    show.Add(0, "Two", 2);
    for (const Case& c : {Case{64, 68}, Case{512, 516}, Case{24, 28}, Case{96, 68}}) {
        CStandAloneWnd& wnd = OpenDefault(c.channels);
        wnd.WriteSaFile();
        const quint32 first = quint32(Header + 32 + c.step);
        EXPECT_EQ(Tables().offsets[0], quint32(Header)) << c.channels;
        EXPECT_EQ(Tables().offsets[1], first) << c.channels;
        EXPECT_EQ(Tables().offsets[2], first + 32 + 3 * c.step) << c.channels;
        EXPECT_EQ(FileSize(), first + 32 + 3 * c.step + 32 + 2 * c.step) << c.channels;
        // The configuration counts the channels the steps hold.
        EXPECT_EQ(bench.manager.sa.channels1, c.step - 4) << c.channels;
        dlg.reset();
    }
}

TEST_F(SaSdCardTest, TheFileReadsBackWithTheKey)
{
    show.Add(0, "Opening", 3);
    show.Add(1, "Finale", 2);
    OpenDefault().WriteSaFile();
    QFile file(ShowFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // Header and records are deciphered separately, each from its own first byte, which works only
    // if the cipher carries nothing over from the bytes before.
    const QByteArray header = DecipherSaBlocks(raw.left(Header));

    // The first 64 bytes are the inverse of the slot order: a permutation of the 64 channels.
    QByteArray order = header.left(64);
    std::sort(order.begin(), order.end());
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(quint8(order[i]), i);
    // Every offset in the file points at the record of its own scene, which counts its steps.
    const int offsets = 112;
    const int steps[] = {1, 3, 2};
    for (int scene = 0; scene < 3; ++scene) {
        // Offsets are little-endian 32-bit values from byte 112 on, so scene 2's is at 112 + 8 =
        // 120. The numbers inside a record are big-endian.
        const quint32 at = SaLe32(header, offsets + 4 * scene);
        EXPECT_EQ(at, Tables().offsets[scene]) << scene;
        ASSERT_LE(qint64(at) + 32, raw.size()) << scene;
        const QByteArray record = DecipherSaBlocks(raw.mid(int(at), 32));
        EXPECT_EQ(quint8(record[0]) << 8 | quint8(record[1]), scene) << scene;
        EXPECT_EQ(quint8(record[7]) << 8 | quint8(record[8]), steps[scene]) << scene;
        EXPECT_EQ(record.mid(20), QByteArray(12, '\0')) << "the record's padding, scene " << scene;
    }
    // Offset 0 marks an unused entry; no scene can start there because the header does.
    EXPECT_EQ(SaLe32(header, offsets + 4 * 3), 0u);
    // The names close the header, 32 bytes each.
    const QByteArray names = header.right(SSaShowTables::Scenes * 32);
    EXPECT_EQ(names.mid(32, 32), QByteArray("Opening") + QByteArray(25, '\0'));
    EXPECT_EQ(names.mid(64, 32), QByteArray("Finale") + QByteArray(26, '\0'));
}

TEST_F(SaSdCardTest, NamesAreTheirFirst31Bytes)
{
    const QString ascii(40, QLatin1Char('n'));
    // Two bytes per character, 40 in all, so the cut after 31 bytes keeps 15 characters and the
    // first byte of the sixteenth. The limit counts bytes, not characters; the 32nd byte is the
    // terminating zero.
    const QString wide = QString::fromUtf8("\xc3\xa9").repeated(20);
    show.Add(0, ascii);
    show.Add(0, wide);
    OpenDefault().WriteSaFile();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Tables().names[1]), 32), ascii.toUtf8().left(31) + '\0');
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Tables().names[2]), 32), wide.toUtf8().left(31) + '\0');
}

// Scenes are numbered in area order, skipping those not in memory: Plain 1, Bound 2, Sensor 3,
// Released 4. The remote, button and contact tables are indexed by file area and key and hold a
// scene number; the other tables checked here are indexed by scene number.
TEST_F(SaSdCardTest, TriggerTables)
{
    CFakeSaScene* plain = show.Add(1, "Plain");
    CFakeSaScene* bound = show.Add(2, "Bound");
    bound->trigger.ucRemote = 3;
    bound->trigger.nButton = 4;
    bound->trigger.nContact = 6;
    bound->trigger.ucInChannel = 2;
    bound->trigger.ucInLevel = 9;
    CFakeSaScene* sensor = show.Add(2, "Sensor");
    sensor->trigger.bStart = sensor->trigger.bRepeat = sensor->trigger.bReleaseTime = true;
    sensor->trigger.dateStart = QDate(2025, 3, 1);
    sensor->trigger.timeStop = QTime(6, 0);
    sensor->trigger.usStartLSValue = 500;
    sensor->trigger.ucDayStop = 20;
    CFakeSaScene* released = show.Add(2, "Released");
    released->trigger = sensor->trigger;
    released->trigger.usStartLSValue = 0;
    show.Add(0, "Not in memory", 1, false);
    OpenDefault().WriteSaFile();
    (void)plain;
    const SSaShowTables& t = Tables();
    // Area 0 has no memory scene: area 1 is file area 0, area 2 file area 1.
    EXPECT_EQ(bench.manager.sa.areaFileFirst[0], 1);
    EXPECT_EQ(bench.manager.sa.areaFileFirst[1], 2);
    EXPECT_EQ(bench.manager.sa.areaFileLast[1], 4);
    EXPECT_EQ(t.remotes[11 + 3], 2);
    // Buttons and contacts count from 0 in the trigger and from 1 in the tables: button 4 is entry
    // 5 of the area's 81, contact 6 is entry 7 of its 128.
    EXPECT_EQ(t.buttons[81 + 5], 2);
    EXPECT_EQ(t.contacts[128 + 7], 2);
    // Channel in the high byte, level in the low: 2 * 256 + 9 = 521.
    EXPECT_EQ(t.dmxIn[2], 2 * 256 + 9);
    // Scene 1 has its name and offset, and nothing else.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(t.names[1])), "Plain");
    EXPECT_NE(t.offsets[1], 0u);
    EXPECT_EQ(t.dmxIn[1], 0);
    EXPECT_EQ(t.startDates[1], 0);
    EXPECT_EQ(std::count(std::begin(t.remotes), std::end(t.remotes), 1), 0);
    EXPECT_EQ(t.sensorStart[3], 500);
    EXPECT_EQ(t.dayStop[3], 20);
    // A non-zero usStartLSValue suppresses the end time: Sensor has a stop time of 6:00 and still
    // gets 0. Released has the same trigger with that value at 0, and its 6:00 is stored.
    EXPECT_EQ(t.endTimes[3], 0);
    quint16 sixOClock = 0;
    CDeviceManager::SetSaTime(sixOClock, QTime(6, 0));
    EXPECT_EQ(t.endTimes[4], sixOClock);
    EXPECT_EQ(t.sensorStart[4], 0);
}

// Scene 0 takes one of the 1024 entries, which leaves 1023 for memory scenes; the other 77 of the
// 1100 are dropped. With one step each, the last record starts at 60880 + 1023 * 100 = 163180.
TEST_F(SaSdCardTest, AtMost1023Scenes)
{
    for (int i = 0; i < 1100; ++i)
        show.Add(0, QStringLiteral("S%1").arg(i), 1);
    OpenDefault().WriteSaFile();
    EXPECT_NE(Tables().offsets[1023], 0u);
    EXPECT_EQ(bench.manager.sa.fileSceneNumber, 1023);
    EXPECT_EQ(bench.manager.sa.nbScenes, 1024);
    EXPECT_EQ(FileSize(), qint64(Tables().offsets[1023]) + 32 + 68);
}

TEST_F(SaSdCardTest, AFailedWriteKeepsThePreviousFile)
{
    // 200 steps make a file of 74612 bytes, over the 70000 allowed below, though the header alone
    // would fit.
    show.Add(0, "A", 200);
    ASSERT_TRUE(OBSaveFileSafely(ShowFile(), QByteArray("previous")));
    CStandAloneWnd& wnd = OpenDefault();

    // A full card: writes past a size limit fail.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; when it is ignored, the write past the limit fails with
    // an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again.
    small.rlim_cur = 70000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    wnd.WriteSaFile();
    // Undone before the next ASSERT, which returns from the test on failure and would leave later
    // tests under the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("sdcardshow.sdq")) << boxes[0].toStdString();
    QFile file(ShowFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "previous");
    EXPECT_FALSE(g_bLocked);

    // The blocks on a device that refuses after some bytes: the content says it failed.
    CRefusingDevice refusing(61000);
    // 61000 is past the header's 60880 bytes but short of the whole content, so getting the header
    // out is not enough for a true result.
    EXPECT_FALSE(wnd.WriteSaFileContent(refusing, g_defaultSaConfig, 8, 0, 64, -1, 0));
    CRefusingDevice roomy(1 << 24);
    EXPECT_TRUE(wnd.WriteSaFileContent(roomy, g_defaultSaConfig, 8, 0, 64, -1, 0));
}

TEST_F(SaSdCardTest, StreamingSafeSaveLeavesNoCopyWhenAbandoned)
{
    ASSERT_TRUE(OBSaveFileSafely(ShowFile(), QByteArray("previous")));
    QString error;
    // The callback's false abandons the save although its own write went through, so the old file
    // must stay.
    const bool saved = OBSaveFileSafely(
        ShowFile(),
        [](QIODevice& file) {
            file.write("half of it");
            return false;
        },
        false, &error);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains("sdcardshow.sdq"));
    // Hidden files are listed too, so a temporary copy left under a dotted name would be found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sdcardshow.sdq"});
    QFile file(ShowFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "previous");
    EXPECT_TRUE(OBSaveFileSafely(ShowFile(), [](QIODevice& f) { return f.write("new") == 3; }));
}

TEST_F(SaSdCardTest, AnUnwritableFolderIsReported)
{
    show.Add(0, "A");
    CReadOnlyFolder locked(folder.path());
    // Folder permissions do not bind some users, such as root; there the write would succeed and
    // the test would prove nothing.
    if (!locked.Locked())
        GTEST_SKIP() << "no way to lock a folder here";
    // Makes the backup fail as well. The two boxes show that a failed backup does not stop the
    // attempt at the show file.
    show.saveOk = false;
    OpenDefault().WriteSaFile();
    EXPECT_FALSE(QFile::exists(ShowFile()));
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], "Warning|Cannot save...");
    EXPECT_TRUE(boxes[1].contains("sdcardshow.sdq"));
}

TEST_F(SaSdCardTest, CancelWritesNothing)
{
    show.Add(0, "A");
    // An empty path stands for a cancelled dialog; the backup must be left out too, not just the
    // show file.
    answer.clear();
    OpenDefault().WriteSaFile();
    EXPECT_FALSE(QFile::exists(ShowFile()));
    EXPECT_TRUE(show.calls.filter("Save").isEmpty());
}

TEST_F(SaSdCardTest, OrbenaBackupAndEveryStep)
{
    orbena::COrbenaTestShow orbenaShow;
    orbena::CScene* scene = orbenaShow.show.AddScene(0, 0, QStringLiteral("Long"));
    // 300 does not fit in one byte: a count cut to 8 bits would give 44 steps, not the 60880 + 100
    // + 32 + 20400 = 81412 bytes expected.
    for (int i = 0; i < 300; ++i)
        orbena::AddTestStep(scene, 0, 100);
    scene->SetSaMemory(true);
    pSaShow = &orbenaShow.show;
    OpenDefault().WriteSaFile();
    EXPECT_TRUE(QFile::exists(folder.path() + "/_backup_2025_03_10.xk2"));
    EXPECT_EQ(FileSize(), Header + 32 + 68 + 32 + 300 * 68);
    // orbenaShow dies with the test, so the window and the scene lists go first, and then the
    // global points back at the fixture's show.
    dlg.reset();
    ResetSaSceneLists();
    pSaShow = &show;
}

// Orbena's zones are its areas: area C's scene is zone 2's even with no memory scene in B;
// the project's backup goes beside the file.
TEST_F(SaSdCardTest, OrbenaZonesAreItsAreas)
{
    orbena::COrbenaTestShow orbenaShow;
    orbena::CShow& o = orbenaShow.show;
    while (o.areas.size() < 3)
        o.CreateArea();
    o.saAreasOn = true;
    o.nbSaAreas = 5;
    for (int area : {0, 2}) {
        orbena::CScene* scene = o.AddScene(area, 0, QStringLiteral("S%1").arg(area));
        orbena::AddTestStep(scene, 0, 100);
        scene->SetSaMemory(true);
    }
    pSaShow = &o;
    // Only the last suffix is dropped, so the dot inside Tour.final survives. The backup goes to
    // the chosen folder, not to /shows.
    host.currentFile = QStringLiteral("/shows/Tour.final.xk2");
    OpenDefault().WriteSaFile();
    // The backup is named after the project and the day.
    EXPECT_TRUE(QFile::exists(folder.path() + "/Tour.final_backup_2025_03_10.xk2"));
    const SSaWorkArea& sa = bench.manager.sa;
    // 0 marks a zone without scenes. The empty zone keeps its place here, while in TriggerTables
    // the next area moves up into it.
    EXPECT_EQ(QList<int>({sa.areaFileFirst[0], sa.areaFileFirst[1], sa.areaFileFirst[2]}), QList<int>({1, 0, 2}));
    EXPECT_EQ(QList<int>({sa.areaFileLast[0], sa.areaFileLast[1], sa.areaFileLast[2]}), QList<int>({1, 0, 2}));
    dlg.reset();
    ResetSaSceneLists();
    pSaShow = &show;
}

// Writes the same show with a constant and with a varying random source and compares the files
// without deciphering them. The header past byte 64 must match although the 64 bytes before it
// differ, so the cipher may not chain one into the other.
TEST_F(SaSdCardTest, OnlyTheSlotOrderDependsOnTheRandomSource)
{
    CFakeSaScene* scene = show.Add(0, "A", 2);
    scene->steps = 2;
    auto fileWith = [this](std::function<quint32()> random) {
        bench.manager.SetSaRandom(std::move(random));
        OpenDefault().WriteSaFile();
        dlg.reset();
        QFile file(ShowFile());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    const QByteArray a = fileWith([] { return 12345u; });
    quint32 state = 1;
    const QByteArray b = fileWith([&state] {
        state = state * 1103515245u + 12345u;
        return state >> 1;
    });
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.size(), Header + 32 + 68 + 32 + 2 * 68);
    EXPECT_NE(a.left(64), b.left(64));
    EXPECT_EQ(a.mid(64, Header - 64), b.mid(64, Header - 64));
    // Start of scene 1's steps, 60880 + 100 + 32 = 61012; its record is the 32 bytes before.
    const int steps = Header + 32 + 68 + 32;
    EXPECT_EQ(a.mid(Header, 32), b.mid(Header, 32));
    EXPECT_EQ(a.mid(steps - 32, 32), b.mid(steps - 32, 32));
    for (int k = 0; k < 2; ++k) {
        QByteArray sa = a.mid(steps + 68 * k, 68);
        QByteArray sb = b.mid(steps + 68 * k, 68);
        EXPECT_EQ(sa.left(4), sb.left(4)) << k;
        // The slot order moves channel values about within a step, so the bytes are compared
        // sorted; the 4 leading bytes had to match in place.
        std::sort(sa.begin(), sa.end());
        std::sort(sb.begin(), sb.end());
        EXPECT_EQ(sa, sb) << k;
    }
}
