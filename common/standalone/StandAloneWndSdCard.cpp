// "Save on SD Card": the whole stand-alone show as one enciphered file that an SD-card
// interface plays, written beside a backup of the project.

#include "standalone/StandAloneWnd.h"
#include "frame/SATrigger.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QStorageInfo>

#include <algorithm>
#include <cstring>

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "devices/SaStaging.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "frame/OBSafeSave.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "patch/OBFileDialogs.h"
#include "standalone/SaDateCheck.h"
#include "widgets/OBMessageBox.h"

namespace {

// Scenes in the file are numbered 1 to 1023, because number 0 is taken by the blank scene.
constexpr int MaxFileScenes = 1023;
// Applied both when offsets are computed and when steps are written; the two must agree or later
// scenes would not lie where the table says.
constexpr int MaxFileSteps = 4096;
constexpr int FileSlots = 64;
constexpr int DefaultFormat = 8;
constexpr int NameBytes = 31;
const char* const kShowFile = "sdcardshow.sdq";

// False without a show, for a negative setting and for a universe number the show does not have.
bool IsShowUniverse(int universe) { return pSaShow && universe >= 0 && universe < pSaShow->GetSaNbUniverses(); }

// Above one slot a channel, each slot holds whole 64ths of the universe: the file, its
// offsets and its configuration all count that many.
int FileChannels(int channels)
{
    // 200 channels become 192 (3 whole 64ths), 700 are first limited to 512, and 50 stay 50.
    channels = std::clamp(channels, 0, 512);
    return channels > FileSlots ? FileSlots * (channels / FileSlots) : channels;
}

// The first writable volume other than the system's root (a card reader), else home.
QString SdCardStartFolder()
{
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly() && volume.rootPath() != QLatin1String("/"))
            return volume.rootPath();
    return QDir::homePath();
}

// Passes writes on and remembers the first that failed, whatever the target device: the
// file writers themselves report nothing.
class CCheckedDevice : public QIODevice
{
public:
    // Opened here because QIODevice refuses writes on a closed device. The target is only
    // referenced, so it must be open already and outlive this object.
    explicit CCheckedDevice(QIODevice& target) : m_target(target) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool Failed() const { return m_failed; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        // After one failure nothing more reaches the target, so later data cannot land at a wrong
        // offset.
        if (m_failed)
            return -1;
        const qint64 written = m_target.write(data, length);
        // A short write counts as a failure too, since the rest of the data would be missing.
        if (written != length) {
            m_failed = true;
            return -1;
        }
        return written;
    }

private:
    QIODevice& m_target;
    bool m_failed = false;
};

} // namespace

