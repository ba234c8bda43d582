// Dravik's files to the byte: the example show with Art-Net nodes and a triggers file named,
// and a triggers file of preset and channel triggers, each written as the program has always
// written them. A change to what a save writes fails here.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "fixtures/DravikFile.h"
#include "frame/ChannelTrigger.h"
#include "frame/OBKeyMap.h"
#include "links/ArtNetManager.h"
#include "support/ExampleShowKit.h"
#include "support/FakeShowLinks.h"
#include "support/SavedDocument.h"
#include "support/ShowKit.h"

namespace {

// The show that the byte tests save, with its settings, links, nodes and output directory. The
// order of the members matters, since C++ constructs them as declared and destroys them in
// reverse: settings is in place before the show is made and outlives it, and test has to come
// before the show reference and the links that are bound to it.
struct SBytesShow
{
    CScopedIniFile settings;
    CTestShow test{2};
    CShow& show = test.show;
    CFakeShowLinks links{show};
    CArtNetManager manager{4};
    // QTemporaryDir deletes the directory with its contents when the fixture is destroyed. Each
    // test makes its own fixture, so it starts with an empty directory and the fixed file names
    // used below cannot meet a file from another test.
    QTemporaryDir dir;

    SBytesShow()
    {
        InitKeyMap();
        ExampleShow::Build(show);
        // Only the path is kept in the show: it comes out as OBTriggersCfg on OBParams. Nothing
        // here creates a file at that place, and the project text must not depend on one being
        // there.
        show.mainWndFlags.triggersFile = QStringLiteral("/shows/keys.xkt");
        // Each text is parsed into a node here and put together again by the save, and it has to
        // come out unchanged as OBArtNodeData. The two differ in every field, so swapped or
        // dropped fields show, and their order in the file is the order in which they are added.
        for (const char* text : {"127.0.0.3|0x00|V|Virtual|1|0;0;1", "127.0.0.11|0x01|N|Node|0|1;1;2"})
            manager.AddVirtualNode(CArtNetNode(QString::fromLatin1(text)));
        // The show does not own the nodes. This pointer is the one tie the fixture makes between
        // them and the show's links, and without it the expected OBArtNodes element would have
        // nothing to come from. The manager is a member, so it stays alive for as long as a test
        // can save.
        links.mainWnd.artNetManager = &manager;

        // The slot has to be allocated before it is indexed on the next line. Its place in the
        // array is its identity in the file: [0][CHANNEL_RED][2] is written as PrType 0, PrChan 25
        // and PrInd 2, so changing the value of CHANNEL_RED would change the file format.
        show.AllocatePresetTrigger(CHANNEL_RED, 2, false);
        // Taken by reference, so that the two settings below reach the show's own trigger. A copy
        // would be changed and lost, and the saved entry would lack its shortcut R and slider
        // value 200.
        COBTrigger& preset = show.presetTriggers[0][CHANNEL_RED][2];
        preset.strShortCut = QStringLiteral("R");
        preset.nSliderValue = 200;
        // The address comes first and the universe second: 5 and 1 are saved as ChAddr 5 and
        // ChUniv 1. The returned pointer refers to the entry in the show, so what is set through
        // it afterwards is saved too.
        CChannelTrigger* channel = show.AddChannelTrigger(5, 1);
        channel->trigger.strShortCut = QStringLiteral("B");
        channel->trigger.nSliderValue = 64;
        // The DMX input that fires the trigger is separate from the channel it controls, which is
        // why universe 0 and channel 9 stand beside address 5 in universe 1. They are saved
        // together in OBDmxTrigger as 0|9|127|0|255|1, with channel 9 second and mode 1 last. The
        // 127 and the 255 are not set here, so the golden text also pins those defaults.
        channel->trigger.dmxTrigger.nUniverse = 0;
        channel->trigger.dmxTrigger.nDmxChannel = 9;
        channel->trigger.dmxTrigger.nMode = 1;
    }
};

} // namespace

