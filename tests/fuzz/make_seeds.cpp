// Writes a seed corpus for each fuzz target, made by the project's own writers:
//   make_seeds <folder>   creates <folder>/<target>/ for every target.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include "devices/DeviceManager.h"
#include "engine/FixtureLevels.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Step.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBOem.h"
#include "fixtures/OBFile.h"
#include "fixtures/OBProfile.h"
#include "frame/ChannelTrigger.h"
#include "frame/IniFile.h"
#include "frame/OBKeyMap.h"
#include "frame/OBResources.h"
#include "frame/OBTrigger.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TimeShowData.h"
#include "support/ExampleShowKit.h"
#include "support/ProfileKit.h"
#include "support/SimInterfaceCodec.h"

namespace {

QString g_root;

void Seed(const QString& target, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(g_root + '/' + target);
    QFile file(g_root + '/' + target + '/' + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A compressed file as it is saved, and its text under `name`-plain: the readers take plain
// text as well, and a mutation of the compressed bytes almost never inflates, so without the
// text the fuzzer would hardly reach past the inflater.
void SeedBoth(const QString& target, const QString& name, const QByteArray& prefix, const QByteArray& saved)
{
    Seed(target, name, prefix + saved);
    Seed(target, name + QStringLiteral("-plain"), prefix + qUncompress(saved));
}

// A tab of a scene line with overlapping, open and marker-started blocks, a sound line
// with a filtered, looping block, and markers (one pausing, one with a key), and a second,
// empty tab: what the time-line reader and its rules take.
void AddTimeLines(CShow& show)
{
    CTimeLinesData tab;
    tab.name = QStringLiteral("Act 1");
    tab.length = 600000;
    tab.cursorTime = 1500;
    CTimeLineData scenes;
    scenes.name = QStringLiteral("Looks");
    CPage* page = show.pages.value(0);
    for (int i = 0; i < 4; ++i) {
        CTimeBlockData block;
        block.start = 1000 * i * i;
        block.stop = i == 2 ? -1 : block.start + 2500;
        block.length = i == 3 ? -1 : 2000;
        block.page = page;
        block.scene = page ? page->scenes.value(i % qMax(1, page->scenes.size())) : nullptr;
        scenes.blocks.append(block);
    }
    tab.lines.append(scenes);
    CTimeLineData sound;
    sound.name = QStringLiteral("Music");
    sound.type = CTimeLineData::TYPE_SOUND;
    sound.sound = sound.wave = true;
    CTimeBlockData track;
    track.start = 500;
    track.mediaFile = QStringLiteral("/shows/intro.wav");
    track.mediaLength = 42000;
    track.filter = true;
    track.filterFc = 1200;
    track.filterFz = 300;
    sound.blocks.append(track);
    tab.lines.append(sound);
    for (int i = 0; i < 3; ++i) {
        CTimeMarkerData marker;
        marker.time = 1000 * i * i;
        marker.name = QStringLiteral("Cue %1").arg(i + 1);
        marker.pause = i == 1;
        if (i == 2)
            marker.trigger.strShortCut = QStringLiteral("M");
        tab.markers.append(marker);
    }
    show.timeShow.tabs.append(tab);
    show.timeShow.tabs.append(CTimeLinesData());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: make_seeds <folder>\n";
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    InitOBResources();
    InitKeyMap();
    QTemporaryDir dir;

    // Documents in each wrapping; the first byte picks the extension (xk3, xk2, xk1, obs).
    COBFile doc;
    doc.Init();
    doc.AddParam(QStringLiteral("OBName"), QStringLiteral("seed"));
    QDomElement root = doc.GetCurrent();
    doc.AddNode(root, QStringLiteral("OBParams"));
    doc.AddParam(QStringLiteral("OBValue"), 42);
    const char* suffixes[] = {"xk3", "xk2", "xk1", "obs"};
    for (int i = 0; i < 4; ++i) {
        const QString path = dir.filePath(QStringLiteral("doc.") + suffixes[i]);
        doc.Write(path, i == 0);
        Seed(QStringLiteral("document"), QStringLiteral("doc-%1").arg(suffixes[i]), char(i) + ReadAll(path));
    }

    // A profile document and a text profile.
    COBProfile profile;
    COBMode* mode = profile.modes.first();
    COBChannel* dimmer = AddTestChannel(mode, CHANNEL_DIMMER);
    AddTestPreset(dimmer, PRESET_DIMMER, 0, 255);
    AddTestChannel(mode, CHANNEL_RED);
    QDir().mkpath(dir.filePath(QStringLiteral("Profiles/Maker")));
    profile.SaveAs(dir.filePath(QStringLiteral("Profiles/Maker/P.vp1")));
    SeedBoth(QStringLiteral("profile"), QStringLiteral("profile-vp1"), QByteArray(1, '\0'),
             ReadAll(dir.filePath(QStringLiteral("Profiles/Maker/P.vp1"))));
    Seed(QStringLiteral("profile"), QStringLiteral("profile-txt"),
         "\1Shape=1\nBeams=2\nChannel=Dimmer;Dim\nPreset=Dimmer;0;255\nChannel=Pan\nFine=\nMode=Two\nChannel=Red\n");

    // Texts the check in front of the parser refuses, so that the fuzzer starts from its
    // edges: another XML version, an encoding we never write, UTF-16.
    const QByteArray body = "<OBFile Version=\"2.0\"><OBParams OBValue=\"42\"/></OBFile>";
    Seed(QStringLiteral("document"), QStringLiteral("doc-xml11"), '\0' + ("<?xml version=\"1.1\"?>" + body));
    Seed(QStringLiteral("document"), QStringLiteral("doc-encoding"),
         '\0' + ("<?xml version=\"1.0\" encoding=\"x-unknown\"?>" + body));
    const QString wide = QString::fromLatin1(body);
    Seed(QStringLiteral("document"), QStringLiteral("doc-utf16"),
         '\0' + QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2));

    // Projects: an empty one, and one that holds something of every section the readers
    // bound (fixtures on two universes, a matrix with beam positions, pages of scenes, a
    // pan/tilt figure, a plan, time lines with blocks and markers and the video
    // rectangle), and its triggers file.
    CShow show;
    pShow = &show;
    show.InitDmxArrays(4);
    QString message;
    show.Save(dir.filePath(QStringLiteral("show.xk3")), message);
    SeedBoth(QStringLiteral("project"), QStringLiteral("empty-show"), {}, ReadAll(dir.filePath(QStringLiteral("show.xk3"))));
    ExampleShow::Build(show);
    CFixtureProfile* led = AddBuiltProfile(show, QStringLiteral("Led.vp1"), 2, [](COBMode* m) {
        AddTestChannel(m, CHANNEL_DIMMER);
    });
    led->beamPos = {{0, 0}, {1, 0}};
    led->fixtType = 3;
    auto* matrix = new CMatrix(led, 1, 2, 2);
    matrix->AddGroup(QPoint(300, 200), FIXT_DRAW_LIVE);
    for (int i = 0; i < 4; ++i) {
        auto* cell = new CFixture(100 + i, 1, 50 + i, 1, QStringLiteral("Led.%1").arg(i + 1), led, false, false, 0);
        show.globalGroup->AddFixture(cell);
        matrix->AddFixture(cell, QRect(QPoint(20 * (i % 2), 20 * (i / 2)), matrix->GetCellSize()));
    }
    matrix->SortFixtArray();
    show.globalGroup->AddMatrix(matrix);
    QList<CFixture*> heads;
    for (CFixture* fixture : show.globalGroup->fixtures)
        if (fixture->profile && fixture->profile->path.contains(QLatin1String("Head")))
            heads.append(fixture);
    ExampleShow::AddFigureAndPlan(show, heads);
    AddTimeLines(show);
    show.Save(dir.filePath(QStringLiteral("rich.xk3")), message);
    SeedBoth(QStringLiteral("project"), QStringLiteral("rich-show"), {}, ReadAll(dir.filePath(QStringLiteral("rich.xk3"))));
    // A preset trigger of each bank and a channel trigger, with every kind of input bound.
    for (int bank = 0; bank < 2; ++bank) {
        show.AllocatePresetTrigger(7, 3, bank != 0);
        COBTrigger& preset = show.presetTriggers[bank][7][3];
        preset.strShortCut = QStringLiteral("F5");
        preset.midiTrigger.eType = MIDI_CMD_CONTROL;
        preset.midiTrigger.ucValue = 12;
        preset.midiOutTrigger.eType = MIDI_CMD_NOTE;
        preset.strRS232Trigger = QStringLiteral("go");
        preset.ucSaButton = 2;
    }
    CChannelTrigger* channel = show.AddChannelTrigger(40, 2);
    channel->trigger.dmxTrigger.nMode = 2;
    channel->trigger.dmxTrigger.nDmxChannel = 100;
    channel->trigger.strShortCut = QStringLiteral("A");
    show.SaveTriggers(dir.filePath(QStringLiteral("show.xkt")), message);
    SeedBoth(QStringLiteral("triggers"), QStringLiteral("triggers"), {}, ReadAll(dir.filePath(QStringLiteral("show.xkt"))));
    pShow = nullptr;

    // An Orbena project: a 16-bit fixture, a raw channel, two steps sharing their id list,
    // a program.
    {
        SetSoftwareType(SOFT_ORBENA);
        orbena::CShow orbenaShow;
        orbena::pShow = &orbenaShow;
        orbenaShow.InitDmxArrays(4);
        auto* rgb = new CFixtureProfile();
        rgb->path = QStringLiteral("Rgb.vp1");
        for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
            AddTestChannel(rgb->modes[0], type, {}, true);
        rgb->Update();
        orbenaShow.profiles.append(rgb);
        CFixture* fixture = orbenaShow.AddFixture(10, 0, 1, -1, QStringLiteral("Rgb.1"), rgb, false, false, nullptr);
        orbenaShow.UpdateShow(true);
        orbena::CScene* scene = orbenaShow.AddScene(0, 0, QStringLiteral("Scene"));
        for (int s = 0; s < 2; ++s) {
            auto* step = new orbena::CStep(scene, false);
            auto* record = new orbena::CFixtureLevels(fixture, scene, false, false);
            record->levels.assign(record->levels.size(), static_cast<unsigned char>(40 * (s + 1)));
            step->fixtLevels.append(record);
            auto* raw = new orbena::CFixtureLevels(orbenaShow.GetVirtualFixture(1, 5), scene, false, false);
            raw->levels[0] = 200;
            step->fixtLevels.append(raw);
            scene->steps.append(step);
        }
        orbena::CScene* program = orbenaShow.AddProgram(0, QStringLiteral("Program"));
        program->activChannels[0][10] = 1;
        program->steps.append(new orbena::CStep(program, false));
        orbenaShow.Save(dir.filePath(QStringLiteral("show.xk2")), message);
        for (const QString& target : {QStringLiteral("orbena"), QStringLiteral("dravik_orbena")})
            SeedBoth(target, QStringLiteral("show"), {}, ReadAll(dir.filePath(QStringLiteral("show.xk2"))));
        orbena::pShow = nullptr;
        SetSoftwareType(SOFT_DRAVIK);
    }

    // Art-Net: a poll, a poll reply's start and a DMX packet.
    const QByteArray id("Art-Net\0", 8);
    Seed(QStringLiteral("artnet"), QStringLiteral("poll"), id + QByteArray("\x00\x20\x00\x0e\x02\x00", 6));
    QByteArray dmx = id + QByteArray("\x00\x50\x00\x0e\x01\x00\x00\x00\x02\x00", 10) + QByteArray(512, '\x7f');
    Seed(QStringLiteral("artnet"), QStringLiteral("dmx"), dmx);
    QByteArray reply = id + QByteArray("\x00\x21", 2) + QByteArray(229, '\0');
    reply[173] = 4;
    Seed(QStringLiteral("artnet"), QStringLiteral("poll-reply"), reply);

    // Interface frames as an interface sends them: key, split, bytes.
    for (int key = 0; key < 2; ++key) {
        CSimInterfaceCodec codec(key);
        const QByteArray frame = codec.BuildUnasked(0x11, 0, QByteArray(512, '\x33'));
        Seed(QStringLiteral("frame"), QStringLiteral("unasked-%1").arg(key), QByteArray(1, char(key)) + char(20) + frame);
    }

    // Stand-alone read-back: format versions 0, 8 and 11 of a full interface, replies of
    // a record's size and of a whole universe's step.
    for (const int version : {0, 8, 11}) {
        QByteArray reply;
        for (int i = 0; i < 96; ++i)
            reply += char(i * 7 + version);
        Seed(QStringLiteral("sa_readback"), QStringLiteral("v%1").arg(version), QByteArray(1, char(version)) + '\x01' + reply);
    }
    Seed(QStringLiteral("sa_readback"), QStringLiteral("step"), QByteArray("\x08\x05", 2) + QByteArray(516, '\x40'));

    // Tasmo's messages as the phone server writes them: a full state cut into pieces, the
    // scene, colour, command and universe messages, datagrams split at 0x01.
    {
        QByteArray run;
        const QByteArray state = "{\n\t\"typ\": 7,\n\t\"content\": {\n\t\t\"scn\": {\"typ\": 8, \"content\": "
                                 "[{\"n\": \"Intro \\u007b\", \"id\": 1, \"a\": 0, \"l\": 1, \"s\": true}]},\n"
                                 "\t\t\"prg\": {\"typ\": 9, \"content\": [{\"n\": \"Chase\", \"id\": 1, \"l\": 0, \"s\": false}]},\n"
                                 "\t\t\"clr\": {\"typ\": 10, \"content\": {\"color\": {\"r\": 1, \"g\": 2, \"b\": 3, \"w\": 4}, "
                                 "\"rgbw\": true, \"s\": true}},\n\t\t\"cmd\": {\"typ\": 11, \"content\": {\"bo\": false, "
                                 "\"dim\": 50, \"speed\": 50}}\n\t}\n}";
        for (int at = 0; at < state.size(); at += 60)
            run += state.mid(at, 60) + "!#(\x01";
        run += R"({"typ":8,"content":{"id":1,"a":0,"s":false}})" "\x01";
        run += R"({"typ":13,"content":{"universe":0,"channels":[{"c":3,"l":200,"s":true}]}})" "\x01";
        run += R"({"typ":18,"content":{"scn":{"typ":8,"content":[{"id":1,"a":0}]},"prg":{"typ":9,"content":[]}}})" "\x01";
        run += R"({"typ":12,"content":{"univ":0,"chan":5,"level":9,"s":true}})" "\x01";
        run += R"({"typ":15,"content":{"serial":"0000"}})" "\x01" R"({"typ":1})" "\x01" R"({"typ":2})";
        Seed(QStringLiteral("tasmo"), QStringLiteral("session"), run);
    }

    // Settings lines and trigger strings.
    CIniFile settings(dir.filePath(QStringLiteral("seed.ini")));
    QByteArray lines;
    {
        QTextStream stream(&lines);
        settings.WriteParams(stream);
    }
    COBTrigger trigger;
    trigger.InitButton(true, true, true, true);
    Seed(QStringLiteral("settings"), QStringLiteral("settings"), lines + trigger.WriteTrigger().toUtf8() + '\n');
    return 0;
}