// Works in stages: choose the folder, save the backup, settle universes and channel counts, stage
// the tables, then write the file. The configuration is a local copy, so the clipping done here
// does not alter the interface's own record.
void CStandAloneWnd::WriteSaFile()
{
    if (g_bLocked || !pDeviceManager || !pSaShow)
        return;
    const QString folder = GetExistingDirectory(this, tr("Select a SD Card drive"), SdCardStartFolder());
    if (folder.isEmpty())
        return;

    // The backup first, so that the card holds the project its show came from.
    QString project;
    MainWndHost().GetCurrentFile(project);
    const QString pattern = IsOrbena() ? QStringLiteral("/%1_backup_%2.xk2")
                                                             : QStringLiteral("/%1_backup_%2.xk3");
    // The base name runs up to the last dot, so "club.v2.xk3" gives "club.v2" followed by the
    // backup suffix and the day. A second save on the same day uses the same name.
    const QString backup = folder + pattern.arg(QFileInfo(project).completeBaseName(),
                                                OBClock().CurrentDateTime().date().toString(QStringLiteral("yyyy_MM_dd")));
    ShowWriteMessage(tr("Saving project '%1'...").arg(QFileInfo(backup).fileName()));
    QString message;
    // A failed backup only gives a warning; the show file is still written.
    if (!pSaShow->Save(backup, message)) {
        pDeviceManager->Host().RestoreSplashScreen();
        OBWarning(this, GetOBWord(71), message);
    }

    const COBDevice* device = g_pCurDevice;
    // The current interface supplies configuration and format only if it is a stand-alone one with
    // an SD card. Otherwise the default configuration and DefaultFormat are used.
    if (device && !(CDeviceManager::IsSaDevice(device) && device->bSdCard))
        device = nullptr;
    CSaConfig config = device ? device->saConfig : g_defaultSaConfig;
    const int version = device ? device->nSaVersion : DefaultFormat;
    const int universe1 = IsShowUniverse(config.iUniverseA) ? config.iUniverseA : -1;
    const int channels1 = universe1 < 0 ? 0 : FileChannels(config.nChannelsA);
    // The second universe needs I/O mode 1, a universe the show has and at least one channel. The
    // interface's own abilities are asked only when there is one.
    const bool second = config.nIoMode == 1 && IsShowUniverse(config.iUniverseB) && config.nChannelsB > 0
                        && (!device || (device->bTwoUniverses && !device->bDuplicateOutput));
    const int universe2 = second ? config.iUniverseB : -1;
    const int channels2 = second ? FileChannels(config.nChannelsB) : 0;
    // Also catches a first universe missing from the show, which has 0 channels by now. It leaves
    // before StartWriting(), so there is no writing state to undo.
    if (channels1 < 1) {
        ShowWriteFailure(tr("No output channels on DMX Universe #1 !!!"));
        pDeviceManager->Host().RestoreSplashScreen();
        return;
    }
    // The tables of universe 2 come from its setting even when its steps are left out.
    const int tables2 = IsShowUniverse(config.iUniverseB) ? config.iUniverseB : -1;
    // The staged configuration must carry the same rounded counts as the offsets and the steps, or
    // the file would contradict itself.
    config.nChannelsA = channels1;
    config.nChannelsB = channels2;
    if (!second)
        config.iUniverseB = -1;

    StartWriting(tr("Writing Header..."), false);
    CDeviceManager& m = *pDeviceManager;
    // Comes before all the staging below, which fills only the entries the show uses.
    m.InitSaShowData();
    if (pIniFile) {
        GetSaColors(m.sa, pIniFile->m_saColors);
        GetSaModes(m.sa, pIniFile->m_ucSaModes);
    }
    GetSaAreas(m.sa);
    UpdateSaConfig(m.sa, config, true, 512, MaxFileScenes + 1, m_slaveCounter);
    std::memcpy(m.saShow.contactBytes, config.ucContacts, 17);
    StageSaFileTables(channels1, channels2);
    UpdateSa16Bit(m.sa, true, universe1, 0);
    UpdateSa16Bit(m.sa, true, tables2, 1);
    UpdateSaChannels(m.sa, universe1, 0, true);
    UpdateSaChannels(m.sa, tables2, 1, true);

    QString error;
    const QString path = QDir(folder).filePath(QLatin1String(kShowFile));
    const bool written = OBSaveFileSafely(
        path,
        [&](QIODevice& target) {
            return WriteSaFileContent(target, config, version, universe1, channels1, universe2, channels2);
        },
        false, &error);
    // The window is switched on again before any error box opens.
    StopWriting(false);
    if (!written)
        OBWarning(this, GetOBWord(71), error);
}

