/*
 * Checks how triggers are saved and loaded, both in a file of their own and through a project that
 * names such a file. Preset triggers sit in slots addressed by bank, list and index; channel
 * triggers are records with an address and a universe. Tests set them up in the show of an
 * STriggersEnv, save them or write XML by hand into its temporary folder, and open the result. An
 * opened file replaces the channel triggers but only fills the preset slots it names, while a file
 * that cannot be taken changes neither.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/DomText.h"
#include "support/FakeShowLinks.h"
#include "frame/OBKeyMap.h"
#include "support/ShowKit.h"
#include "support/TestUtil.h"
#include "fixtures/TriggersFile.h"
#include "frame/ChannelTrigger.h"

namespace {

// Notes whether the show was marked busy while the faders window rebuilt.
class CBusyProbeChannelsWnd : public CFakeDmxChannelsWnd
{
public:
    explicit CBusyProbeChannelsWnd(CShowCallLog& log, const CShow& show) : CFakeDmxChannelsWnd(log), m_show(show) {}
    void UpdateShow() override
    {
        // The base class still gets the call, so the log stays complete. A further update would
        // overwrite the flag, which therefore tells about the last one.
        CFakeDmxChannelsWnd::UpdateShow();
        busyDuringUpdate = m_show.busy;
    }
    bool busyDuringUpdate = false;

private:
    // Not owned; the show has to outlive this window.
    const CShow& m_show;
};

// Pairs a show with a temporary folder that is deleted along with it, so tests do not meet each
// other's files.
struct STriggersEnv
{
    STriggersEnv() { InitKeyMap(); }
    CShow& show() { return test.show; }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // A triggers file holding `sections`.
    QString WriteFile(const QByteArray& sections, const QString& name = QStringLiteral("t.xkt"))
    {
        const QString path = Path(name);
        EXPECT_TRUE(WriteTextFile(path, "<OBFile Version=\"\">" + sections + "</OBFile>"));
        return path;
    }
    // Passes on the result of OpenTriggers and checks its contract on the way: a message is set
    // exactly when it fails.
    bool Open(const QString& path)
    {
        QString message;
        const bool ok = show().OpenTriggers(path, message);
        EXPECT_EQ(ok, message.isEmpty()) << message.toStdString();
        return ok;
    }

    QTemporaryDir dir;
    CTestShow test;
};

COBTrigger KeyTrigger(const QString& key)
{
    // All other values keep their defaults, which is why OBSliderValue=255 turns up in the written
    // text.
    COBTrigger trigger;
    trigger.strShortCut = key;
    return trigger;
}

// Preset-trigger slot `index` of list `type` in bank `bank`, allocated.
COBTrigger& PresetSlot(CShow& show, int bank, int type, int index)
{
    // Allocating index 3 also creates the slots 0 to 2 without a trigger. The returned reference
    // leads into the list, so use it before the same list is allocated further.
    show.AllocatePresetTrigger(type, index, bank != 0);
    return show.presetTriggers[bank][type][index];
}

} // namespace

TEST(ShowTriggersFile, OnlyTriggersWithAnInputAreWritten)
{
    STriggersEnv env;
    CShow& show = env.show();
    // Written as PrType=1, PrChan=7, PrInd=3, so PrType is the bank and PrChan the list. The slots
    // below index 3 have no trigger and must not appear.
    PresetSlot(show, 1, 7, 3) = KeyTrigger("F5");
    PresetSlot(show, 0, 2, 0).midiOutTrigger.eType = MIDI_CMD_NOTE;  // output only
    PresetSlot(show, 0, 0, 0) = KeyTrigger("F6");                     // list 0: no channel type

    CTriggersFile doc;
    doc.Init();
    EXPECT_TRUE(show.WritePresetsTriggers(doc));
    // False means there was nothing to write. No empty ChannelsTriggers element may be left behind
    // either, as the text below shows.
    EXPECT_FALSE(show.WriteChannelsTriggers(doc));
    EXPECT_EQ(DomText(doc.GetRoot()).toStdString(),
              "OBFile{Version=}(PresetsTriggers(PrTrig{OBShortCut=F5 OBSliderValue=255 PrChan=7 PrInd=3 PrType=1}))");

    // Address first, then universe: this becomes ChAddr=511 and ChUniv=1.
    show.AddChannelTrigger(511, 1)->trigger = KeyTrigger("A");
    EXPECT_TRUE(show.WriteChannelsTriggers(doc));
    EXPECT_EQ(DomText(doc.GetRoot().lastChildElement()).toStdString(),
              "ChannelsTriggers(ChTrig{ChAddr=511 ChUniv=1 OBShortCut=A OBSliderValue=255})");
}

TEST(ShowTriggersFile, SaveAndOpenRoundTrip)
{
    STriggersEnv env;
    CShow& source = env.show();
    PresetSlot(source, 1, 7, 3) = KeyTrigger("F5");
    CMidiTrigger& midi = PresetSlot(source, 0, 9, 0).midiTrigger;
    midi.eType = MIDI_CMD_CONTROL;
    midi.ucValue = 12;
    CChannelTrigger* record = source.AddChannelTrigger(40, 2);
    record->trigger.dmxTrigger.nMode = 1;
    record->trigger.dmxTrigger.nDmxChannel = 100;
    QString message;
    ASSERT_TRUE(source.SaveTriggers(env.Path("rig.xkt"), message)) << message.toStdString();

    CTestShow other;
    CShow& show = other.show;
    CFakeShowLinks fake(show);
    CBusyProbeChannelsWnd faders(fake.log, show);
    show.links.dmxChannelsWnd = &faders;
    show.AddChannelTrigger(1, 0);   // replaced by the file's
    ASSERT_TRUE(show.OpenTriggers(env.Path("rig.xkt"), message)) << message.toStdString();

    // The file held only index 3; loading creates the slots before it as well, and they stay
    // without a trigger.
    ASSERT_EQ(show.presetTriggers[1][7].size(), 4);
    EXPECT_EQ(show.presetTriggers[1][7][3].strShortCut, "F5");
    EXPECT_FALSE(show.presetTriggers[1][7][0].HasTrigger());
    ASSERT_EQ(show.presetTriggers[0][9].size(), 1);
    EXPECT_EQ(show.presetTriggers[0][9][0].midiTrigger.ucValue, 12);
    // This flag and channelDmxTriggers below have to follow from the triggers just loaded, as this
    // show had no MIDI or DMX trigger before.
    EXPECT_TRUE(show.presetMidiTriggers);

    ASSERT_EQ(show.channelTriggers.size(), 1);
    EXPECT_EQ(show.channelTriggers[0]->address, 40);
    EXPECT_EQ(show.channelTriggers[0]->universe, 2);
    EXPECT_EQ(show.channelTriggers[0]->trigger.dmxTrigger.nDmxChannel, 100);
    EXPECT_TRUE(show.channelDmxTriggers);

    EXPECT_EQ(fake.log.Count("SelPresetsWnd.UpdateTriggers"), 1);
    // The show has to be busy while the window rebuilds and released again once the file is
    // loaded.
    EXPECT_TRUE(faders.busyDuringUpdate);
    EXPECT_FALSE(show.busy);
    // faders is destroyed before fake and other, so the show must not go on pointing at it.
    show.links.dmxChannelsWnd = nullptr;
}

TEST(ShowTriggersFile, PresetEntriesAreCheckedBeforeUse)
{
    struct Case {
        const char* entry;
        int type;       // the slot expected filled, -1 for none
        int index;
    };
    // The limits are tried from both sides: index 511 and list 39 are taken, while index 512, list
    // 99 and -1 are refused. An index of 1000000000 has to be refused before allocation, since
    // lower slots are created too. An entry without PrType or PrChan is refused, but a missing
    // PrInd counts as 0.
    const Case cases[] = {
        {"<PrTrig PrType=\"0\" PrChan=\"5\" OBShortCut=\"K\"/>", 5, 0},                 // older form: no index
        {"<PrTrig PrType=\"0\" PrChan=\"0\" PrInd=\"1\" OBShortCut=\"K\"/>", 0, 1},
        {"<PrTrig PrType=\"0\" PrChan=\"39\" PrInd=\"511\" OBShortCut=\"K\"/>", 39, 511},
        {"<PrTrig PrChan=\"5\" PrInd=\"0\" OBShortCut=\"K\"/>", -1, 0},
        {"<PrTrig PrType=\"0\" PrInd=\"0\" OBShortCut=\"K\"/>", -1, 0},
        {"<PrTrig PrType=\"0\" PrChan=\"99\" PrInd=\"0\" OBShortCut=\"K\"/>", -1, 0},
        {"<PrTrig PrType=\"0\" PrChan=\"-1\" PrInd=\"0\" OBShortCut=\"K\"/>", -1, 0},
        {"<PrTrig PrType=\"0\" PrChan=\"5\" PrInd=\"1000000000\" OBShortCut=\"K\"/>", -1, 0},
        {"<PrTrig PrType=\"0\" PrChan=\"5\" PrInd=\"512\" OBShortCut=\"K\"/>", -1, 0},
        {"<PrTrig PrType=\"0\" PrChan=\"5\" PrInd=\"-1\" OBShortCut=\"K\"/>", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        STriggersEnv env;
        // A refused entry does not fail the file, so opening succeeds in every case.
        ASSERT_TRUE(env.Open(env.WriteFile(QByteArray("<PresetsTriggers>") + c.entry + "</PresetsTriggers>")));
        int filled = 0;
        // Adding up all lists of the bank also catches an entry that lands in the wrong one.
        for (int type = 0; type < OB_CHANNEL_TYPE_SLOTS; ++type)
            filled += env.show().presetTriggers[0][type].size();
        if (c.type < 0) {
            EXPECT_EQ(filled, 0);
            continue;
        }
        // The slots up to the index exist as well, so index 511 gives 512 of them.
        EXPECT_EQ(filled, c.index + 1);
        ASSERT_EQ(env.show().presetTriggers[0][c.type].size(), c.index + 1);
        EXPECT_EQ(env.show().presetTriggers[0][c.type][c.index].strShortCut, "K");
    }
}

TEST(ShowTriggersFile, AFileThatCannotBeTakenKeepsEveryTrigger)
{
    STriggersEnv env;
    CShow& show = env.show();
    CChannelTrigger* record = show.AddChannelTrigger(3, 0);
    record->trigger = KeyTrigger("A");
    PresetSlot(show, 0, 4, 0) = KeyTrigger("B");

    // Neither element is closed, so this does not parse.
    WriteTextFile(env.Path("damaged.xkt"), "<OBFile Version=\"\"><ChannelsTriggers>");
    const QString paths[] = {
        env.Path("missing.xkt"),
        env.Path("damaged.xkt"),
        env.WriteFile("<OBParams/>", "project.xkt"),   // a document, but no triggers in it
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        QString message;
        EXPECT_FALSE(show.OpenTriggers(path, message));
        EXPECT_FALSE(message.isEmpty());
        // Comparing the pointer shows that the record was kept, not removed and rebuilt with the
        // same contents.
        ASSERT_EQ(show.channelTriggers, QList<CChannelTrigger*>{record});
        EXPECT_EQ(record->trigger.strShortCut, "A");
        EXPECT_EQ(show.presetTriggers[0][4][0].strShortCut, "B");
    }

    // A triggers file without channel triggers empties them; its preset triggers fill their
    // slots and leave the others.
    ASSERT_TRUE(env.Open(env.WriteFile("<PresetsTriggers><PrTrig PrType=\"1\" PrChan=\"4\" PrInd=\"0\" "
                                       "OBShortCut=\"C\"/></PresetsTriggers>")));
    // The list no longer holds record, so the pointer is not used from here on.
    EXPECT_TRUE(show.channelTriggers.isEmpty());
    EXPECT_EQ(show.presetTriggers[0][4][0].strShortCut, "B");
    // Same list and index as "B", but in the other bank, so the two do not replace each other.
    EXPECT_EQ(show.presetTriggers[1][4][0].strShortCut, "C");
}

TEST(ShowTriggersFile, ChannelEntriesNeedBothKeys)
{
    STriggersEnv env;
    // The first entry lacks the address and the second the universe; the third has both.
    ASSERT_TRUE(env.Open(env.WriteFile("<PresetsTriggers/><ChannelsTriggers><ChTrig ChUniv=\"1\" OBShortCut=\"A\"/>"
                                       "<ChTrig ChAddr=\"2\"/><ChTrig ChUniv=\"0\" ChAddr=\"7\" OBShortCut=\"B\"/>"
                                       "</ChannelsTriggers>")));
    ASSERT_EQ(env.show().channelTriggers.size(), 1);
    EXPECT_EQ(env.show().channelTriggers[0]->address, 7);
    EXPECT_EQ(env.show().channelTriggers[0]->trigger.strShortCut, "B");
}

TEST(ShowTriggersFile, AFailedSaveIsReported)
{
    STriggersEnv env;
    QString message;
    // The folders do not exist, and saving does not create them.
    EXPECT_FALSE(env.show().SaveTriggers(env.Path("no/such/folder/t.xkt"), message));
    EXPECT_FALSE(message.isEmpty());
}

TEST(ShowTriggersFile, OpeningAProjectLoadsTheTriggersFileItNames)
{
    STriggersEnv env;
    CScopedIniFile settings;
    CShow& show = env.show();
    show.AddChannelTrigger(9, 1)->trigger = KeyTrigger("A");
    QString message;
    ASSERT_TRUE(show.SaveTriggers(env.Path("rig.xkt"), message));
    // Has to be set before Save, which stores the path in the project.
    show.mainWndFlags.triggersFile = env.Path("rig.xkt");
    ASSERT_TRUE(show.Save(env.Path("show.xk3"), message));

    // Emptied so that a trigger found after Open can only have come from the file.
    show.ReleaseChannelsTriggers();
    show.mainWndFlags.triggersFile.clear();     // as the open command does
    ASSERT_TRUE(show.Open(env.Path("show.xk3"), message)) << message.toStdString();
    ASSERT_EQ(show.channelTriggers.size(), 1);
    EXPECT_EQ(show.channelTriggers[0]->address, 9);

    // The project still opens when its triggers file is gone, and says so.
    QFile::remove(env.Path("rig.xkt"));
    show.mainWndFlags.triggersFile.clear();
    // Unlike OpenTriggers, opening a project can succeed and still leave a message.
    ASSERT_TRUE(show.Open(env.Path("show.xk3"), message));
    EXPECT_TRUE(message.contains("Triggers file not opened")) << message.toStdString();
}