// Takes the whole way of a project save, through a real file and back to its text. The preset and
// channel triggers of the fixture do not appear in the expected text: the project names its
// triggers file in OBTriggersCfg and leaves the entries to that file, which has its own test
// below.
TEST(ShowFileBytes, ProjectAsAlwaysWritten)
{
    // The patch explains the OBActivBuffer strings, which hold one digit per channel, counted from
    // 0. Four dimmers sit at addresses 0 to 3 and four pars of 3 channels at 10, 13, 16 and 19, so
    // scene Warm has ones at 0 to 3 and 10 to 21. The head with 6 channels at address 30 gives the
    // ones at 30 to 35 in Spot. The two bars of 4 channels are in universe 1 at 0 and 4, hence its
    // ones at 0 to 7.
    SBytesShow s;
    // Filled by the save when it fails. The assertion below prints it, so a refused save is
    // reported with its reason and not as a difference in the text.
    QString message;
    const QString path = s.dir.filePath(QStringLiteral("show.xk3"));
    // ASSERT ends the test here, because without a saved file the comparison would only add a
    // second, misleading failure. In the steps that were saved, SIds lists pairs of fixture id and
    // channel count: 5|3 is the first par with 3 channels, 9|6 the head with 6. In Rainbow and
    // Sweep, the scenes with several steps, only the first step carries SIds.
    ASSERT_TRUE(s.show.Save(path, message)) << message.toStdString();
    // The text starts right after the opening bracket and ends with a line break, and both count
    // as bytes. Each level is indented by one space. Attributes stand in character code order,
    // with capitals before small letters, so OBPlaySound comes before OBPlayingScene; a new
    // attribute belongs in its sorted place. Child elements keep the order in which they are
    // written. Counts must agree with what they cover: OBPatch has 11 for 4 + 4 + 1 + 2 fixtures,
    // and OBGroups has 5 because the global group is counted with the four others.
    const QByteArray expected = R"GOLD(<OBFile Version="2.0">
 <OBParams OBDefaultStartScenes="-1|-1|-1|-1|-1" OBDisplayMode="0" OBDrawPicture="0" OBPicture="" OBSAAreas="-1|-1|-1|-1|-1" OBSceneMoveLocked="0" OBTriggersCfg="/shows/keys.xkt" ShowVersion="1.6.2">
  <OBArtNodes OBNumber="2">
   <OBArtNode OBArtNodeData="127.0.0.3|0x00|V|Virtual|1|0;0;1"/>
   <OBArtNode OBArtNodeData="127.0.0.11|0x01|N|Node|0|1;1;2"/>
  </OBArtNodes>
  <OBEffectsTrigger OBSliderValue="255"/>
 </OBParams>
 <OBPatch OBNumber="11">
  <OBFixtures>
   <OBLibrary OBMatrixId="-1" OBName="Dimmer.vp1">
    <OBProfile OB3DObject="System/3D/LED/LED1.png" OBAmpliPan="540" OBAmpliTilt="250" OBBeamClr="65280" OBBeamNumber="1" OBBeamNumberY="1" OBBeamOpening="16" OBDim="0" OBFixtPath="Dimmer.vp1" OBFixtType="0" OBIntensity="5" OBPanTiltRot="0" OBPictureIndex="0" OBShapeType="0" OBSizeX="50" OBSizeY="50" OBSizeZ="50" OBTimePan="0" OBTimeTilt="0">
     <OBBeamsPos OBNumber="0"/>
     <OBModes OBCurrentMode="0" OBNumber="1">
      <OBMode OBNumber="1">
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Dimmer" OBNumber="1" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="7">
        <OBPreset OBColor1="16777215" OBColor2="16777215" OBColor3="16777215" OBColor4="16777215" OBFunction="0" OBName="Dimmer" OBParamMax="100" OBParamMin="0" OBPicture="System/Presets/Dimmer/Dimmer.png" OBPresetDefaultPreset="1" OBPresetDmxDefault="255" OBPresetDmxEnd="255" OBPresetDmxStart="0" OBPresetEffectType="0" OBRotEffect="0" OBTarget="-1" OBType="4"/>
       </OBChannel>
      </OBMode>
     </OBModes>
    </OBProfile>
   </OBLibrary>
   <OBFixture OBAddress="0" OBAngle="0" OBGroupParams="60;60;100;0|60;60;100;0|60;60;100;0|60;60;100;0|60;60;100;0" OBId="1" OBInvPan="0" OBInvTilt="0" OBName="Dimmer 1" OBUniverse="0"/>
   <OBFixture OBAddress="1" OBAngle="0" OBGroupParams="120;60;100;0|120;60;100;0|120;60;100;0|120;60;100;0|120;60;100;0" OBId="2" OBInvPan="0" OBInvTilt="0" OBName="Dimmer 2" OBUniverse="0"/>
   <OBFixture OBAddress="2" OBAngle="0" OBGroupParams="180;60;100;0|180;60;100;0|180;60;100;0|180;60;100;0|180;60;100;0" OBId="3" OBInvPan="0" OBInvTilt="0" OBName="Dimmer 3" OBUniverse="0"/>
   <OBFixture OBAddress="3" OBAngle="0" OBGroupParams="240;60;100;0|240;60;100;0|240;60;100;0|240;60;100;0|240;60;100;0" OBId="4" OBInvPan="0" OBInvTilt="0" OBName="Dimmer 4" OBUniverse="0"/>
  </OBFixtures>
  <OBFixtures>
   <OBLibrary OBMatrixId="-1" OBName="RGB Par.vp1">
    <OBProfile OB3DObject="System/3D/LED/LED1.png" OBAmpliPan="540" OBAmpliTilt="250" OBBeamClr="65280" OBBeamNumber="1" OBBeamNumberY="1" OBBeamOpening="16" OBDim="0" OBFixtPath="RGB Par.vp1" OBFixtType="0" OBIntensity="5" OBPanTiltRot="0" OBPictureIndex="0" OBShapeType="0" OBSizeX="50" OBSizeY="50" OBSizeZ="50" OBTimePan="0" OBTimeTilt="0">
     <OBBeamsPos OBNumber="0"/>
     <OBModes OBCurrentMode="0" OBNumber="1">
      <OBMode OBNumber="3">
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Red" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="25"/>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Green" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="26"/>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Blue" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="27"/>
      </OBMode>
     </OBModes>
    </OBProfile>
   </OBLibrary>
   <OBFixture OBAddress="10" OBAngle="0" OBGroupParams="60;140;100;0|60;140;100;0|60;140;100;0|60;140;100;0|60;140;100;0" OBId="5" OBInvPan="0" OBInvTilt="0" OBName="Par 1" OBUniverse="0"/>
   <OBFixture OBAddress="13" OBAngle="0" OBGroupParams="120;140;100;0|120;140;100;0|120;140;100;0|120;140;100;0|120;140;100;0" OBId="6" OBInvPan="0" OBInvTilt="0" OBName="Par 2" OBUniverse="0"/>
   <OBFixture OBAddress="16" OBAngle="0" OBGroupParams="180;140;100;0|180;140;100;0|180;140;100;0|180;140;100;0|180;140;100;0" OBId="7" OBInvPan="0" OBInvTilt="0" OBName="Par 3" OBUniverse="0"/>
   <OBFixture OBAddress="19" OBAngle="0" OBGroupParams="240;140;100;0|240;140;100;0|240;140;100;0|240;140;100;0|240;140;100;0" OBId="8" OBInvPan="0" OBInvTilt="0" OBName="Par 4" OBUniverse="0"/>
  </OBFixtures>
  <OBFixtures>
   <OBLibrary OBMatrixId="-1" OBName="Moving Head.vp1">
    <OBProfile OB3DObject="System/3D/LED/LED1.png" OBAmpliPan="540" OBAmpliTilt="250" OBBeamClr="65280" OBBeamNumber="1" OBBeamNumberY="1" OBBeamOpening="16" OBDim="0" OBFixtPath="Moving Head.vp1" OBFixtType="0" OBIntensity="5" OBPanTiltRot="0" OBPictureIndex="0" OBShapeType="0" OBSizeX="50" OBSizeY="50" OBSizeZ="50" OBTimePan="0" OBTimeTilt="0">
     <OBBeamsPos OBNumber="0"/>
     <OBModes OBCurrentMode="0" OBNumber="1">
      <OBMode OBNumber="6">
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Pan" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="1"/>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Tilt" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="2"/>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Dimmer" OBNumber="1" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="7">
        <OBPreset OBColor1="16777215" OBColor2="16777215" OBColor3="16777215" OBColor4="16777215" OBFunction="0" OBName="Dimmer" OBParamMax="100" OBParamMin="0" OBPicture="System/Presets/Dimmer/Dimmer.png" OBPresetDefaultPreset="1" OBPresetDmxDefault="255" OBPresetDmxEnd="255" OBPresetDmxStart="0" OBPresetEffectType="0" OBRotEffect="0" OBTarget="-1" OBType="4"/>
       </OBChannel>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Shutter" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="15"/>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Color wheel" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="5"/>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Gobo wheel" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="8"/>
      </OBMode>
     </OBModes>
    </OBProfile>
   </OBLibrary>
   <OBFixture OBAddress="30" OBAngle="0" OBGroupParams="340;100;100;0|340;100;100;0|340;100;100;0|340;100;100;0|340;100;100;0" OBId="9" OBInvPan="0" OBInvTilt="0" OBName="Head 1" OBUniverse="0"/>
  </OBFixtures>
  <OBFixtures>
   <OBLibrary OBMatrixId="-1" OBName="RGBW Bar.vp1">
    <OBProfile OB3DObject="System/3D/LED/LED1.png" OBAmpliPan="540" OBAmpliTilt="250" OBBeamClr="65280" OBBeamNumber="1" OBBeamNumberY="1" OBBeamOpening="16" OBDim="0" OBFixtPath="RGBW Bar.vp1" OBFixtType="0" OBIntensity="5" OBPanTiltRot="0" OBPictureIndex="0" OBShapeType="0" OBSizeX="50" OBSizeY="50" OBSizeZ="50" OBTimePan="0" OBTimeTilt="0">
     <OBBeamsPos OBNumber="0"/>
     <OBModes OBCurrentMode="0" OBNumber="1">
      <OBMode OBNumber="4">
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Red" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="25"/>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Green" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="26"/>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="Blue" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="27"/>
       <OBChannel OB16BitIndex="-1" OBBeams="" OBChannelCommon="1" OBColorMax="16777215" OBColorMin="0" OBLSB="0" OBMSB="0" OBName="White / Amber" OBNumber="0" OBParamMax="0" OBParamMin="0" OBTarget="-1" OBType="31"/>
      </OBMode>
     </OBModes>
    </OBProfile>
   </OBLibrary>
   <OBFixture OBAddress="0" OBAngle="0" OBGroupParams="90;220;100;0|90;220;100;0|90;220;100;0|90;220;100;0|90;220;100;0" OBId="10" OBInvPan="0" OBInvTilt="0" OBName="Bar 1" OBUniverse="1"/>
   <OBFixture OBAddress="4" OBAngle="0" OBGroupParams="210;220;100;0|210;220;100;0|210;220;100;0|210;220;100;0|210;220;100;0" OBId="11" OBInvPan="0" OBInvTilt="0" OBName="Bar 2" OBUniverse="1"/>
  </OBFixtures>
 </OBPatch>
 <OBGroups OBNumber="5">
  <OBGlobalGroup OBName="General" OBPage="-1" OBSceneColorBack="16777215" OBSceneDrawGrid="0" OBSceneDrawImageBack="0" OBSceneImageBack="" OBSceneImageMode="0" OBSceneMagnetGrid="0" OBSceneRectX="0" OBSceneRectY="0" OBScrollX="0" OBScrollY="0" OBShortCut="F1" OBSliderValue="255" OBZoom="100">
   <OBPresetConfigs/>
  </OBGlobalGroup>
  <OBGroup OBCommonPos="0" OBFixtures="1|2|3|4" OBName="Dimmers" OBPage="-1" OBSceneColorBack="16777215" OBSceneDrawGrid="0" OBSceneDrawImageBack="0" OBSceneImageBack="" OBSceneImageMode="0" OBSceneMagnetGrid="0" OBScrollX="0" OBScrollY="0" OBShortCut="F2" OBSliderValue="255" OBZoom="100"/>
  <OBGroup OBCommonPos="0" OBFixtures="5|6|7|8" OBName="Pars" OBPage="-1" OBSceneColorBack="16777215" OBSceneDrawGrid="0" OBSceneDrawImageBack="0" OBSceneImageBack="" OBSceneImageMode="0" OBSceneMagnetGrid="0" OBScrollX="0" OBScrollY="0" OBShortCut="F3" OBSliderValue="255" OBZoom="100"/>
  <OBGroup OBCommonPos="0" OBFixtures="10|11" OBName="Bars" OBPage="-1" OBSceneColorBack="16777215" OBSceneDrawGrid="0" OBSceneDrawImageBack="0" OBSceneImageBack="" OBSceneImageMode="0" OBSceneMagnetGrid="0" OBScrollX="0" OBScrollY="0" OBShortCut="F4" OBSliderValue="255" OBZoom="100"/>
  <OBGroup OBCommonPos="0" OBFixtures="9" OBName="Head" OBPage="-1" OBSceneColorBack="16777215" OBSceneDrawGrid="0" OBSceneDrawImageBack="0" OBSceneImageBack="" OBSceneImageMode="0" OBSceneMagnetGrid="0" OBScrollX="0" OBScrollY="0" OBShortCut="F5" OBSliderValue="255" OBZoom="100"/>
 </OBGroups>
 <OBPages OBNumber="2">
  <OBPage OBDisplayMode="0" OBDrawPicture="0" OBName="Looks" OBPicture="" OBSliderValue="255">
   <OBScenes OBNumber="4">
    <OBScene OBAutoRelease="0" OBBeamOn="0" OBBeatMode="0" OBBlOut="0" OBButtonSize="0" OBCheckInList="0" OBCheckOutList="0" OBColor="0|0|0|0" OBCustomFadeIn="0" OBCustomFadeOut="0" OBDefaultButPic="1" OBDimmer="50" OBDisplayClr="8421504" OBDisplayInfos="1" OBDynamicFadeIn="0" OBDynamicFadeOut="0" OBFadeIn="2000" OBFadeInDelay="0" OBFadeInId="-1" OBFadeInList="0" OBFadeOut="2000" OBFadeOutDelay="0" OBFadeOutId="-1" OBFadeOutList="0" OBJumpMode="0" OBLiveColor="0" OBLoop="0" OBMemory="0" OBMidiFeedBack="0" OBName="Warm" OBOnOff="1" OBPause="0" OBPhasing="0" OBPlayInCurPage="1" OBPlaySound="0" OBPlayingScene="0" OBPosX="0" OBPosY="0" OBPriority="1" OBRelease="0" OBSAIndex="-1" OBShortCut="1" OBSpeed="50">
     <OBActivUniverses OBNumber="2">
      <OBActivUniverse OBActivBuffer="11110000001111111111110000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="0"/>
      <OBActivUniverse OBActivBuffer="11111111000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="1"/>
     </OBActivUniverses>
     <OBSteps OBNumber="1">
      <OBStep OBFade="0" OBWait="1000">
       <SData SIds="1|1|2|1|3|1|4|1|5|3|6|3|7|3|8|3|10|4|11|4" SLvl="00000018789c3b71e2c489ff15220814c55001c200b5da0cef"/>
      </OBStep>
     </OBSteps>
    </OBScene>
    <OBScene OBAutoRelease="0" OBBeamOn="0" OBBeatMode="0" OBBlOut="0" OBButtonSize="0" OBCheckInList="0" OBCheckOutList="0" OBColor="0|0|0|0" OBCustomFadeIn="0" OBCustomFadeOut="0" OBDefaultButPic="1" OBDimmer="50" OBDisplayClr="8421504" OBDisplayInfos="1" OBDynamicFadeIn="0" OBDynamicFadeOut="0" OBFadeIn="2000" OBFadeInDelay="0" OBFadeInId="-1" OBFadeInList="0" OBFadeOut="2000" OBFadeOutDelay="0" OBFadeOutId="-1" OBFadeOutList="0" OBJumpMode="0" OBLiveColor="0" OBLoop="0" OBMemory="0" OBMidiFeedBack="0" OBName="Cold" OBOnOff="1" OBPause="0" OBPhasing="0" OBPlayInCurPage="1" OBPlaySound="0" OBPlayingScene="0" OBPosX="1" OBPosY="0" OBPriority="1" OBRelease="0" OBSAIndex="-1" OBShortCut="2" OBSpeed="50">
     <OBActivUniverses OBNumber="2">
      <OBActivUniverse OBActivBuffer="11110000001111111111110000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="0"/>
      <OBActivUniverse OBActivBuffer="11111111000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="1"/>
     </OBActivUniverses>
     <OBSteps OBNumber="1">
      <OBStep OBFade="0" OBWait="1000">
       <SData SIds="1|1|2|1|3|1|4|1|5|3|6|3|7|3|8|3|10|4|11|4" SLvl="00000018789caba8a8a86008f88f4015ff6d40180080420a83"/>
      </OBStep>
     </OBSteps>
    </OBScene>
    <OBScene OBAutoRelease="0" OBBeamOn="0" OBBeatMode="0" OBBlOut="0" OBButtonSize="0" OBCheckInList="0" OBCheckOutList="0" OBColor="0|0|0|0" OBCustomFadeIn="0" OBCustomFadeOut="0" OBDefaultButPic="1" OBDimmer="50" OBDisplayClr="8421504" OBDisplayInfos="1" OBDynamicFadeIn="0" OBDynamicFadeOut="0" OBFadeIn="1000" OBFadeInDelay="0" OBFadeInId="-1" OBFadeInList="0" OBFadeOut="1000" OBFadeOutDelay="0" OBFadeOutId="-1" OBFadeOutList="0" OBJumpMode="0" OBLiveColor="0" OBLoop="0" OBMemory="0" OBMidiFeedBack="0" OBName="Spot" OBOnOff="1" OBPause="0" OBPhasing="0" OBPlayInCurPage="1" OBPlaySound="0" OBPlayingScene="0" OBPosX="2" OBPosY="0" OBPriority="1" OBRelease="0" OBSAIndex="-1" OBShortCut="3" OBSpeed="50">
     <OBActivUniverses OBNumber="2">
      <OBActivUniverse OBActivBuffer="11110000000000000000000000000011111100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="0"/>
      <OBActivUniverse OBActivBuffer="00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="1"/>
     </OBActivUniverses>
     <OBSteps OBNumber="1">
      <OBStep OBFade="0" OBWait="1000">
       <SData SIds="9|6|1|1|2|1|3|1|4|1" SLvl="0000000a789c6b88faff9f814103080018b50379"/>
      </OBStep>
     </OBSteps>
    </OBScene>
    <OBScene OBAutoRelease="0" OBBeamOn="0" OBBeatMode="0" OBBlOut="0" OBButtonSize="0" OBCheckInList="0" OBCheckOutList="0" OBColor="0|0|0|0" OBCustomFadeIn="0" OBCustomFadeOut="0" OBDefaultButPic="1" OBDimmer="50" OBDisplayClr="8421504" OBDisplayInfos="1" OBDynamicFadeIn="0" OBDynamicFadeOut="0" OBFadeIn="500" OBFadeInDelay="0" OBFadeInId="-1" OBFadeInList="0" OBFadeOut="1500" OBFadeOutDelay="0" OBFadeOutId="-1" OBFadeOutList="0" OBJumpMode="0" OBLiveColor="0" OBLoop="0" OBMemory="0" OBMidiFeedBack="0" OBName="Full" OBOnOff="1" OBPause="0" OBPhasing="0" OBPlayInCurPage="1" OBPlaySound="0" OBPlayingScene="0" OBPosX="3" OBPosY="0" OBPriority="1" OBRelease="0" OBSAIndex="-1" OBShortCut="4" OBSpeed="50">
     <OBActivUniverses OBNumber="2">
      <OBActivUniverse OBActivBuffer="11110000001111111111110000000011111100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="0"/>
      <OBActivUniverse OBActivBuffer="11111111000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="1"/>
     </OBActivUniverses>
     <OBSteps OBNumber="1">
      <OBStep OBFade="0" OBWait="1000">
       <SData SIds="1|1|2|1|3|1|4|1|5|3|6|3|7|3|8|3|10|4|11|4|9|6" SLvl="0000001e789cfbff1f3b6868f8ff9f810100c6ea1ae7"/>
      </OBStep>
     </OBSteps>
    </OBScene>
   </OBScenes>
  </OBPage>
  <OBPage OBDisplayMode="0" OBDrawPicture="0" OBName="Chases" OBPicture="" OBSliderValue="255">
   <OBScenes OBNumber="2">
    <OBScene OBAutoRelease="0" OBBeamOn="0" OBBeatMode="0" OBBlOut="0" OBButtonSize="0" OBCheckInList="0" OBCheckOutList="0" OBColor="0|0|0|0" OBCustomFadeIn="0" OBCustomFadeOut="0" OBDefaultButPic="1" OBDimmer="50" OBDisplayClr="8421504" OBDisplayInfos="1" OBDynamicFadeIn="0" OBDynamicFadeOut="0" OBFadeIn="1000" OBFadeInDelay="0" OBFadeInId="-1" OBFadeInList="0" OBFadeOut="1000" OBFadeOutDelay="0" OBFadeOutId="-1" OBFadeOutList="0" OBJumpMode="0" OBLiveColor="0" OBLoop="0" OBMemory="0" OBMidiFeedBack="0" OBName="Rainbow" OBOnOff="1" OBPause="0" OBPhasing="0" OBPlayInCurPage="1" OBPlaySound="0" OBPlayingScene="0" OBPosX="0" OBPosY="0" OBPriority="1" OBRelease="0" OBSAIndex="-1" OBSpeed="50">
     <OBActivUniverses OBNumber="2">
      <OBActivUniverse OBActivBuffer="00000000001111111111110000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="0"/>
      <OBActivUniverse OBActivBuffer="11111111000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="1"/>
     </OBActivUniverses>
     <OBSteps OBNumber="3">
      <OBStep OBFade="800" OBWait="400">
       <SData SIds="5|3|6|3|7|3|8|3|10|4|11|4" SLvl="00000014789cfbcfc0f01f0981310049ca05fb"/>
      </OBStep>
      <OBStep OBFade="800" OBWait="400">
       <SData SLvl="00000014789c63f8cfc0808c40180043d005fb"/>
      </OBStep>
      <OBStep OBFade="800" OBWait="400">
       <SData SLvl="00000014789c6360f8cf80828018003dd605fb"/>
      </OBStep>
     </OBSteps>
    </OBScene>
    <OBScene OBAutoRelease="0" OBBeamOn="0" OBBeatMode="0" OBBlOut="0" OBButtonSize="0" OBCheckInList="0" OBCheckOutList="0" OBColor="0|0|0|0" OBCustomFadeIn="0" OBCustomFadeOut="0" OBDefaultButPic="1" OBDimmer="50" OBDisplayClr="8421504" OBDisplayInfos="1" OBDynamicFadeIn="0" OBDynamicFadeOut="0" OBFadeIn="500" OBFadeInDelay="0" OBFadeInId="-1" OBFadeInList="0" OBFadeOut="500" OBFadeOutDelay="0" OBFadeOutId="-1" OBFadeOutList="0" OBJumpMode="0" OBLiveColor="0" OBLoop="0" OBMemory="0" OBMidiFeedBack="0" OBName="Sweep" OBOnOff="1" OBPause="0" OBPhasing="0" OBPlayInCurPage="1" OBPlaySound="0" OBPlayingScene="0" OBPosX="1" OBPosY="0" OBPriority="1" OBRelease="0" OBSAIndex="-1" OBSpeed="50">
     <OBActivUniverses OBNumber="2">
      <OBActivUniverse OBActivBuffer="00000000000000000000000000000011111100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="0"/>
      <OBActivUniverse OBActivBuffer="00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" OBUniverse="1"/>
     </OBActivUniverses>
     <OBSteps OBNumber="2">
      <OBStep OBFade="1500" OBWait="500">
       <SData SIds="9|6" SLvl="00000006789cd3b0f9ff9f810100091b0263"/>
      </OBStep>
      <OBStep OBFade="1500" OBWait="500">
       <SData SLvl="00000006789cbb6ef3ff3f0303000d350312"/>
      </OBStep>
     </OBSteps>
    </OBScene>
   </OBScenes>
  </OBPage>
 </OBPages>
 <OBEffScenes OBNumber="1">
  <OBEffScene OBAutoRelease="0" OBBeamOn="0" OBBlOut="0" OBButtonSize="0" OBColor="0|0|0|0" OBDimmer="50" OBFadeIn="0" OBFadeOut="500" OBLiveColor="0" OBLoop="0" OBMidiFeedBack="0" OBName="Colour chase" OBOnOff="1" OBPause="0" OBPhasing="0" OBPlayInCurPage="1" OBPosX="-1" OBPosY="-1" OBPriority="1" OBSpeed="50">
   <OBEffect OBEChannel="-1" OBEComeBack="0" OBEContinue="0" OBEFade="400" OBEFadeSize="1" OBEFadeTime="1" OBEHasFade="1" OBEIntensity="100" OBELen="0" OBELoopLen="0" OBENumber="8" OBEPhi="0" OBESaturation="0" OBESens="0" OBESize="2" OBEStep="1" OBETrichroType="0" OBEType="2">
    <OBEParams OBENumber="8">
     <OBETrichroClr OBEClr="0|0|255|0"/>
     <OBETrichroClr OBEClr="0|255|255|0"/>
     <OBETrichroClr OBEClr="0|255|0|0"/>
     <OBETrichroClr OBEClr="255|255|0|0"/>
     <OBETrichroClr OBEClr="255|197|25|0"/>
     <OBETrichroClr OBEClr="255|0|0|0"/>
     <OBETrichroClr OBEClr="255|0|255|0"/>
     <OBETrichroClr OBEClr="255|255|255|0"/>
    </OBEParams>
   </OBEffect>
  </OBEffScene>
 </OBEffScenes>
 <OBFadingButs OBNumber="0"/>
 <OBTimeShow OBNumber="1" OBTLCurTab="0" OBTLMaximized="0" OBTLOnTop="1" OBTLRcVideo="0|0|0|0" OBTLVisible="0">
  <OBTimeLines OBNumber="0" OBTLCurTime="0" OBTLKeepPlaying="0" OBTLLock="0" OBTLLockMarker="0" OBTLLoop="1" OBTLMoveMarker="1" OBTLPlayFrom="1" OBTLPlayLen="0" OBTLZoomPos="-1|-1" OBTLen="900000" OBTName="New"/>
 </OBTimeShow>
 <OBCommands OBCmdPos=""/>
</OBFile>
)GOLD";
    // Compared as std::string because gtest then shows the lines that differ, which matters with a
    // text of this length.
    EXPECT_EQ(SavedDocumentText(path).toStdString(), expected.toStdString());
}