// Walks the scenes exactly as WriteSaFileContent() does later: the same order, the same rule for
// empty areas, the same step cap and the same scene limit. A change to one walk must be made in
// the other, or the offsets and area numbers no longer match the data.
void CStandAloneWnd::StageSaFileTables(int channels1, int channels2)
{
    CDeviceManager& m = *pDeviceManager;
    SSaShowTables& t = m.saShow;
    // Entry 0 is the blank scene, directly after the header.
    t.offsets[0] = quint32(CDeviceManager::GetStandAloneHeaderOffset(DefaultFormat));
    // The first real scene starts one single-step scene further on, past the blank one.
    quint32 offset = t.offsets[0] + quint32(CDeviceManager::GetStandAloneSceneOffset(1, channels1, channels2));
    int number = 1;
    int areaNumber = 0;
    for (const QList<ISaScene*>& area : g_pMemSceneArray) {
        if (area.isEmpty()) {
            // An empty area uses up a number only when empty areas keep their zones. If the first
            // area is empty and the second is not, the second gets number 1 in that case and 0
            // otherwise.
            areaNumber += SaEmptyAreasKeepZones() ? 1 : 0;
            continue;
        }
        for (ISaScene* scene : area) {
            // Scenes past the limit are left out, and the tables stay as filled so far.
            if (number > MaxFileScenes)
                return;
            const int steps = std::min(scene->InitSaSteps(), MaxFileSteps);
            t.offsets[number] = offset;
            // A negative step count is sized as zero steps, so the running offset never goes wrong
            // through a negative size.
            offset += quint32(CDeviceManager::GetStandAloneSceneOffset(std::max(steps, 0), channels1, channels2));
            // The first 31 bytes, even inside a character: the interface shows bytes.
            const QByteArray name = scene->GetName().toUtf8().left(NameBytes);
            // Copies at most 31 bytes and no terminator; the rest of the entry stays as
            // InitSaShowData() left it.
            std::memcpy(t.names[number], name.constData(), size_t(name.size()));
            // The first number is set once for each area, while the last is overwritten by each
            // scene: scenes 4, 5 and 6 give first 4 and last 6. Areas beyond the table share its
            // final entry.
            if (scene == area.first())
                m.sa.areaFileFirst[std::min(areaNumber, int(SSaWorkArea::Areas) - 1)] = quint16(number);
            m.sa.areaFileLast[std::min(areaNumber, int(SSaWorkArea::Areas) - 1)] = quint16(number);

            const CSATrigger& trig = scene->GetSaTrigger();
            const int a = std::min(areaNumber, int(SSaWorkArea::Areas) - 1);
            // Each area has a row of 11 entries indexed by the remote key itself, so key 3 in area
            // 1 goes to entry 14. If two scenes of an area share a key, the later one takes the
            // entry.
            if (trig.ucRemote >= 1 && trig.ucRemote <= 10)
                t.remotes[a * 11 + trig.ucRemote] = quint16(number);
            // Rows of 81, with buttons shifted by one: button 0 of area 1 goes to entry 82.
            if (trig.nButton >= 0 && trig.nButton < 80)
                t.buttons[a * 81 + trig.nButton + 1] = quint16(number);
            // Rows of 128, shifted likewise: contact 126 of area 0 fills entry 127, the last of
            // its row.
            if (trig.nContact >= 0 && trig.nContact < 127)
                t.contacts[a * 128 + trig.nContact + 1] = quint16(number);
            if (trig.ucInChannel > 0)
                CDeviceManager::SetSaDmxIn(t.dmxIn[number], trig.ucInChannel, trig.ucInLevel);
            // A scene whose time trigger is not held leaves its date, time, day and sensor entries
            // untouched.
            if (SaTimeTriggerHeld(trig)) {
                CDeviceManager::SetSaTime(t.startTimes[number], trig.timeStart);
                CDeviceManager::SetSaDate(t.startDates[number], trig.dateStart);
                if (trig.bStop)
                    CDeviceManager::SetSaDate(t.endDates[number], trig.dateStop);
                // For a repeating trigger, light sensor values take precedence: the end time is
                // stored only when both are zero and a release time is set.
                if (trig.bRepeat) {
                    t.dayStart[number] = trig.ucDayStart;
                    t.dayStop[number] = trig.ucDayStop;
                    if (trig.usStartLSValue || trig.usStopLSValue) {
                        t.sensorStart[number] = trig.usStartLSValue;
                        t.sensorStop[number] = trig.usStopLSValue;
                        t.senseStart[number] = trig.ucStartLSSens;
                        t.senseStop[number] = trig.ucStopLSSens;
                    } else if (trig.bReleaseTime) {
                        CDeviceManager::SetSaTime(t.endTimes[number], trig.timeStop);
                    }
                } else if (trig.bStop) {
                    // Without repetition, the stop time belongs to the stop date stored above.
                    CDeviceManager::SetSaTime(t.endTimes[number], trig.timeStop);
                }
            }
            // Numbering runs on across areas and does not restart, since it indexes the whole
            // file.
            ++number;
        }
        ++areaNumber;
    }
}

