#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStringList>

#include "links/MidiInManager.h"
#include "links/MidiOutManager.h"
#include "support/FakeMidi.h"

namespace {

class MidiPorts : public ::testing::Test
{
protected:
    MidiPorts()
    {
        system.inputs = QStringList{"Keys", "Pads", "Clock"};
        QObject::connect(&in, &CMidiManagerBase::error, [this](const QString& title, const QString& text) {
            errors.append(title + ": " + text);
        });
    }
    QList<bool> States() const
    {
        QList<bool> states;
        for (int i = 0; i < in.GetNbPorts(); ++i)
            states.append(in.GetPortState(i));
        return states;
    }

    CMidiTestSettings settings;
    CFakeMidiSystem system;
    CMidiInManager in{nullptr, &system};
    QStringList errors;
};

} // namespace

// Stored choices by name: a port listed off stays closed, an unlisted one opens and is
// added to the settings with whether it opened.
TEST_F(MidiPorts, InitOpensByTheSettingsListsAndAddsNewNames)
{
    settings.ini.m_lstMidiIn = QStringList{"Pads", "Gone"};
    settings.ini.m_lstMidiInOn = QList<bool>{false, true};
    system.refuse.insert("Clock");
    in.InitMidi();

    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(in.GetNbPorts(), 3);
    EXPECT_EQ(in.GetPortName(1), "Pads");
    EXPECT_EQ(States(), (QList<bool>{true, false, false}));
    EXPECT_EQ(settings.ini.m_lstMidiIn, (QStringList{"Pads", "Gone", "Keys", "Clock"}));
    EXPECT_EQ(settings.ini.m_lstMidiInOn, (QList<bool>{false, true, true, false}));

    // The open port is numbered, drops system exclusive and sensing, lets time code
    // through and calls back into the manager.
    CFakeMidiPort* keys = system.OpenInput("Keys");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->localName, "RtMidi Input");
    EXPECT_TRUE(keys->ignoresSysEx);
    EXPECT_FALSE(keys->ignoresTime);
    EXPECT_TRUE(keys->ignoresSensing);
    EXPECT_TRUE(keys->hasCallback());
    // The lister and one port object live; the refused port's object was deleted.
    EXPECT_EQ(system.live, 2);

    // A second listing does not add to the first.
    in.InitMidi();
    EXPECT_EQ(in.GetNbPorts(), 3);
    EXPECT_EQ(settings.ini.m_lstMidiIn.size(), 4);
}

TEST_F(MidiPorts, SetPortStateOpensClosesAndRecordsListedNames)
{
    in.InitMidi();
    in.SetPortState(0, false);
    EXPECT_FALSE(in.GetPortState(0));
    EXPECT_EQ(system.OpenInput("Keys"), nullptr);
    EXPECT_FALSE(settings.ini.m_lstMidiInOn[0]);
    in.SetPortState(0, true);
    EXPECT_TRUE(in.GetPortState(0));
    EXPECT_TRUE(settings.ini.m_lstMidiInOn[0]);

    // A name the settings do not list is switched without being recorded.
    settings.ini.m_lstMidiIn.removeAt(1);
    settings.ini.m_lstMidiInOn.removeAt(1);
    in.SetPortState(1, false);
    EXPECT_FALSE(in.GetPortState(1));
    EXPECT_EQ(settings.ini.m_lstMidiIn, (QStringList{"Keys", "Clock"}));
    EXPECT_EQ(settings.ini.m_lstMidiInOn, (QList<bool>{true, true}));

    // A port that fails to open stays closed and keeps the library's text.
    system.failOpen.insert("Pads");
    in.SetPortState(1, true);
    EXPECT_FALSE(in.GetPortState(1));
    EXPECT_EQ(in.GetLastError(), "cannot open Pads");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MidiPorts, IndexesOutOfRangeAnswerEmptyAndChangeNothing)
{
    in.InitMidi();
    for (int index : {-1, 3, 100}) {
        EXPECT_EQ(in.GetPortName(index), QString()) << index;
        EXPECT_FALSE(in.GetPortState(index)) << index;
        in.SetPortState(index, true);
        in.SetPortState(index, false);
        EXPECT_TRUE(in.OpenPort(index, false)) << index;
    }
    EXPECT_EQ(States(), (QList<bool>{true, true, true}));
    EXPECT_EQ(system.live, 4);
}

