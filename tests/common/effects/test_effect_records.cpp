/*
 * Checks that effects survive being stored as "OBEffect" records, and what the reader makes of
 * incomplete, odd or out-of-range ones. Effects come from the sample maker, a constructor or a
 * small XML text; they pass through the writer, the reader or the copier, and the result is
 * compared field by field or as record text. The program kind is shared state that changes what is
 * written, read and created, so the Orbena tests hold a scoped switch while they run. The last
 * test covers the starting values set by the sizing constructors.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "support/EffectKit.h"
#include "support/ProfileKit.h"

namespace {

// Builds one record element. Attributes and children go in as raw XML, so values need their own
// quotes. Both are substituted in one step, so a "%1" inside the attributes would not be replaced
// by the children.
QString Xml(int type, const QString& attributes, const QString& children = QString())
{
    return QString("<OBEffect OBEType='%1' %2>%3</OBEffect>").arg(type).arg(attributes, children);
}

// An "OBEParams" list of `count` identical items.
QString Items(int count, const QString& item)
{
    // A count of 0 gives an empty list element, not a missing one.
    QString list = "<OBEParams>";
    for (int i = 0; i < count; ++i)
        list += item;
    return list + "</OBEParams>";
}

} // namespace

TEST(EffectRecords, WriteReadWriteIsStableForEveryType)
{
    for (int type : AllEffectTypes()) {
        SCOPED_TRACE(type);
        std::unique_ptr<CEffect> sample = MakeSampleEffect(type);
        // The document holds the record written from the sample. Read() builds a new effect from
        // it, whose own record must then match the first text.
        EffectDoc doc(sample.get());
        std::unique_ptr<CEffect> read = doc.Read();
        // Guards the dereference below. A failed ASSERT leaves the whole test, so later types are
        // not tried; the trace names the type that stopped it.
        ASSERT_TRUE(read);
        EXPECT_EQ(typeid(*read), typeid(*sample));
        EXPECT_EQ(RecordText(read.get()), doc.Text());
        // Every stored field left its default, so a key the reader missed shows here.
        std::unique_ptr<CEffect> fresh(CreateEffect(type));
        EXPECT_NE(RecordText(fresh.get()), doc.Text());
    }
}

TEST(EffectRecords, RecordLayout)
{
    std::unique_ptr<CEffect> gradient = MakeSampleEffect(EFFECT_GRADIENT);
    // Peg positions are fractions in memory and whole percents in the record, so the middle peg is
    // written as 50. "OBENumber" on the list is the number of pegs.
    EXPECT_EQ(RecordText(gradient.get()),
              "OBEffect{OBEChannel=-2 OBEDirection=5 OBEFadeTime=0 OBEGradType=1 OBEIntensity=80 OBELen=4000 "
              "OBELoopLen=3000 OBEPhi=20 OBESId=101 OBESaturation=30 OBEType=1}"
              "(OBEParams{OBENumber=3}(OBEPeg{OBEPegClr=10|20|30|40 OBEPegPos=0} "
              "OBEPeg{OBEPegClr=200|100|0|5 OBEPegPos=50} OBEPeg{OBEPegClr=255|255|255|0 OBEPegPos=100}))");

    // No default-effect number: no "OBESId". The media area: "left|top|width|height".
    CMatrixMediaEffect media;
    media.area = true;
    // A QRect made from two points includes both corners: x 10 to 39 is 30 wide and y 20 to 59 is
    // 40 high, hence "10|20|30|40".
    media.areaRect = QRect(QPoint(10, 20), QPoint(39, 59));
    EXPECT_EQ(RecordText(&media),
              "OBEffect{OBEApplySel=0 OBEArea=1 OBEChannel=-1 OBEFade=0 OBEFadeTime=1 OBEFile= OBEIntensity=100 "
              "OBELen=0 OBELoopLen=0 OBEMediaType=0 OBENbCols=0 OBENbRows=0 OBEPhi=0 OBERcArea=10|20|30|40 "
              "OBERcDisplay=0|0|0|0 OBESaturation=0 OBEType=12}");

    // Pan/tilt: "OBENumber" counts the control points; the computed shape is not stored.
    CPanTiltEffect panTilt;
    panTilt.nbControls = 2;
    panTilt.ctrlX = {1, 2};
    panTilt.ctrlY = {3, 4};
    panTilt.shapePan = {9, 9, 9};
    // Compares just the end of the text, so the effect's own attributes do not matter here.
    EXPECT_TRUE(RecordText(&panTilt).endsWith(
        "(OBEParams{OBENumber=2}(OBEPanTiltPos{OBEPosX=1 OBEPosY=3} OBEPanTiltPos{OBEPosX=2 OBEPosY=4}))"));
}

TEST(EffectRecords, CopyHasTheSourcesRecord)
{
    for (int type : AllEffectTypes()) {
        SCOPED_TRACE(type);
        std::unique_ptr<CEffect> sample = MakeSampleEffect(type);
        // Set on the source so that the check below proves the copy starts unmodified instead of
        // taking the flag over.
        sample->modified = true;
        std::unique_ptr<CEffect> copy(CopyEffect(sample.get()));
        ASSERT_TRUE(copy);
        EXPECT_EQ(typeid(*copy), typeid(*sample));
        EXPECT_FALSE(copy->modified);
        QString expected = RecordText(sample.get());
        if (type == EFFECT_MATRIX_TEXT)
            expected.replace("OBEFadeTime=1", "OBEFadeTime=0");  // a text copy never cross-fades
        EXPECT_EQ(RecordText(copy.get()), expected);
    }
}

// An unusable type gives a null effect, not a default one. The cases are an unassigned number
// between valid ones, no type at all, and the numbers just outside the valid range.
TEST(EffectRecords, UnknownOrMissingTypeIsSkipped)
{
    for (const QString& xml : {QString("<OBEffect OBEType='7' OBELen='5'/>"), QString("<OBEffect OBELen='5'/>"),
                               QString("<OBEffect OBEType='0'/>"), QString("<OBEffect OBEType='15'/>")}) {
        SCOPED_TRACE(xml.toStdString());
        EXPECT_FALSE(ReadRecordXml(xml));
    }
    // A record with no attributes but a known type still reads, so it is the type alone that
    // rejects the records above.
    EXPECT_TRUE(ReadRecordAs<CPresetEffect>(Xml(5, "")));
}

TEST(EffectRecords, AbsentKeysKeepDefaultsOrFollowTheirRules)
{
    // Keys "absent reads 0" are reset even where the constructor says otherwise.
    auto panTilt = ReadRecordAs<CPanTiltEffect>(Xml(4, "OBEStart='1'"));
    ASSERT_TRUE(panTilt);
    EXPECT_EQ(panTilt->shapeType, 0);
    EXPECT_EQ(panTilt->nbControls, 4);
    EXPECT_EQ(panTilt->fade, 600);

    auto chase = ReadRecordAs<CTrichroEffect>(Xml(2, "OBESize='5'"));
    ASSERT_TRUE(chase);
    // The fade size is not in the record and follows the size: 5 gives 2 and, in the animation
    // below, 3 gives 1, which fits half the size rounded down.
    EXPECT_EQ(chase->fadeSize, 2);
    auto anim = ReadRecordAs<CMatrixAnimEffect>(Xml(10, "OBESize='3'"));
    ASSERT_TRUE(anim);
    // The spacing has no key either and takes the size itself, 3.
    EXPECT_EQ(anim->space, 3);
    EXPECT_EQ(anim->fadeSize, 1);
    EXPECT_TRUE(anim->hasFade);

    auto text = ReadRecordAs<CMatrixTextEffect>(Xml(13, "OBEFontFamily='Courier' OBETextClr='1|2|3|4'"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->font.family(), "Courier");
    // The size is compared with what Qt gives a plain Courier font, because that default can
    // differ between systems.
    EXPECT_EQ(text->font.pointSize(), QFont("Courier").pointSize());
    EXPECT_EQ(text->font.weight(), QFont::Normal);
    EXPECT_FALSE(text->font.italic());
    EXPECT_EQ(text->textColor, COBColor(1, 2, 3, 4));
    EXPECT_EQ(text->backColor, COBColor(1, 2, 3, 4));  // repeats the text colour
    EXPECT_FALSE(text->fadeTime);
    // Without any keys the font falls back to Arial and the text colour to zero. Direction 9 is no
    // valid direction and becomes centred.
    text = ReadRecordAs<CMatrixTextEffect>(Xml(13, "OBEDirection='9'"));
    EXPECT_EQ(text->font.family(), "Arial");
    EXPECT_EQ(text->textColor, COBColor(0, 0, 0, 0));
    EXPECT_EQ(text->textDirection, DIR_CENTER);

    // A length that is not a number reads as 0 and does not disturb the intensity next to it. The
    // absent default-effect number reads as -1, not 0.
    auto gradient = ReadRecordAs<CGradientEffect>(Xml(1, "OBELen='abc' OBEIntensity='50'"));
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->length, 0);
    EXPECT_EQ(gradient->intensity, 50);
    EXPECT_EQ(gradient->defaultId, -1);
    EXPECT_TRUE(gradient->pegColors.isEmpty());

    auto preset = ReadRecordAs<CPresetEffect>(Xml(5, "OBEPrValue='80' OBECursor='0'"));
    ASSERT_TRUE(preset);
    // A stored cursor of 0 makes the reader ignore the 80 and use 50. The next record has no
    // cursor key and keeps its 80, so an absent cursor does not count as 0.
    EXPECT_EQ(preset->value, 50);
    preset = ReadRecordAs<CPresetEffect>(Xml(5, "OBEPrValue='80'"));
    EXPECT_EQ(preset->value, 80);
}

TEST(EffectRecords, ListItemsCarryMissingValuesOver)
{
    // The first peg has no colour and starts from zero, the second repeats position 30, and the
    // third repeats colour 1|2|3|4. The count of 5 adds no pegs: three entries give three pegs.
    auto gradient = ReadRecordAs<CGradientEffect>(Xml(1, "", "<OBEParams OBENumber='5'>"
                                                             "<OBEPeg OBEPegPos='30'/>"
                                                             "<OBEPeg OBEPegClr='1|2|3|4'/>"
                                                             "<OBEPeg OBEPegPos='100'/></OBEParams>"));
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->pegColors,
              (QList<COBColor>{COBColor(0, 0, 0, 0), COBColor(1, 2, 3, 4), COBColor(1, 2, 3, 4)}));
    EXPECT_EQ(gradient->pegPositions, (QList<double>{0.3, 0.3, 1.0}));

    // The effect's number equals the three colour items, so no default colours are added to the
    // list. The "Other" element is not a colour and is passed over.
    auto chase = ReadRecordAs<CTrichroEffect>(
        Xml(2, "OBENumber='3'", "<OBEParams><OBETrichroClr/><OBETrichroClr OBEClr='9|8|7|6'/>"
                                "<OBETrichroClr/><Other/></OBEParams>"));
    ASSERT_TRUE(chase);
    EXPECT_EQ(chase->colors,
              (QList<COBColor>{COBColor(0, 0, 0, 0), COBColor(9, 8, 7, 6), COBColor(9, 8, 7, 6)}));

    auto panTilt = ReadRecordAs<CPanTiltEffect>(
        Xml(4, "", "<OBEParams><OBEPanTiltPos OBEPosY='7'/><OBEPanTiltPos OBEPosX='5'/></OBEParams>"));
    ASSERT_TRUE(panTilt);
    // The first point has no x and gets 0; the second has no y and repeats 7.
    EXPECT_EQ(panTilt->ctrlX, (QVector<int>{0, 5}));
    EXPECT_EQ(panTilt->ctrlY, (QVector<int>{7, 7}));

    // Curve values restart from their defaults in every item; ratio, active flag and
    // channel carry over; the channel number keeps its low 8 bits.
    auto curve = ReadRecordAs<CCurveEffect>(
        Xml(3, "OBELen='4000' OBEPrecision='2'",
            "<OBEParams><OBECurveParam OBEAmpli='10' OBERatio='250' OBEActivChan='1' OBEChanType='7' "
            "OBEChanNum='300' OBEFine='1'/><OBECurveParam OBEOffset='5'/></OBEParams>"));
    ASSERT_TRUE(curve);
    // Precision 2 gives 50 steps, so a length of 4000 ms makes steps of 4000 / 50 = 80 ms.
    EXPECT_EQ(curve->nbSteps, 50);
    EXPECT_FLOAT_EQ(curve->stepTime, 80.0f);
    ASSERT_EQ(curve->params.size(), 2);
    EXPECT_EQ(curve->params[0].amplitude, 10);
    // Amplitude 10 belonged to the first item, so the second is back at the default 255, while
    // ratio 250 (2.5) is carried over.
    EXPECT_EQ(curve->params[1].amplitude, 255);
    EXPECT_EQ(curve->params[1].offset, 5);
    EXPECT_FALSE(curve->params[1].fine);
    EXPECT_FLOAT_EQ(curve->params[1].ratio, 2.5f);
    EXPECT_EQ(curve->activeChannels, (QList<bool>{true, true}));
    EXPECT_EQ(curve->channelTypes, (QList<int>{7, 7}));
    // 300 does not fit in a byte: 300 - 256 = 44, and the second item repeats it.
    EXPECT_EQ(curve->channelNumbers, (QList<unsigned char>{44, 44}));
    ASSERT_EQ(curve->samples.size(), 2);
    // Each item gets a zeroed table of 200 samples, whatever the number of steps (50 here).
    EXPECT_EQ(curve->samples[1], QVector<unsigned int>(200, 0));

    // Preset items: no channel type adds nothing, no index means any (-1); a preset item
    // needs both types. A missing first list does not stop the second.
    auto preset = ReadRecordAs<CPresetEffect>(
        Xml(5, "", "<OBEPresets><OBEPreset OBEType1='21' OBEType2='0'/><OBEPreset OBEType1='4'/>"
                   "<OBEPreset OBEType1='8' OBEType2='1' OBEIndex='2'/></OBEPresets>"));
    ASSERT_TRUE(preset);
    EXPECT_TRUE(preset->channelTypes.isEmpty());
    // The middle item lacks its second type and is dropped. The first has a second type of 0 and
    // is kept, so a zero that is present differs from a missing key.
    EXPECT_EQ(preset->presetTypes, (QList<int>{21, 8}));
    EXPECT_EQ(preset->presetEffectTypes, (QList<int>{0, 1}));
    EXPECT_EQ(preset->presetIndexes, (QList<int>{-1, 2}));
    preset = ReadRecordAs<CPresetEffect>(
        Xml(5, "", "<OBEChannels><OBEChannel OBEIndex='3'/><OBEChannel OBEType1='15'/></OBEChannels>"));
    EXPECT_EQ(preset->channelTypes, (QList<int>{15}));
    EXPECT_EQ(preset->channelIndexes, (QList<int>{-1}));
}

// The reader moves through child lists, but must hand back the "OBEffect" element as the current
// one, both for a record without children and for one with two lists.
TEST(EffectRecords, ReaderLeavesTheRecordCurrent)
{
    for (const QString& children : {QString(), QString("<OBEParams><OBEPeg/></OBEParams><OBEFixts/>")}) {
        QDomElement current;
        ASSERT_TRUE(ReadRecordXml(Xml(1, "", children), &current));
        EXPECT_EQ(current.tagName(), "OBEffect");
    }
}

TEST(EffectRecords, PegPositionsAndRatiosAreWholeHundredths)
{
    CGradientEffect gradient;
    gradient.pegColors = {COBColor(), COBColor(), COBColor()};
    gradient.pegPositions = {0.257, 0.29, 1.0};
    // The document is a temporary that ends with this statement; the effect it returned is owned
    // separately and stays usable. In binary, 0.29 * 100 comes out just under 29, so plain
    // truncation would give 28, while 0.257 must still drop to 25 hundredths.
    auto read = EffectDoc(&gradient).Read();
    // Truncated, but 0.29 (stored in binary just below) keeps its hundredth.
    EXPECT_EQ(static_cast<CGradientEffect*>(read.get())->pegPositions, (QList<double>{0.25, 0.29, 1.0}));

    CCurveEffect curve;
    curveEffectParam p;
    p.ratio = 5.025f;
    curve.AppendEntry(p, true, 7, 0);
    read = EffectDoc(&curve).Read();
    // 5.025 is 502.5 hundredths, cut to 502 and read back as 5.02.
    EXPECT_FLOAT_EQ(static_cast<CCurveEffect*>(read.get())->params[0].ratio, 5.02f);
}

TEST(EffectRecords, MediaAreaAndFrames)
{
    // The rectangles count only with the area flag; they need exactly four parts.
    const QString rects = "OBERcArea='10|20|30|40' OBERcDisplay='1|2|3'";
    auto media = ReadRecordAs<CMatrixMediaEffect>(Xml(12, rects));
    ASSERT_TRUE(media);
    EXPECT_TRUE(media->areaRect.isNull());
    media = ReadRecordAs<CMatrixMediaEffect>(Xml(12, "OBEArea='1' " + rects));
    EXPECT_EQ(media->areaRect, QRect(QPoint(10, 20), QPoint(39, 59)));
    // The display rectangle has three parts instead of four, so it stays null although the area
    // flag is set; the valid one beside it is still read.
    EXPECT_TRUE(media->displayRect.isNull());
    EXPECT_TRUE(RecordText(media.get()).contains("OBERcArea=10|20|30|40"));

    // Frames are read for media type 2 only; an item without data or with data that is no
    // picture adds nothing.
    QString good;
    {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        // Makes a real picture in memory and encodes it as the record's text form, so the list
        // below holds one item that must decode.
        SampleFrame(3).save(&buffer, "BMP");
        COBFile::WriteCompressedDmxBuffer(bmp, good);
    }
    QString junk;
    // Encoded the same way, so this item passes the decoding step and fails later, as a picture.
    COBFile::WriteCompressedDmxBuffer("not a picture", junk);
    const QString list = QString("<OBEParams><OBEPixmap OBEData='%1'/><OBEPixmap/><OBEPixmap OBEData='%2'/>"
                                 "<OBEPixmap OBEData='zz'/></OBEParams>")
                             .arg(good, junk);
    media = ReadRecordAs<CMatrixMediaEffect>(Xml(12, "OBEMediaType='2'", list));
    ASSERT_EQ(media->frames.size(), 1);
    // Loading a BMP may choose another pixel format; converting it first makes the comparison
    // about the picture itself.
    EXPECT_EQ(media->frames[0].convertToFormat(QImage::Format_RGB32), SampleFrame(3));
    // The same list gives no frames under media type 1, and type 2 without a list gives none
    // either.
    EXPECT_TRUE(ReadRecordAs<CMatrixMediaEffect>(Xml(12, "OBEMediaType='1'", list))->frames.isEmpty());
    EXPECT_TRUE(ReadRecordAs<CMatrixMediaEffect>(Xml(12, "OBEMediaType='2'"))->frames.isEmpty());

    // Frames are written for media type 2 only.
    std::unique_ptr<CEffect> sample = MakeSampleEffect(EFFECT_MATRIX_MEDIA);
    static_cast<CMatrixMediaEffect*>(sample.get())->mediaType = 1;
    EXPECT_FALSE(RecordText(sample.get()).contains("OBEPixmap"));
}

TEST(EffectRecords, MissingMediaPathsAreCutToTheProgramFolder)
{
    // The test relies on this path not existing. The part before "System" is dropped when the
    // record is written again, and the effect's name is the file name without folder or extension.
    const QString xml = "OBEFile='/gone/away/System/Effects/fire.gif'";
    for (int type : {EFFECT_MATRIX_GIF, EFFECT_MATRIX_MEDIA, EFFECT_MATRIX_VIDEO}) {
        std::unique_ptr<CEffect> effect = ReadRecordXml(Xml(type, xml));
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->GetDefaultName(), "fire");
        EXPECT_TRUE(RecordText(effect.get()).contains("OBEFile=System/Effects/fire.gif")) << type;
    }
}

// Values that the generators divide or index by are brought into range, whatever the file says.
TEST(EffectRecords, ParametersFromAFileAreKeptInRange)
{
    // The attributes and the number of listed colours are the input; the other fields are the
    // values expected after reading. The spacing is checked for the matrix animation alone.
    struct ChaseCase {
        QString attributes;
        int colors;
        int number, size, fadeSize, step, space;
    };
    // The rows pin the limits: number is held within 2 to 20, size, step and spacing are at least
    // 1, and the fade size is at least 0. The last row shows that absent keys end at the same
    // lower values.
    const QList<ChaseCase> chases = {
        {"OBENumber='0' OBESize='0' OBEStep='0' OBESpace='0'", 0, 2, 1, 0, 1, 1},
        {"OBENumber='-3' OBESize='-4' OBEStep='-1' OBEFadeSize='-2' OBESpace='-9'", 1, 2, 1, 0, 1, 1},
        {"OBENumber='50' OBESize='6' OBEStep='3' OBEFadeSize='2' OBESpace='4'", 5, 20, 6, 2, 3, 4},
        {"", 0, 2, 1, 0, 1, 1},
    };
    for (const ChaseCase& c : chases) {
        SCOPED_TRACE(c.attributes.toStdString());
        const QString list = Items(c.colors, "<OBETrichroClr OBEClr='7|7|7|7'/>");
        auto chase = ReadRecordAs<CTrichroEffect>(Xml(2, c.attributes, list));
        auto anim = ReadRecordAs<CMatrixAnimEffect>(Xml(10, c.attributes, list));
        ASSERT_TRUE(chase && anim);
        // Both effects are viewed through their shared base, so one set of checks covers the two
        // record types.
        for (CColorChase* e : {static_cast<CColorChase*>(chase.get()), static_cast<CColorChase*>(anim.get())}) {
            EXPECT_EQ(e->number, c.number);
            EXPECT_EQ(e->size, c.size);
            EXPECT_EQ(e->fadeSize, c.fadeSize);
            EXPECT_EQ(e->step, c.step);
            // The list is filled up to the number of colours in use. With 5 listed and a number of
            // 50 cut to 20, entries 5 to 19 come from the default palette at the same index, which
            // therefore needs at least 20 entries. Listed colours beyond the number would be kept.
            EXPECT_EQ(e->colors.size(), qMax(c.colors, c.number));
            for (int i = 0; i < e->colors.size(); ++i)
                EXPECT_EQ(e->colors[i], i < c.colors ? COBColor(7, 7, 7, 7) : defaultClrArray[i]);
        }
        EXPECT_EQ(anim->space, c.space);
    }

    auto anim = ReadRecordAs<CMatrixAnimEffect>(Xml(10, "OBENbRows='-2' OBENbCols='-1'"));
    EXPECT_EQ(anim->rows, 0);
    EXPECT_EQ(anim->cols, 0);

    struct PanTiltCase {
        QString attributes;
        int points;
        int nbControls, nbPtsPerCtrl, start, offsetRef, phase;
    };
    // Listed points cap the control count: 10 with 3 points becomes 3, while 6 with none stays 6.
    // Without a list the cap is 1024, and points per control stay within 1 to 1024. The start must
    // lie inside the figure: 3 controls of 2 points make 6 positions, so 99 becomes 5, and with 0
    // controls it is 0. Phase is held to 0 to 100.
    const QList<PanTiltCase> panTilts = {
        {"OBENbControls='10' OBENbPtsPerCtrl='0' OBEStart='-4' OBEOffsetRef='-1' OBEPhi='-20'", 3, 3, 1, 0, 0, 0},
        {"OBENbControls='-5' OBENbPtsPerCtrl='-2' OBEStart='7'", 0, 0, 1, 0, 0, 0},
        {"OBENbControls='3' OBENbPtsPerCtrl='2' OBEStart='99' OBEOffsetRef='4' OBEPhi='250'", 3, 3, 2, 5, 4, 100},
        {"OBENbControls='6' OBEStart='11' OBEPhi='100'", 0, 6, 2, 11, 0, 100},
        // Counts no figure asks for, with no points listed: a copy would ask for them all.
        {"OBENbControls='2147483647' OBENbPtsPerCtrl='2147483647'", 0, 1024, 1024, 0, 0, 0},
        {"OBENbControls='99999' OBENbPtsPerCtrl='99999'", 2, 2, 1024, 0, 0, 0},
    };
    for (const PanTiltCase& c : panTilts) {
        SCOPED_TRACE(c.attributes.toStdString());
        auto p = ReadRecordAs<CPanTiltEffect>(
            Xml(4, c.attributes, Items(c.points, "<OBEPanTiltPos OBEPosX='1' OBEPosY='2'/>")));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->nbControls, c.nbControls);
        EXPECT_EQ(p->ctrlX.size(), c.points);
        EXPECT_EQ(p->nbPtsPerCtrl, c.nbPtsPerCtrl);
        EXPECT_EQ(p->start, c.start);
        EXPECT_EQ(p->offsetRef, c.offsetRef);
        EXPECT_EQ(p->phase, c.phase);
        // The copy a scene plays holds exactly its control points.
        const CPanTiltEffect copy(p.get());
        // Compared with the control count, not with the listed points: a record with 6 controls
        // and no points gives a copy with 6.
        EXPECT_EQ(copy.ctrlX.size(), c.nbControls);
    }

    // Curve ratios below the editor's 1 (a zero would divide the square waves by zero) and
    // phasing outside 0..100 percent of the table.
    auto curve = ReadRecordAs<CCurveEffect>(
        Xml(3, "", "<OBEParams><OBECurveParam OBEPhi='-5'/><OBECurveParam OBERatio='-300' OBEPhi='400'/>"
                   "<OBECurveParam OBERatio='50' OBEPhi='100'/><OBECurveParam OBERatio='12000'/></OBEParams>"));
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->params.size(), 4);
    // Ratios are stored in hundredths: none, -300 and 50 all end at 1.0, and 12000 gives 120. The
    // last phase is 0, not the 100 before it, because phasing starts from its default in each
    // item.
    const float ratios[] = {1.0f, 1.0f, 1.0f, 120.0f};
    const int phis[] = {0, 100, 100, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(curve->params[i].ratio, ratios[i]) << i;
        EXPECT_EQ(curve->params[i].phi, phis[i]) << i;
    }
}

// Orbena's effects are plain records: no scene id, no loop length, and only the eight types
// it has (the default-effects file skips the rest).
TEST(EffectRecords, OrbenaRecordsAndTypes)
{
    std::unique_ptr<CEffect> sample = MakeSampleEffect(EFFECT_GRADIENT);
    const QString dravikText = RecordText(sample.get());
    // Proves the sample really holds a scene id and a loop length, so their absence below is due
    // to the program kind and not to an empty field.
    ASSERT_TRUE(dravikText.contains("OBESId=101") && dravikText.contains("OBELoopLen=3000"));
    const QString xml = Xml(EFFECT_GRADIENT, "OBESId='7' OBELoopLen='900' OBELen='250'");
    {
        // The kind changes for this block alone; the closing brace restores it before the record
        // is read once more below.
        ScopedSoftwareType orbena(SOFT_ORBENA);
        const QString text = RecordText(sample.get());
        EXPECT_FALSE(text.contains("OBESId"));
        EXPECT_FALSE(text.contains("OBELoopLen"));
        std::unique_ptr<CEffect> read = ReadRecordXml(xml);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->length, 250);
        // Both keys are in the XML but are ignored: the fields keep -1 and 0 instead of 7 and 900.
        EXPECT_EQ(read->defaultId, -1);
        EXPECT_EQ(read->loopLength, 0);

        QList<int> made;
        // Runs from 0 to 15, one past each end of the known types, so that an extra type would
        // show as well as a missing one.
        for (int type = 0; type <= 15; ++type) {
            std::unique_ptr<CEffect> effect(CreateEffect(type));
            if (effect)
                made << type;
        }
        EXPECT_EQ(made, (QList<int>{1, 2, 3, 4, 10, 11, 12, 13}));
        EXPECT_FALSE(ReadRecordXml(Xml(EFFECT_PRESET, "")));
        EXPECT_FALSE(ReadRecordXml(Xml(EFFECT_MATRIX_VIDEO, "")));
        // Write, read and write again give the same record for every type Orbena has.
        for (int type : made) {
            SCOPED_TRACE(type);
            // Made while Orbena is active, so sample, writer and reader all follow the same rules.
            std::unique_ptr<CEffect> own = MakeSampleEffect(type);
            EffectDoc doc(own.get());
            std::unique_ptr<CEffect> back = doc.Read();
            ASSERT_TRUE(back);
            EXPECT_EQ(RecordText(back.get()), doc.Text());
        }
    }
    // Read as Dravik, the same record keeps both.
    std::unique_ptr<CEffect> dravik = ReadRecordXml(xml);
    ASSERT_TRUE(dravik);
    EXPECT_EQ(dravik->defaultId, 7);
    EXPECT_EQ(dravik->loopLength, 900);
}

// Reading rows of Orbena's records where the list and curve rules matter: the entries, not
// "OBENumber", make the list; a curve entry without a ratio repeats the one before it.
TEST(EffectRecords, OrbenaReadingRules)
{
    ScopedSoftwareType orbena(SOFT_ORBENA);
    {
        SCOPED_TRACE("a list longer than its count");
        // The effect's number is 2 and the list's count is 1, yet all three entries are kept.
        // Reading by either count would lose the last colour.
        std::unique_ptr<CTrichroEffect> trichro = ReadRecordAs<CTrichroEffect>(Xml(
            EFFECT_TRICHRO, "OBENumber='2' OBESize='1'",
            "<OBEParams OBENumber='1'><OBETrichroClr OBEClr='1|2|3|4'/><OBETrichroClr OBEClr='5|6|7|8'/>"
            "<OBETrichroClr OBEClr='9|10|11|12'/></OBEParams>"));
        ASSERT_TRUE(trichro);
        ASSERT_EQ(trichro->colors.size(), 3);
        EXPECT_EQ(trichro->colors.at(2), COBColor(9, 10, 11, 12));
    }
    {
        SCOPED_TRACE("curve ratios carried over");
        std::unique_ptr<CCurveEffect> curve = ReadRecordAs<CCurveEffect>(Xml(
            EFFECT_CURVE, "OBEPrecision='4'",
            "<OBEParams OBENumber='1'><OBECurveParam OBEType='2'/><OBECurveParam OBERatio='350'/>"
            "<OBECurveParam OBEAmpli='10'/></OBEParams>"));
        ASSERT_TRUE(curve);
        ASSERT_EQ(curve->params.size(), 3);
        // The first entry has no ratio before it: the floor that keeps the waveforms' divisor.
        EXPECT_FLOAT_EQ(curve->params.at(0).ratio, 1.0f);
        // 350 hundredths are 3.5, and the third entry, which has no ratio, repeats that instead of
        // falling back to 1.
        EXPECT_FLOAT_EQ(curve->params.at(1).ratio, 3.5f);
        EXPECT_FLOAT_EQ(curve->params.at(2).ratio, 3.5f);
        // The other curve values start again from their defaults.
        EXPECT_EQ(curve->params.at(1).curveType, 0);
        EXPECT_EQ(curve->params.at(2).amplitude, 10);
        ASSERT_EQ(curve->samples.size(), 3);
        // EXPECT_EQ takes its arguments by reference; the cast passes a plain value instead of the
        // class constant.
        EXPECT_EQ(curve->samples.at(2).size(), int(CCurveEffect::SAMPLE_COUNT));
    }
    {
        SCOPED_TRACE("media without area or frames");
        CMatrixMediaEffect media(4, 6, 120);
        // The rectangle is filled in but the area flag stays off, so the writer must leave it out.
        // The record read below tests the same rule from the other side, with a rectangle and a
        // frame item that must be ignored.
        media.areaRect = QRect(1, 2, 3, 4);
        const QString text = RecordText(&media);
        EXPECT_FALSE(text.contains("OBERcArea"));
        EXPECT_FALSE(text.contains("OBEPixmap"));
        std::unique_ptr<CMatrixMediaEffect> read = ReadRecordAs<CMatrixMediaEffect>(Xml(
            EFFECT_MATRIX_MEDIA, "OBEArea='0' OBEMediaType='0' OBERcArea='1|2|3|4'",
            "<OBEParams OBENumber='1'><OBEPixmap OBEData='x'/></OBEParams>"));
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->SelectArea());
        EXPECT_TRUE(read->areaRect.isNull());
        EXPECT_TRUE(read->frames.isEmpty());
    }
}

// The sizing constructors Orbena's editors start from when the settings hold no default
// effect of the type: the target count (rows x columns on a matrix), 120 ms fades, a
// 10000 ms curve.
TEST(EffectRecords, OrbenaSizingConstructors)
{
    ScopedSoftwareType orbena(SOFT_ORBENA);
    // The whole default array as a list; new chases and matrix animations must start with exactly
    // these colours.
    QList<COBColor> palette;
    for (const COBColor& color : defaultClrArray)
        palette << color;

    CTrichroEffect trichro(5, 120);
    EXPECT_EQ(trichro.targetCount, 5);
    EXPECT_EQ(trichro.number, 8);
    EXPECT_EQ(trichro.size, 2);
    EXPECT_EQ(trichro.fadeSize, 1);
    EXPECT_EQ(trichro.fade, 120);
    EXPECT_TRUE(trichro.hasFade);
    EXPECT_EQ(trichro.colors, palette);

    CMatrixAnimEffect anim(3, 4, 120);
    // 3 rows times 4 columns.
    EXPECT_EQ(anim.targetCount, 12);
    EXPECT_EQ(anim.rows, 3);
    EXPECT_EQ(anim.cols, 4);
    EXPECT_EQ(anim.fade, 120);
    EXPECT_EQ(anim.number, 8);
    EXPECT_EQ(anim.size, 2);
    EXPECT_EQ(anim.space, 2);
    EXPECT_EQ(anim.fadeSize, 1);
    EXPECT_EQ(anim.colors, palette);

    CGradientEffect gradient(6, 2000);
    EXPECT_EQ(gradient.targetCount, 6);
    EXPECT_EQ(gradient.length, 2000);
    EXPECT_EQ(gradient.pegColors, (QList<COBColor>{COBColor(0, 0, 0, 0), COBColor(255, 255, 255, 0)}));
    EXPECT_EQ(gradient.pegPositions, (QList<double>{0.0, 1.0}));

    CPanTiltEffect panTilt(4, true);
    EXPECT_EQ(panTilt.targetCount, 4);
    EXPECT_TRUE(panTilt.finePanTilt);
    // The sizing constructor starts with a longer fade than the default constructor's 600.
    EXPECT_EQ(panTilt.fade, 1000);
    EXPECT_EQ(CPanTiltEffect().fade, 600);

    CCurveEffect curve(7, false, 10000);
    EXPECT_EQ(curve.targetCount, 7);
    EXPECT_FALSE(curve.finePanTilt);
    EXPECT_EQ(curve.length, 10000);
    EXPECT_EQ(curve.precision, 4);
    // Precision 4 gives 200 steps, so 10000 ms are split into steps of 50 ms.
    EXPECT_EQ(curve.nbSteps, 200);
    EXPECT_FLOAT_EQ(curve.stepTime, 50.0f);

    CMatrixGifEffect gif(2, 8, 120);
    CMatrixMediaEffect media(2, 8, 120);
    // The two file-based matrix effects share a base class, so the same checks run on both; the
    // trace shows which type failed.
    for (CMatrixColorEffect* file : {static_cast<CMatrixColorEffect*>(&gif), static_cast<CMatrixColorEffect*>(&media)}) {
        SCOPED_TRACE(file->type);
        EXPECT_EQ(file->targetCount, 16);
        EXPECT_EQ(file->rows, 2);
        EXPECT_EQ(file->cols, 8);
        EXPECT_EQ(file->fade, 120);
    }

    const COBColor ink(10, 20, 30, 40);
    const COBColor paper(50, 60, 70, 80);
    CMatrixTextEffect text(8, 16, 120, "Hi", QFont("Arial", 8), 1, 2, DIR_LEFT, ink, paper);
    // 8 rows times 16 columns. For text the 120 passed in shows up as a fade flag that is on,
    // which the copy below must switch off.
    EXPECT_EQ(text.targetCount, 128);
    EXPECT_TRUE(text.fadeTime);
    EXPECT_EQ(text.textColor, ink);
    EXPECT_EQ(text.backColor, paper);
    EXPECT_EQ(text.textDirection, DIR_LEFT);
    // The copy keeps the size and, as in Dravik, steps that jump.
    CMatrixTextEffect copy(&text);
    EXPECT_EQ(copy.targetCount, 128);
    EXPECT_FALSE(copy.fadeTime);
    EXPECT_EQ(copy.backColor, paper);
}