// Saves the triggers on their own, apart from the project. The expected text has one section for
// preset triggers and one for channel triggers, each with the single entry that the fixture sets
// up, so every value in it can be followed back to the constructor of SBytesShow.
TEST(ShowFileBytes, TriggersFileAsAlwaysWritten)
{
    SBytesShow s;
    QString message;
    // The fixture's triggersFile names another place. The save has to go by the path it is given,
    // since that is where the result is looked for.
    const QString path = s.dir.filePath(QStringLiteral("keys.xkt"));
    ASSERT_TRUE(s.show.SaveTriggers(path, message)) << message.toStdString();
    // Both kinds of entry share OBShortCut and OBSliderValue and differ in how they name their
    // target: PrType, PrChan and PrInd for a preset, ChAddr and ChUniv for a channel. The preset
    // trigger has no DMX input set, and its entry has no OBDmxTrigger.
    const QByteArray expected = R"GOLD(<OBFile Version="">
 <PresetsTriggers>
  <PrTrig OBShortCut="R" OBSliderValue="200" PrChan="25" PrInd="2" PrType="0"/>
 </PresetsTriggers>
 <ChannelsTriggers>
  <ChTrig ChAddr="5" ChUniv="1" OBDmxTrigger="0|9|127|0|255|1" OBShortCut="B" OBSliderValue="64"/>
 </ChannelsTriggers>
</OBFile>
)GOLD";
    // An exact comparison also catches an attribute that is newly written with its default value,
    // which a check of single attributes would miss.
    EXPECT_EQ(SavedDocumentText(path).toStdString(), expected.toStdString());
}