// Library errors while listing show "Error. Aborting" with the library's text and stop
// the listing: the ports listed so far stay, the manager is not initialised.
TEST_F(MidiPorts, LibraryErrorsWhileListingAreReportedAndStop)
{
    system.failOpen.insert("Pads");
    in.InitMidi();
    EXPECT_EQ(errors, QStringList{"Error. Aborting: cannot open Pads"});
    EXPECT_EQ(in.GetNbPorts(), 2);
    EXPECT_EQ(States(), (QList<bool>{true, false}));
    in.SetPortState(1, false);  // not initialised: nothing happens
    EXPECT_TRUE(in.GetPortState(0));
    in.SetPortState(0, false);
    EXPECT_TRUE(in.GetPortState(0));

    CFakeMidiSystem down;
    down.failCreate = "no sequencer";
    CMidiOutManager out(nullptr, &down);
    QStringList outErrors;
    QObject::connect(&out, &CMidiManagerBase::error, [&](const QString& title, const QString& text) {
        outErrors.append(title + ": " + text);
    });
    out.InitMidi();
    EXPECT_EQ(outErrors, QStringList{"Error. Aborting: no sequencer"});
    EXPECT_EQ(out.GetNbPorts(), 0);
    EXPECT_EQ(out.GetPortCount(), 0);
}

TEST_F(MidiPorts, NoPortsLeavesTheManagerUninitialised)
{
    system.inputs.clear();
    in.InitMidi();
    EXPECT_EQ(in.GetNbPorts(), 0);
    system.inputs = QStringList{"Late"};
    EXPECT_EQ(in.GetPortCount(), 1);  // the options page then calls Refresh
    in.Refresh();
    EXPECT_EQ(in.GetNbPorts(), 1);
    EXPECT_TRUE(in.GetPortState(0));
}

// Refresh closes everything and lists again, so indexes follow the system's new order.
TEST_F(MidiPorts, RefreshAndReleaseFollowTheSystem)
{
    settings.ini.m_lstMidiIn = QStringList{"Pads"};
    settings.ini.m_lstMidiInOn = QList<bool>{false};
    in.InitMidi();
    system.inputs = QStringList{"New", "Pads", "Keys"};
    EXPECT_EQ(in.GetPortCount(), 3);
    in.Refresh();
    EXPECT_EQ(in.GetPortName(0), "New");
    EXPECT_EQ(States(), (QList<bool>{true, false, true}));
    EXPECT_EQ(system.live, 3);

    // A port that fails to close is still deleted, and the others are closed too.
    system.failClose = "busy";
    in.Release();
    EXPECT_EQ(in.GetNbPorts(), 0);
    EXPECT_EQ(system.live, 1);  // the lister stays until the manager goes
    EXPECT_EQ(system.OpenInput("Keys"), nullptr);
}

TEST_F(MidiPorts, VirtualPortsAndOutputsWithoutSettings)
{
    in.InitMidi();
    EXPECT_TRUE(in.AddVirtualPort("Dravik In"));
    EXPECT_EQ(in.GetNbPorts(), 4);
    CFakeMidiPort* port = system.OpenInput("Dravik In");
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->isVirtual);
    // Switching it off and on opens it as a virtual port again.
    in.SetPortState(3, false);
    in.SetPortState(3, true);
    port = system.OpenInput("Dravik In");
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->isVirtual);

    // Without settings every port opens and nothing is recorded.
    CIniFile* saved = pIniFile;
    pIniFile = nullptr;
    system.outputs = QStringList{"Synth", "Lights"};
    CMidiOutManager out(nullptr, &system);
    out.InitMidi();
    EXPECT_TRUE(out.GetPortState(0));
    EXPECT_TRUE(out.GetPortState(1));
    pIniFile = saved;
    EXPECT_TRUE(settings.ini.m_lstMidiOut.isEmpty());
}

// The library throws where the machine has no sequencer; the wrapper turns that into the
// error message, and the manager stays empty.
TEST(MidiSystem, NoSequencerIsReportedNotThrown)
{
    if (QFileInfo::exists(QStringLiteral("/dev/snd/seq")))
        GTEST_SKIP() << "this machine has a sequencer: its real ports are left alone";
    CMidiInManager in;
    QStringList errors;
    QObject::connect(&in, &CMidiManagerBase::error, [&](const QString& title, const QString& text) {
        errors.append(title);
        EXPECT_FALSE(text.isEmpty());
    });
    in.InitMidi();
    EXPECT_EQ(errors, QStringList{"Error. Aborting"});
    EXPECT_EQ(in.GetNbPorts(), 0);
    EXPECT_EQ(in.GetPortCount(), 0);
    EXPECT_FALSE(in.AddVirtualPort(QStringLiteral("Dravik In")));
}
