// Orbena's files to the byte: a project with a patch, a matrix, Art-Net nodes, scenes, a
// program and group shortcuts, and a triggers file, each written as the program has always
// written them. A change to what a save writes fails here.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "engine/GroupShortCut.h"
#include "fixtures/Matrix.h"
#include "frame/ChannelTrigger.h"
#include "frame/OBKeyMap.h"
#include "links/ArtNetManager.h"
#include "support/OrbenaFakeLinks.h"
#include "support/OrbenaShowKit.h"
#include "support/SavedDocument.h"
#include "support/ShowKit.h"

namespace orbena {

namespace {

// Builds one show with fixed contents, saves it to a temporary folder and compares the whole text
// with a literal. The constructor fills the patch first, then the scenes and program that refer to
// it, then view settings, shortcuts, nodes and a trigger. The project and the triggers go to
// separate files through separate calls, and each test builds its own show for its file. Since
// whole texts are compared, attribute order, indentation and default values count as much as the
// values set here. A change to the constructor therefore needs the matching change in the
// literals.
struct SBytesShow
{
    // Declared first, so the settings file is in place before the show is built and goes away
    // after it.
    CScopedIniFile settings;
    COrbenaTestShow t;
    CShow& show = t.show;
    // Takes the show as an argument and so must stay below it: members are built from top to
    // bottom.
    COrbenaFakeLinks fake{show};
    CArtNetManager manager{4};
    QTemporaryDir dir;