namespace {

// Lines of every kind with blocks whose texts need escaping, and a marker.
void AddTimeLines(CShow& show)
{
    // The data is put together from the inside out. Appending to these lists stores a copy, so a
    // block must be complete before it goes into its line, and a line before it goes into the tab;
    // later changes to the local variable would not reach the show.
    CTimeLinesData tab;
    // The name is saved as an attribute of the tab's own element, so it puts angle brackets, an
    // ampersand and quotes outside the blocks as well.
    tab.name = QStringLiteral("Show <1> & \"2\"");
    CTimeLineData scenes;
    scenes.name = QStringLiteral("Scenes");
    CTimeBlockData warm;
    warm.start = 1000;
    warm.stop = 3000;
    // Agrees with the two times above: 3000 - 1000 = 2000. Keep the three in step when changing
    // one.
    warm.length = 2000;
    // The block points at objects of this show, so the example show has to be built first. Page 0
    // is "Looks" and its scene 0 is "Warm".
    warm.page = show.pages[0];
    warm.scene = show.pages[0]->scenes[0];
    // Each line with a filled block also gets one with nothing set, so that both ways of writing
    // are compared on default values too. The type of this line is left at its default.
    scenes.blocks << warm << CTimeBlockData();
    CTimeLineData sound;
    sound.name = QStringLiteral("Music");
    sound.type = CTimeLineData::TYPE_SOUND;
    CTimeBlockData song;
    song.start = 500;
    // Has all five characters that are special in XML. In the saved attribute the ampersand, both
    // angle brackets and the double quotes are replaced by entities, while the apostrophes stay as
    // they are, because the attribute value stands in double quotes.
    song.mediaFile = QStringLiteral("/shows/a & b <\"c\">'d'.wav");
    song.mediaLength = 180000;
    song.filter = true;
    song.filterFc = 440;
    sound.blocks << song << CTimeBlockData();
    CTimeLineData video;
    video.type = CTimeLineData::TYPE_VIDEO;
    video.blocks << CTimeBlockData();
    // A line without blocks covers the case where there is nothing to stream, and its element must
    // still come out exactly as the tree would give it.
    CTimeLineData empty;
    tab.lines << scenes << sound << video << empty;
    CTimeMarkerData cue;
    cue.time = 2000;
    cue.name = QStringLiteral("Cue");
    tab.markers << cue;
    // The same tab goes in twice, as two copies. Each has 2 scene blocks, 2 sound blocks and 1
    // video block, which makes the 10 blocks the test below counts. The second copy also shows
    // that streaming carries on correctly after a whole tab has been finished.
    show.timeShow.tabs << tab << tab;
}

} // namespace