// The second pass, which needs the tables to be staged already because the header goes out first.
// Writes go through the checking device, whose failure flag decides the result.
bool CStandAloneWnd::WriteSaFileContent(QIODevice& target, const CSaConfig& config, int version, int universe1,
                                        int channels1, int universe2, int channels2)
{
    CCheckedDevice file(target);
    CDeviceManager& m = *pDeviceManager;
    // Scene 0 is one step of nothing.
    std::vector<unsigned char> blank(2 * 512, 0);
    // One buffer split into two halves of 512 bytes, one for each universe.
    unsigned char* blankUniverses[2] = {blank.data(), blank.data() + 512};
    m.WriteStandAloneHeader(file, version, channels1, channels2, blankUniverses);
    int number = 1;
    int areaNumber = 0;
    for (const QList<ISaScene*>& area : g_pMemSceneArray) {
        if (area.isEmpty()) {
            areaNumber += SaEmptyAreasKeepZones() ? 1 : 0;
            continue;
        }
        for (ISaScene* scene : area) {
            // Reaching the scene limit is a normal end and returns true; an earlier failed write
            // returns false and saves preparing the remaining scenes.
            if (number > MaxFileScenes || file.Failed())
                return !file.Failed();
            WriteSaScene(file, &config, scene, areaNumber, number, universe1, channels1, universe2, channels2,
                         tr("Writing Scene '%1'").arg(scene->GetName()));
            ++number;
        }
        ++areaNumber;
    }
    return !file.Failed();
}

void CStandAloneWnd::WriteSaScene(QIODevice& file, const CSaConfig*, ISaScene* scene, int area, int sceneNumber,
                                  int universe1, int channels1, int universe2, int channels2, const QString& message)
{
    CDeviceManager& m = *pDeviceManager;
    SSaWorkArea& sa = m.sa;
    // Clears what the previous scene staged. Without it, a scene lacking a button or contact could
    // inherit the last one, because SetSaTriggers() leaves such fields alone.
    m.InitSceneData();
    // The same count and cap as in StageSaFileTables(), so the scene takes up the space its offset
    // allowed for.
    const int steps = std::min(scene->InitSaSteps(), MaxFileSteps);
    sa.fileSceneNumber = quint16(sceneNumber);
    // The file has one format: every card reader knows the pause.
    StageSaScene(scene, area, steps, true, nullptr);
    // The scene record goes first and its steps follow in order.
    m.WriteStandAloneScene(file);

    unsigned char** buffers = m_stepBufferPointers.data();
    for (int k = 0; k < steps; ++k) {
        ShowWriteMessage(message + QLatin1Char('\n') + tr("- Step #%1").arg(k + 1));
        bool first = false;
        bool second = false;
        PrepareSaStep(scene, k, universe1, universe2, first, second);
        // -1 marks a universe the buffers do not hold for this step. Its channel count is passed
        // all the same, as the offsets were computed with both counts for every step.
        m.WriteStandAloneStep(file, first ? universe1 : -1, channels1, second ? universe2 : -1, channels2,
                              m_stepBuffers.empty() ? nullptr : buffers);
    }
}