    SBytesShow()
    {
        InitKeyMap();
        CFixtureProfile* par = t.AddProfile({CHANNEL_DIMMER, CHANNEL_RED}, QStringLiteral("Par.vp1"));
        CFixtureProfile* cell = t.AddProfile({CHANNEL_DIMMER}, QStringLiteral("Cell.vp1"));
        CFixture* a = t.AddFixture(par, 0, 0);
        // Values that differ from the second fixture's, so the text shows whether each reaches its
        // own attribute: OBInvTilt is 1 here and 0 there, and the position is 10, 20 against 0, 0.
        a->invertTilt = true;
        a->position = QPoint(10, 20);
        t.AddFixture(par, 1, 8)->angle = 90;
        // The arguments are profile, id 4, then width 2 and height 1. They come back as
        // OBMatrixId, OBMatrixSizeX and OBMatrixSizeY.
        CMatrix* matrix = show.AddMatrix(cell, 4, 2, 1, nullptr);
        matrix->position = QPoint(60, 70);
        for (int i = 0; i < 2; ++i) {
            // Cells take addresses 100 and 101 and sit 20 apart. They are saved with x positions 0
            // and 20, relative to the matrix, whose own 60, 70 is written once in its element.
            CFixture* f = t.AddFixture(cell, 0, 100 + i);
            // The id has to match the matrix created above. The saved text puts these cells in a
            // block of their own under that id, apart from the two fixtures with id -1.
            f->matrixId = 4;
            matrix->AddFixture(f, QRect(QPoint(20 * i, 0), QSize(20, 20)));
        }
        show.UpdateShow(true);

        CScene* scene = show.AddScene(0, 0, QStringLiteral("Warm"));
        AddTestStep(scene, 500, 1000, {{a, {200, 30}}});
        // Refers to the same fixture as the step before. The expected text gives SIds for the
        // first of the two steps and leaves it out here.
        AddTestStep(scene, 0, 250, {{a, {10, 0}}});
        // Has no steps and is missing from the expected text, where OBScenes counts 1: an empty
        // scene is not saved.
        show.AddScene(1, 0, QStringLiteral("Cold"));
        CScene* program = show.AddProgram(0, QStringLiteral("Loop"));
        // The program's step repeats SIds although a scene's step already gave the same ones, so
        // leaving them out does not carry over from one scene to another. The flags for its two
        // channels appear as the leading 11 of universe 0, and buffers are written for universes 0
        // and 1, the two that hold fixtures.
        AddTestStep(program, 100, 100, {{a, {1, 2}}});

        // Set on the fake view, not on the show: saving has to fetch the view's current settings
        // first. The size arrives as OBSceneRectX 640 and OBSceneRectY 480.
        fake.fixturesView.params.sceneRect = QRect(0, 0, 640, 480);
        fake.fixturesView.params.drawGrid = true;
        // The five values must match MAX_AREAS. If that grew, the added entries would be 0 instead
        // of -1, since C++ zero-fills the rest of the array.
        const int ends[MAX_AREAS] = {99, 199, -1, -1, -1};
        std::copy(std::begin(ends), std::end(ends), show.saAreaEnds);
        // The project stores just this path. The trigger added below does not appear in the
        // project text, only in the triggers file.
        show.mainWndFlags.triggersFile = QStringLiteral("/shows/keys.xkt");

        auto* group = new CGroupShortCut;
        group->key = Qt::Key_F2;
        group->name = QStringLiteral("F2");
        group->fixtures = {a};
        // One beam selection for the one fixture: the two lists run in parallel.
        group->beams = {CSelectedBeam(1)};
        show.groupShortCuts.append(group);

        // The expected text holds these two strings unchanged and in this order, so reading a node
        // and writing it again must lose nothing, including the semicolon lists at the end.
        for (const char* text : {"127.0.0.3|0x00|V|Virtual|1|0;0;1", "127.0.0.11|0x01|N|Node|0|1;1;2"})
            manager.AddVirtualNode(CArtNetNode(QString::fromLatin1(text)));
        // The only link between the manager and the show: the save can reach the nodes only
        // through the main window.
        fake.mainWnd.artNetManager = &manager;

        // The arguments are address, then universe, and come back as ChAddr 3 and ChUniv 1.
        CChannelTrigger* trigger = show.AddChannelTrigger(3, 1);
        trigger->trigger.strShortCut = QStringLiteral("A");
        trigger->trigger.nSliderValue = 128;
        trigger->trigger.midiTrigger.eType = MIDI_CMD_CONTROL;
        // Channel 2 and value 7 become the first two entries of OBMidiTrigger, 2|7.
        trigger->trigger.midiTrigger.ucChannel = 2;
        trigger->trigger.midiTrigger.ucValue = 7;
    }
};

} // namespace

TEST(OrbenaProjectBytes, ProjectAsAlwaysWritten)
{
    SBytesShow s;
    QString message;
    const QString path = s.dir.filePath(QStringLiteral("show.xk2"));
    // Stops the test on failure, because there would be no file to read back, and prints the
    // reason Save left in message.
    ASSERT_TRUE(s.show.Save(path, message)) << message.toStdString();
    const QByteArray text = SavedDocumentText(path);
    // Inside a raw literal every space and line break counts: one space of indent for each level,
    // and a line break at the very end. Reformatting this block breaks the test. Fixtures are
    // grouped by profile and matrix, with ids 1 to 4 in the order they were patched.
    const QByteArray expected = R"GOLD(<OBFile Version="2.0">
 <OBParams OBDefaultStartScenes="-1|-1|-1|-1|-1" OBSAAreas="99|199|-1|-1|-1" OBSceneColorBack="16777215" OBSceneDrawGrid="1" OBSceneDrawImageBack="0" OBSceneImageBack="" OBSceneImageMode="0" OBSceneMagnetGrid="0" OBSceneMoveLocked="0" OBSceneRectX="640" OBSceneRectY="480" OBSceneZoom="100" OBTriggersCfg="/shows/keys.xkt" ShowVersion="1.8.2">
  <OBArtNodes OBNumber="2">
   <OBArtNode OBArtNodeData="127.0.0.3|0x00|V|Virtual|1|0;0;1"/>
   <OBArtNode OBArtNodeData="127.0.0.11|0x01|N|Node|0|1;1;2"/>
  </OBArtNodes>
 </OBParams>
 <OBPatch OBNumber="4">
  <OBFixtures>
   <OBLibrary OBMatrixId="-1" OBName="Par.vp1">
    <OBProfile OB3DObject="System/3D/LED/LED1.png" OBAmpliPan="540" OBAmpliTilt="250" OBBeamClr="65280" OBBeamNumber="1" OBBeamNumberY="1" OBBeamOpening="16" OBDim="0" OBFixtPath="Par.vp1" OBFixtType="0" OBIntensity="5" OBPanTiltRot="0" OBPictureIndex="0" OBShapeType="0" OBSizeX="50" OBSizeY="50" OBSizeZ="50" OBTimePan="0" OBTimeTilt="0">
     <OBBeamsPos OBNumber="0"/>
     <OBModes OBCurrentMode="0" OBNumber="1">
      <OBMode OBNumber="2">
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Dimmer" OBNumber="1" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="7">
        <OBPreset OBColor1="16777215" OBColor2="16777215" OBColor3="16777215" OBColor4="16777215" OBFunction="0" OBName="Dimmer" OBParamMax="100" OBParamMin="0" OBPicture="System/Presets/Dimmer/Dimmer.png" OBPresetDefaultPreset="1" OBPresetDmxDefault="255" OBPresetDmxEnd="255" OBPresetDmxStart="0" OBPresetEffectType="0" OBRotEffect="0" OBTarget="-1" OBType="4"/>
       </OBChannel>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Red" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="25"/>
      </OBMode>
     </OBModes>
    </OBProfile>
   </OBLibrary>
   <OBFixture OBAddress="0" OBAngle="0" OBDrawType="0" OBId="1" OBInvPan="0" OBInvTilt="1" OBName="Fixture.1" OBPosX="10" OBPosY="20" OBUniverse="0" OBZoom="100"/>
   <OBFixture OBAddress="8" OBAngle="90" OBDrawType="0" OBId="2" OBInvPan="0" OBInvTilt="0" OBName="Fixture.2" OBPosX="0" OBPosY="0" OBUniverse="1" OBZoom="100"/>
  </OBFixtures>
  <OBFixtures>
   <OBLibrary OBMatrixId="4" OBName="Cell.vp1">
    <OBProfile OB3DObject="System/3D/LED/LED1.png" OBAmpliPan="540" OBAmpliTilt="250" OBBeamClr="65280" OBBeamNumber="1" OBBeamNumberY="1" OBBeamOpening="16" OBDim="0" OBFixtPath="Cell.vp1" OBFixtType="0" OBIntensity="5" OBPanTiltRot="0" OBPictureIndex="0" OBShapeType="0" OBSizeX="50" OBSizeY="50" OBSizeZ="50" OBTimePan="0" OBTimeTilt="0">
     <OBBeamsPos OBNumber="0"/>
     <OBModes OBCurrentMode="0" OBNumber="1">
      <OBMode OBNumber="1">
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Dimmer" OBNumber="1" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="7">
        <OBPreset OBColor1="16777215" OBColor2="16777215" OBColor3="16777215" OBColor4="16777215" OBFunction="0" OBName="Dimmer" OBParamMax="100" OBParamMin="0" OBPicture="System/Presets/Dimmer/Dimmer.png" OBPresetDefaultPreset="1" OBPresetDmxDefault="255" OBPresetDmxEnd="255" OBPresetDmxStart="0" OBPresetEffectType="0" OBRotEffect="0" OBTarget="-1" OBType="4"/>
       </OBChannel>
      </OBMode>
     </OBModes>
    </OBProfile>
    <OBMatrix OBDrawType="2" OBMatrixPosX="60" OBMatrixPosY="70" OBMatrixSizeX="2" OBMatrixSizeY="1"/>
   </OBLibrary>
   <OBFixture OBAddress="100" OBAngle="0" OBDrawType="0" OBId="3" OBInvPan="0" OBInvTilt="0" OBName="Fixture.3" OBPosX="0" OBPosY="0" OBUniverse="0" OBZoom="100"/>
   <OBFixture OBAddress="101" OBAngle="0" OBDrawType="0" OBId="4" OBInvPan="0" OBInvTilt="0" OBName="Fixture.4" OBPosX="20" OBPosY="0" OBUniverse="0" OBZoom="100"/>
  </OBFixtures>
 </OBPatch>
 <OBScenes OBNumber="1">
  <OBScene OBArea="0" OBAutoRelease="0" OBBeatMode="0" OBDefaultButPic="1" OBDisplayInfos="1" OBFade="0" OBHTP="0" OBJumpMode="0" OBLive="1" OBLoop="0" OBMemory="0" OBMidiFeedBack="0" OBName="Warm" OBPlaySound="0" OBPosition="-1" OBSAIndex="-1">
   <OBSteps OBNumber="2">
    <OBStep OBFade="500" OBWait="1000">
     <SData SIds="1|2" SLvl="00000002789c3b21070001b000e7"/>
    </OBStep>
    <OBStep OBFade="0" OBWait="250">
     <SData SLvl="00000002789ce36200000016000b"/>
    </OBStep>
   </OBSteps>
  </OBScene>
 </OBScenes>
 <OBPrograms OBNumber="1">
  <OBScene OBAutoRelease="0" OBBeatMode="0" OBDefaultButPic="1" OBDisplayInfos="1" OBFade="0" OBHTP="0" OBLive="1" OBLoop="0" OBMemory="0" OBMidiFeedBack="0" OBName="Loop" OBPosition="-1" OBReleaseProg="0" OBSAIndex="-1">
   <OBActivUniverses OBNumber="4">
    <OBActivUniverse OBActivBuffer="11000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="0"/>
    <OBActivUniverse OBActivBuffer="00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="1"/>
   </OBActivUniverses>
   <OBSteps OBNumber="1">
    <OBStep OBFade="100" OBWait="100">
     <SData SIds="1|2" SLvl="00000002789c6364020000060004"/>
    </OBStep>
   </OBSteps>
  </OBScene>
 </OBPrograms>
 <OBGroups OBNumber="1">
  <OBGroup OBBeams="1;0" OBShortCut="F2"/>
 </OBGroups>
</OBFile>
)GOLD";
    // Compared as std::string so that a mismatch is printed as readable text, with the differing
    // lines shown.
    EXPECT_EQ(text.toStdString(), expected.toStdString());
}

TEST(OrbenaProjectBytes, TriggersFileAsAlwaysWritten)
{
    SBytesShow s;
    QString message;
    // The file goes to the path passed in, not to the triggers path kept in the show's flags.
    const QString path = s.dir.filePath(QStringLiteral("keys.xkt"));
    ASSERT_TRUE(s.show.SaveTriggers(path, message)) << message.toStdString();
    // Holds the one trigger and nothing of the patch or scenes, although the show contains them.
    // The shortcut and the slider value 128 are written just as they were set.
    const QByteArray expected = R"GOLD(<OBFile Version="">
 <ChannelsTriggers>
  <ChTrig ChAddr="3" ChUniv="1" OBMidiTrigger="2|7|0|127|0|2" OBShortCut="A" OBSliderValue="128"/>
 </ChannelsTriggers>
</OBFile>
)GOLD";
    EXPECT_EQ(SavedDocumentText(path).toStdString(), expected.toStdString());
}

} // namespace orbena