// A save writes a time line's blocks straight into the text instead of building them as a
// tree: the text must be the tree's to the byte.
TEST(ShowFileBytes, StreamedTimeLineBlocksAreTheTreesText)
{
    SBytesShow s;
    // Needed for the test to mean anything: the example show has no time-line blocks of its own,
    // as its expected text above shows, so without these there would be nothing to stream.
    AddTimeLines(s.show);
    QString message;
    const QString path = s.dir.filePath(QStringLiteral("show.xk3"));
    ASSERT_TRUE(s.show.Save(path, message)) << message.toStdString();

    // The reference text. This document is not switched to streaming, so WriteShow builds each
    // block as an element. It is filled from the same show after the save, which means that saving
    // must leave the show as it was.
    CDravikFile tree;
    tree.Init();
    s.show.WriteShow(tree);
    QByteArray expected;
    // The 1 is the indent and has to match the one used by the save, otherwise each nested line
    // would differ.
    tree.ToByteArray(expected, 1);
    const QByteArray saved = SavedDocumentText(path);
    EXPECT_EQ(saved.toStdString(), expected.toStdString());
    // Equal texts alone would also pass if both ways lost the blocks, so they are counted: 2 tabs
    // with 2 + 2 + 1 blocks each. The space at the end of the search text keeps out longer element
    // names that begin the same way.
    EXPECT_EQ(saved.count("<OBTimeBlock "), 10);
    // Checks the escaping against a literal text for the same reason: both ways could make the
    // same mistake and still agree with each other.
    EXPECT_TRUE(saved.contains(R"(OBTBFile="/shows/a &amp; b &lt;&quot;c&quot;&gt;'d'.wav")"));

    // The document held in memory is the tree as before; the save's is not.
    EXPECT_EQ(tree.GetRoot().elementsByTagName(QStringLiteral("OBTimeBlock")).count(), 10);
    CDravikFile streamed;
    streamed.Init();
    // Has to be set before WriteShow, because the choice between element and text is made while
    // the blocks are being written.
    streamed.SetStreaming(true);
    s.show.WriteShow(streamed);
    // The streamed blocks are not in the tree, so code that walks the document to find or count
    // blocks sees none. CountElements includes them and is the call to use where the number
    // matters, as the next line shows with 10.
    EXPECT_EQ(streamed.GetRoot().elementsByTagName(QStringLiteral("OBTimeBlock")).count(), 0);
    EXPECT_EQ(streamed.CountElements(QStringLiteral("OBTimeBlock")), 10);
    QByteArray again;
    // The streamed text takes its place in the document only in this call, and the result must
    // again match the tree's text, here without going through a file.
    streamed.ToByteArray(again, 1);
    EXPECT_EQ(again, expected);
}

