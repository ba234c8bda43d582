// Orbena's channel triggers: removing their input parts, the triggers file (shared with
// Dravik's), and the group shortcuts.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/GroupShortCut.h"
#include "fixtures/TriggersFile.h"
#include "frame/ChannelTrigger.h"
#include "frame/OBKeyMap.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"
#include "support/ReadOnlyFolder.h"
#include "support/ShowKit.h"
#include "support/TestUtil.h"

namespace orbena {

namespace {

// Checks how a show keeps, looks up, saves and loads the input bindings of its channels, and how
// key names are tied to fixture selections. Each test builds its own fixture struct, whose show,
// fake links and temporary folder live as long as the test. Records go in through Add, which also
// refreshes the show's MIDI and DMX flags, and the order of addresses read back shows what was
// kept. The file tests write with one instance and mostly read with another, so what is read can
// only come from disk. The last test fills the show's input levels and records steps from them.
struct STriggers
{
    STriggers() { InitKeyMap(); }

    COrbenaTestShow t;
    CShow& show = t.show;
    COrbenaFakeLinks fake{show};
    QTemporaryDir dir;
    QString message;

    QString Path(const QString& name) const { return dir.filePath(name); }
    // A record with the given input parts bound.
    CChannelTrigger* Add(int address, bool midi, bool dmx, const QString& key = QString())
    {
        // The record is created with nothing bound, and the parts are filled in afterwards. The
        // flags therefore have to be refreshed after the parts are set; refreshed before, they
        // would miss this record's MIDI or DMX input.
        CChannelTrigger* record = show.AddChannelTrigger(address, 0);
        if (midi) {
            record->trigger.midiTrigger.eType = MIDI_CMD_NOTE;
            record->trigger.midiTrigger.ucValue = static_cast<unsigned char>(address);
        }
        if (dmx) {
            record->trigger.dmxTrigger.nMode = 1;
            record->trigger.dmxTrigger.nDmxChannel = address;
        }
        record->trigger.strShortCut = key;
        show.UpdateChannelTriggers();
        return record;
    }
    // Addresses come in the order of the show's list, so comparing with a literal list checks the
    // order and any duplicates as well as the content.
    QList<int> Addresses() const
    {
        QList<int> list;
        for (const CChannelTrigger* record : qAsConst(show.channelTriggers))
            list << record->address;
        return list;
    }
};

} // namespace

// Orbena keeps a record only while one of its inputs is left, whatever its key.
TEST(OrbenaChannelTriggers, RemovingAnInputPart)
{
    // The kept column tells whether the record on channel 5 survives. In the second row MIDI is
    // its only input, so removing it drops the record although the key F1 is still set, leaving
    // {6}.
    const struct {
        const char* name;
        bool midi, dmx;
        bool removeMidi;
        bool kept;
    } rows[] = {
        {"MIDI off a record with DMX", true, true, true, true},
        {"MIDI off a record without DMX", true, false, true, false},
        {"DMX off a record with MIDI", true, true, false, true},
        {"DMX off a record without MIDI", false, true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        STriggers s;
        s.Add(5, row.midi, row.dmx, QStringLiteral("F1"));
        // A neighbour with both inputs, which must stay in each row: the removal has to match the
        // address and not just the kind of input.
        s.Add(6, true, true);
        if (row.removeMidi)
            s.show.RemoveMidiChannelTrigger(5, 0);
        else
            s.show.RemoveDmxChannelTrigger(5, 0);
        ASSERT_EQ(s.Addresses(), row.kept ? (QList<int>{5, 6}) : (QList<int>{6}));
        if (row.kept) {
            const COBTrigger* t = s.show.GetChannelTrigger(5, 0);
            EXPECT_EQ(t->strShortCut, "F1");
            // Only the removed part may be cleared. When MIDI is removed, removeMidi is true, so
            // MIDI must be unbound and DMX still bound; the DMX rows expect the reverse.
            EXPECT_EQ(t->midiTrigger.IsBound(), !row.removeMidi);
            EXPECT_EQ(t->dmxTrigger.IsBound(), row.removeMidi);
        }
    }

    // Two records of one channel: the first answers and goes first; the flags follow.
    STriggers s;
    // The first record has only MIDI and the second only DMX, so the flags tell which one is left
    // after a single removal by address.
    CChannelTrigger* first = s.Add(9, true, false);
    s.Add(9, false, true);
    EXPECT_EQ(s.show.GetChannelTrigger(9, 0), &first->trigger);
    EXPECT_TRUE(s.show.hasMidiChannelTriggers);
    EXPECT_TRUE(s.show.hasDmxChannelTriggers);
    s.show.RemoveChannelTrigger(9, 0);
    s.show.UpdateChannelTriggers();
    EXPECT_FALSE(s.show.hasMidiChannelTriggers);
    EXPECT_TRUE(s.show.hasDmxChannelTriggers);
    EXPECT_EQ(s.show.GetChannelTrigger(3, 0), nullptr);
}

TEST(OrbenaChannelTriggers, TriggersFile)
{
    STriggers s;
    s.Add(1, true, false, QStringLiteral("A"));
    s.Add(2, false, true);
    // This record has a key but no MIDI or DMX input. It must still be saved and loaded, so the
    // rule that drops a record when its last input is removed does not apply to the file.
    CChannelTrigger* third = s.Add(3, false, false, QStringLiteral("F2"));
    third->universe = 2;
    third->trigger.nSliderValue = 128;
    ASSERT_TRUE(s.show.SaveTriggers(s.Path("t.xkt"), s.message)) << s.message.toStdString();

    STriggers r;
    // A record that is not in the file. Loading must replace the list, so 40 may not show up
    // beside 1, 2 and 3.
    r.Add(40, true, false);
    ASSERT_TRUE(r.show.OpenTriggers(s.Path("t.xkt"), r.message)) << r.message.toStdString();
    ASSERT_EQ(r.Addresses(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(r.show.channelTriggers[2]->universe, 2);
    EXPECT_EQ(r.show.channelTriggers[2]->trigger.nSliderValue, 128);
    EXPECT_EQ(r.show.channelTriggers[2]->trigger.strShortCut, "F2");
    EXPECT_TRUE(r.show.hasMidiChannelTriggers);
    EXPECT_TRUE(r.show.hasDmxChannelTriggers);
    // One load refreshes the channels window once, not once per record, and the show must be
    // unlocked again when the load returns.
    EXPECT_EQ(r.fake.log.Count("DmxChannelsWnd.UpdateShow"), 1);
    EXPECT_FALSE(r.show.locked);

    // No trigger: a file of the root alone.
    STriggers e;
    ASSERT_TRUE(e.show.SaveTriggers(e.Path("empty.xkt"), e.message));
    CTriggersFile empty;
    ASSERT_TRUE(empty.Read(e.Path("empty.xkt"), e.message));
    EXPECT_TRUE(empty.GetRoot().firstChildElement().isNull());

    // Dravik's file: its preset triggers are not Orbena's.
    ASSERT_TRUE(WriteTextFile(s.Path("dravik.xkt"),
                              "<OBFile Version=\"2.0\"><PresetsTriggers><PrTrig PrType=\"0\" PrChan=\"4\" "
                              "OBShortCut=\"Q\"/></PresetsTriggers><ChannelsTriggers><ChTrig ChUniv=\"1\" "
                              "ChAddr=\"77\" OBShortCut=\"W\"/><ChTrig ChAddr=\"5\"/></ChannelsTriggers></OBFile>"));
    // Only channel 77 comes in. The preset trigger is skipped, and the entry for channel 5, which
    // has neither a key nor an input, makes no record. The three records loaded before are
    // replaced.
    ASSERT_TRUE(r.show.OpenTriggers(s.Path("dravik.xkt"), r.message));
    ASSERT_EQ(r.Addresses(), (QList<int>{77}));
    EXPECT_EQ(r.show.channelTriggers[0]->trigger.strShortCut, "W");

    // A file that cannot be read, or is not a triggers file, keeps the triggers there are.
    ASSERT_TRUE(WriteTextFile(s.Path("broken.xkt"), "<OBFile><ChannelsTriggers></OBFile>"));
    ASSERT_TRUE(WriteTextFile(s.Path("foreign.xkt"), "<OBFile Version=\"2.0\"><OBPatch/></OBFile>"));
    // The three names stand for a file that does not exist, one with badly nested XML, and one
    // that is well formed but holds another kind of content. Channel 77 from the last good load
    // must survive each of them.
    for (const char* name : {"missing.xkt", "broken.xkt", "foreign.xkt"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(r.show.OpenTriggers(s.Path(name), r.message));
        EXPECT_FALSE(r.message.isEmpty());
        EXPECT_EQ(r.Addresses(), (QList<int>{77}));
    }

    // A write that fails says so and leaves the old file.
    const QByteArray before = ReadTextFile(s.Path("t.xkt"));
    {
        // The guard lives only in this block. The failing save is tried only if the folder could
        // really be made read-only, while the comparison after the block runs in both cases. The
        // show now holds channel 77 alone, so a save that got through would change the bytes.
        CReadOnlyFolder locked(s.dir.path());
        if (locked.Locked()) {
            EXPECT_FALSE(r.show.SaveTriggers(s.Path("t.xkt"), r.message));
            EXPECT_FALSE(r.message.isEmpty());
        }
    }
    EXPECT_EQ(ReadTextFile(s.Path("t.xkt")), before);
}

// A project names its triggers file: opening the project loads it, and one that moved is
// said without failing the open.
TEST(OrbenaChannelTriggers, ProjectLoadsItsTriggersFile)
{
    CScopedIniFile settings;
    STriggers s;
    s.Add(8, true, false);
    ASSERT_TRUE(s.show.SaveTriggers(s.Path("keys.xkt"), s.message));
    // The triggers are dropped from memory once they are on disk, so the record on channel 8 seen
    // after the open can only have come from the file.
    s.show.ReleaseChannelsTriggers();
    s.show.mainWndFlags.triggersFile = s.Path("keys.xkt");
    ASSERT_TRUE(s.show.Save(s.Path("show.xk2"), s.message));
    // The path is cleared after the project is saved, so the open has to take it from the project
    // file and not from what the show still remembers.
    s.show.mainWndFlags.triggersFile.clear();

    ASSERT_TRUE(s.show.Open(s.Path("show.xk2"), s.message));
    EXPECT_TRUE(s.message.isEmpty()) << s.message.toStdString();
    EXPECT_EQ(s.Addresses(), (QList<int>{8}));

    // With the triggers file gone the open still succeeds and the message carries the warning. The
    // record loaded by the previous open must not linger, so the list ends up empty.
    QFile::remove(s.Path("keys.xkt"));
    ASSERT_TRUE(s.show.Open(s.Path("show.xk2"), s.message));
    EXPECT_TRUE(s.message.startsWith(QLatin1String("Triggers file not opened"))) << s.message.toStdString();
    EXPECT_TRUE(s.show.channelTriggers.isEmpty());
}

TEST(OrbenaChannelTriggers, GroupShortCuts)
{
    STriggers s;
    CFixtureProfile* two = s.t.AddProfile({CHANNEL_DIMMER, CHANNEL_DIMMER});
    CFixture* a = s.t.AddFixture(two, 0, 0);
    CFixture* b = s.t.AddFixture(two, 0, 2);
    a->selectedBeam.SelectAll();

    s.show.AddGroupShortCut(QStringLiteral("F3"));   // nothing selected
    EXPECT_TRUE(s.show.groupShortCuts.isEmpty());
    s.show.selFixtures = {a};
    s.show.AddGroupShortCut(QStringLiteral("Banana"));   // no key name
    EXPECT_TRUE(s.show.groupShortCuts.isEmpty());

    // F3 is added twice, first for fixture a and then, once the list is not empty, for b and a.
    // The second one must replace the first: four calls leave three shortcuts, sorted by name and
    // not by time of adding.
    for (const char* name : {"F3", "F1", "F2", "F3"}) {
        if (QLatin1String(name) == QLatin1String("F3") && !s.show.groupShortCuts.isEmpty())
            s.show.selFixtures = {b, a};
        s.show.AddGroupShortCut(QLatin1String(name));
    }
    QStringList names;
    for (const CGroupShortCut* g : qAsConst(s.show.groupShortCuts))
        names << g->name;
    EXPECT_EQ(names, (QStringList{"F1", "F2", "F3"}));
    const CGroupShortCut* f3 = s.show.groupShortCuts[2];
    EXPECT_EQ(f3->key, Qt::Key_F3);
    // The fixtures keep the order of the selection, and the beams list runs parallel to it: entry
    // 0 belongs to b, which has no beam selected, and entry 1 to a, where SelectAll was called.
    EXPECT_EQ(f3->fixtures, (QList<CFixture*>{b, a}));
    ASSERT_EQ(f3->beams.size(), 2);
    EXPECT_FALSE(f3->beams[0].IsSelected());
    EXPECT_TRUE(f3->beams[1].IsSelected());

    s.show.RemoveGroupShortCut(QStringLiteral("F2"));
    // No shortcut has this name, so the call must change nothing: three shortcuts less F2 leave
    // two.
    s.show.RemoveGroupShortCut(QStringLiteral("F9"));
    EXPECT_EQ(s.show.groupShortCuts.size(), 2);
}

} // namespace orbena

namespace orbena {

// A step recorded from the DMX input: the range with its last channel, patched fixtures
// whole, raw channels only when lit.
TEST(OrbenaChannelTriggers, RecordingAStepFromTheInput)
{
    CScopedIniFile settings;
    COrbenaTestShow t;
    CFixture* rgb = t.AddFixture(t.AddProfile({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}), 0, 10);
    unsigned char* input = t.show.inDmxLevels[0];
    // The added 1 keeps each level above zero, as a raw channel at zero would not be recorded.
    // Channels 10, 11 and 12 get 11, 12 and 13, and channel 511 gets 511 % 200 + 1 = 112.
    for (int c : {5, 10, 11, 12, 511})
        input[c] = static_cast<unsigned char>(c % 200 + 1);
    CScene* scene = t.show.AddScene(0, 0, QStringLiteral("Rec"));
    // The range 6 to 510 leaves out the lit channels 5 and 511 by one channel at each end, so an
    // off-by-one error would show. A last channel of -1 makes the range empty.
    const struct {
        int first, last;
        QList<int> addresses;   // of the records, in order
    } rows[] = {
        {0, 511, {5, 10, 511}},
        {11, 20, {10}},   // the fixture under the walk's start is recorded whole
        {6, 510, {10}},
        {0, -1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        pIniFile->m_iRecordFirst[0] = row.first;
        pIniFile->m_iRecordLast[0] = row.last;
        CStep step(scene, false);
        step.RecordDmxLevels(scene, 0);
        QList<int> addresses;
        for (const CFixtureLevels* record : step.fixtLevels)
            addresses << record->fixture->address;
        EXPECT_EQ(addresses, row.addresses);
        // The fixture is missing from the step when the range is empty. Where it was recorded it
        // holds its three levels, even when the range starts at its second channel.
        if (const CFixtureLevels* whole = step.GetFixtLevels(rgb)) {
            EXPECT_EQ(whole->levels, (std::vector<unsigned char>{11, 12, 13}));
        }
    }
    CStep outside(scene, false);
    outside.RecordDmxLevels(scene, 9);
    EXPECT_TRUE(outside.fixtLevels.isEmpty());
}

} // namespace orbena