// Streamed blocks still count against what an open takes: a show past the block limit is
// not saved into a file that would not open again.
TEST(ShowFileBytes, StreamedBlocksCountAgainstTheLimit)
{
    SBytesShow s;
    CTimeLinesData tab;
    CTimeLineData line;
    line.type = CTimeLineData::TYPE_SOUND;
    // The number has to stay above the limit for this test to work: if the limit is raised, raise
    // it here and in the message below. All blocks are in a single line of a single tab, so a
    // total of 100001 comes from this loop alone.
    for (int i = 0; i < 100001; ++i)
        line.blocks.append(CTimeBlockData());
    tab.lines << line;
    s.show.timeShow.tabs << tab;
    QString message;
    const QString path = s.dir.filePath(QStringLiteral("show.xk3"));
    // EXPECT and not ASSERT, so that the message and the missing file are still checked if the
    // save wrongly succeeds.
    EXPECT_FALSE(s.show.Save(path, message));
    // The message has to give the real total, written without a thousands separator. With
    // streaming, that total cannot come from elements in the tree, so this also shows that the
    // streamed blocks were counted.
    EXPECT_TRUE(message.contains(QStringLiteral("100001 time-line blocks"))) << message.toStdString();
    // The directory was empty before, so a file at this path could only come from the refused
    // save. A partly written project must not be left behind either.
    EXPECT_FALSE(QFile::exists(path));
}
