// Hand-made projects: the time-line rules stay fast on a hundred thousand blocks and agree
// with the plain pairwise rule; counts, times and pictures beyond any show are refused,
// bounded or left out.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <climits>
#include <random>

#include "fixtures/DravikFile.h"
#include "frame/OBKeyMap.h"
#include "frame/OBResources.h"
#include "frame/OBTranslate.h"
#include "show/MediaTimeBlock.h"
#include "show/Page.h"
#include "show/SceneTimeBlock.h"
#include "show/Show.h"
#include "show/TimeFilter.h"
#include "show/TimeLine.h"
#include "show/TimeLineRules.h"
#include "show/TimeMarker.h"
#include "support/FakeShowLinks.h"
#include "support/HostileFilesKit.h"
#include "support/ProjectTextKit.h"
#include "support/ShowKit.h"
#include "support/TestUtil.h"

using namespace TimeLineRules;

namespace {

// The rule as it was first written, every pair against every other: the reference the
// sorted walk must match on any set of blocks.
void PlainUpdateLineBlocks(CTimeLine* line)
{
    for (CTimeBlock* block : qAsConst(line->blocks)) {
        if (block->length > 0)
            block->stop = int(qMin<qint64>(INT_MAX, qint64(block->start) + block->length));
        else if (line->IsMedia()) {
            const int media = static_cast<CMediaTimeBlock*>(block)->mediaLength;
            block->stop = media > 0 ? int(qMin<qint64>(INT_MAX, qint64(block->start) + media)) : -1;
        } else
            block->stop = -1;
    }
    for (CTimeBlock* i : qAsConst(line->blocks))
        for (CTimeBlock* j : qAsConst(line->blocks)) {
            if (i == j)
                continue;
            if (i->start > j->start && i->start < j->stop)
                j->stop = i->start;
            else if (i->start < j->start && (i->stop <= 0 || i->stop > j->start))
                i->stop = j->start;
        }
}

void PlainUpdateMarkers(const QList<CTimeLine*>& lines, const QList<CTimeMarker*>& markers)
{
    for (CTimeMarker* marker : markers)
        for (CTimeLine* line : lines)
            for (CTimeBlock* block : qAsConst(line->blocks))
                if (block->start == marker->time)
                    block->startMarker = marker;
}

struct SBlock
{
    int start, length, mediaLength;
};

std::unique_ptr<CTimeLine> MakeLine(bool media, const QVector<SBlock>& blocks)
{
    std::unique_ptr<CTimeLine> line(media ? new CMediaTimeLine(QString(), LINE_MUSIC)
                                          : new CTimeLine(QString(), LINE_SCENE));
    for (const SBlock& b : blocks) {
        CTimeBlock* block;
        if (media) {
            auto* m = new CMediaTimeBlock;
            m->mediaLength = b.mediaLength;
            block = m;
        } else {
            block = new CSceneTimeBlock;
        }
        block->start = b.start;
        block->length = b.length;
        block->stop = 12345;            // stale, as after an edit
        line->blocks.append(block);
    }
    return line;
}

// Two copies of one line, one for each rule.
struct SLinePair
{
    SLinePair(bool media, const QVector<SBlock>& blocks) : plain(MakeLine(media, blocks)), sorted(MakeLine(media, blocks)) {}
    std::unique_ptr<CTimeLine> plain, sorted;
};

QVector<SBlock> RandomBlocks(std::mt19937& rng, int count, int span)
{
    std::uniform_int_distribution<int> start(0, span), len(-1, span / 2), pick(0, 3);
    QVector<SBlock> blocks;
    for (int i = 0; i < count; ++i) {
        // Starts on a coarse grid too, so that equal starts and touching blocks are common.
        const int s = pick(rng) == 0 ? start(rng) / 40 * 40 : start(rng) / 1000 * 1000;
        blocks.append({s, pick(rng) == 0 ? -1 : len(rng), pick(rng) == 0 ? -1 : len(rng)});
    }
    return blocks;
}

} // namespace

TEST(TimeLineRulesDiff, TheSortedWalkMatchesThePairwiseRule)
{
    QVector<QVector<SBlock>> sets = {
        {},
        {{0, -1, -1}},
        {{500, 1000, -1}, {500, 2000, -1}},                                  // equal starts
        {{8000, -1, -1}, {1000, -1, -1}},                                    // open, out of order
        {{0, 10000, -1}, {4000, -1, 60000}, {4000, 100, -1}, {20000, -1, -1}},
        {{0, 1000, -1}, {1000, 1000, -1}, {2000, -1, 500}},                  // touching
        {{0, INT_MAX, -1}, {INT_MAX - 1, INT_MAX, INT_MAX}},                 // saturated ends
        {{300, 40, -1}, {200, 40, -1}, {100, 40, -1}, {0, 40, -1}},          // reversed
    };
    std::mt19937 rng(202);
    for (int n = 0; n < 300; ++n)
        sets.append(RandomBlocks(rng, 1 + n % 40, n % 2 ? 20000 : 400000));
    for (int s = 0; s < sets.size(); ++s) {
        for (const bool media : {false, true}) {
            SCOPED_TRACE(testing::Message() << "set " << s << (media ? " media" : " scenes"));
            SLinePair pair(media, sets[s]);
            PlainUpdateLineBlocks(pair.plain.get());
            UpdateLineBlocks(pair.sorted.get());
            for (int b = 0; b < sets[s].size(); ++b)
                ASSERT_EQ(pair.sorted->blocks[b]->stop, pair.plain->blocks[b]->stop) << "block " << b;
        }
    }
}

TEST(TimeLineRulesDiff, MarkersAttachAsThePairwiseRuleDoes)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> time(0, 20);
    for (int n = 0; n < 50; ++n) {
        SLinePair one(false, RandomBlocks(rng, 30, 20000)), two(false, RandomBlocks(rng, 10, 20000));
        std::vector<std::unique_ptr<CTimeMarker>> owned;
        QList<CTimeMarker*> markers;
        for (int m = 0; m < n % 12; ++m) {
            owned.emplace_back(new CTimeMarker(time(rng) * 1000, -1));     // some share a time
            markers.append(owned.back().get());
        }
        PlainUpdateMarkers({one.plain.get(), two.plain.get()}, markers);
        UpdateMarkers({one.sorted.get(), two.sorted.get()}, markers);
        for (SLinePair* pair : {&one, &two})
            for (int b = 0; b < pair->plain->blocks.size(); ++b)
                ASSERT_EQ(pair->sorted->blocks[b]->startMarker, pair->plain->blocks[b]->startMarker) << n << " " << b;
    }
}

// The pairwise rule took 23 s here; the sorted walk takes milliseconds (the benchmark
// measures it), so this only shows the result is right at that size.
TEST(TimeLineRulesDiff, AHundredThousandBlocksOnOneLine)
{
    CTimeLine line(QString(), LINE_SCENE);
    for (int i = 0; i < 100000; ++i) {
        auto* block = new CSceneTimeBlock;
        block->start = (100000 - i) * 40;       // reversed, every block open
        line.blocks.append(block);
    }
    std::vector<std::unique_ptr<CTimeMarker>> owned;
    QList<CTimeMarker*> markers;
    for (int i = 0; i < 100000; ++i) {
        owned.emplace_back(new CTimeMarker(i * 40, -1));
        markers.append(owned.back().get());
    }
    UpdateLineBlocks(&line);
    UpdateMarkers({&line}, markers);
    EXPECT_EQ(line.blocks.first()->stop, -1);
    EXPECT_EQ(line.blocks[1]->stop, 100000 * 40);
    EXPECT_EQ(line.blocks.last()->stop, 80);
    EXPECT_EQ(line.blocks[1]->startMarker, markers[99999]);
}

// Blocks past the 24 h ruler, as a hand-made file could hold before reading bounded them.
TEST(TimeLineRulesDiff, BoundsOfABlockAtTheIntsEdgeDoNotWrap)
{
    CTimeLine line(QString(), LINE_SCENE);
    auto* early = new CSceneTimeBlock;
    early->start = INT_MAX - 10;
    line.blocks.append(early);
    auto* later = new CSceneTimeBlock;
    later->start = INT_MAX;
    line.blocks.append(later);
    UpdateLineBlocks(&line);
    EXPECT_EQ(GetBlockStopTimeMin(later), INT_MAX);
    EXPECT_EQ(GetBlockStartTimeMin(&line, later), INT_MAX);
    EXPECT_EQ(GetBlockLenMax(&line, early, 86400000), INT_MAX);
    EXPECT_EQ(GetBlockLenMax(&line, later, 86400000), 86400000 - INT_MAX);
}

namespace {
struct SHostileEnv
{
    SHostileEnv()
    {
        InitKeyMap();
        // The messages of pictures and files left out are words.
        InitOBResources();
        COBTranslate::Init(QStringLiteral(":/Dravik/Resources/"));
        COBTranslate::SetLanguage(0);
    }
    QString Path() const { return dir.filePath(QStringLiteral("show.xk3")); }
    bool OpenText(const QByteArray& timeShow, const QByteArray& other = QByteArray())
    {
        const QByteArray text = "<OBFile Version=\"2.0\">" + other + "<OBTimeShow>" + timeShow + "</OBTimeShow></OBFile>";
        EXPECT_TRUE(WriteTextFile(Path(), qCompress(text)));
        message.clear();
        return show.Open(Path(), message);
    }

    CTestShow test;
    CShow& show = test.show;
    CFakeShowLinks links{test.show};
    CScopedIniFile settings;
    QTemporaryDir dir;
    QString message;
};
} // namespace

// A few kilobytes of compressed text that list time-line elements by the hundred thousand,
// empty ones too, are refused before anything is built, and the message names them.
TEST(HostileProjectFiles, CountsBeyondAnyShowAreRefused)
{
    const QByteArray line = "<OBTimeLine Type=\"0\"><OBTimeBlocks>" + QByteArray("<OBTimeBlock/>").repeated(990000)
                            + "</OBTimeBlocks></OBTimeLine>";
    const struct {
        const char* what;
        QByteArray text;
        const char* message;
    } cases[] = {
        {"990,000 blocks", "<OBTimeLines>" + line + "</OBTimeLines>",
         "The project holds 990000 time-line blocks: at most 100000 can be opened."},
        {"empty tabs", QByteArray("<OBTimeLines/>").repeated(200000),
         "The project holds 200000 time-line tabs: at most 1000 can be opened."},
        {"empty lines", "<OBTimeLines>" + QByteArray("<OBTimeLine/>").repeated(10001) + "</OBTimeLines>",
         "The project holds 10001 time lines: at most 10000 can be opened."},
        {"markers", "<OBTimeLines><OBTimeMarkers>" + QByteArray("<OBTimeMarker/>").repeated(20001)
                        + "</OBTimeMarkers></OBTimeLines>",
         "The project holds 20001 time-line markers: at most 20000 can be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SHostileEnv env;
        EXPECT_FALSE(env.OpenText(c.text));
        EXPECT_EQ(env.message, c.message);
        EXPECT_LE(env.show.timeShow.tabs.size(), 1);
    }
}

// Times, lengths and filter values at the int's edges are read within the ruler and the band.
TEST(HostileProjectFiles, TimesAndFilterValuesAreBoundedOnReading)
{
    CTestShow test;
    CShow& show = test.show;
    CDravikFile file;
    ASSERT_TRUE(ReadProjectSections(
        file, "<OBTimeShow><OBTimeLines OBTLen=\"2147483647\" OBTLCurTime=\"-2147483648\">"
              "<OBTimeLine Type=\"1\"><OBTimeBlocks>"
              "<OBTimeBlock OBTBStart=\"2147483647\" OBTBStop=\"2147483647\" OBTBLen=\"-2147483648\""
              " OBTBMediaLen=\"2147483647\" OBTBFc=\"-2147483648\" OBTBFz=\"2147483647\"/>"
              "<OBTimeBlock OBTBStart=\"-2147483648\" OBTBLen=\"2147483647\" OBTBFc=\"2147483647\"/>"
              "</OBTimeBlocks></OBTimeLine><OBTimeMarkers><OBTimeMarker OBTMTime=\"2147483647\"/></OBTimeMarkers>"
              "</OBTimeLines></OBTimeShow>"));
    show.ReadTimeShow(file, false, false);
    ASSERT_EQ(show.timeShow.tabs.size(), 1);
    const CTimeLinesData& tab = show.timeShow.tabs[0];
    const int day = 24 * 3600 * 1000;
    EXPECT_EQ(tab.length, day);
    EXPECT_EQ(tab.cursorTime, 0);
    ASSERT_EQ(tab.lines.value(0).blocks.size(), 2);
    const CTimeBlockData& late = tab.lines[0].blocks[0];
    EXPECT_EQ(late.start, day);
    EXPECT_EQ(late.stop, day);
    EXPECT_EQ(late.length, -1);
    EXPECT_EQ(late.mediaLength, day);
    EXPECT_EQ(late.filterFc, 0);
    EXPECT_EQ(late.filterFz, 20000);
    const CTimeBlockData& early = tab.lines[0].blocks[1];
    EXPECT_EQ(early.start, 0);
    EXPECT_EQ(early.length, day);
    EXPECT_EQ(early.filterFc, 20000);
    EXPECT_EQ(tab.markers.value(0).time, day);

    // The filter dialog's shape of any stored pair stays within the band's reach.
    for (const auto& fields : {std::make_pair(INT_MIN, 10000), std::make_pair(INT_MAX, 10000),
                               std::make_pair(INT_MIN, INT_MAX), std::make_pair(INT_MAX, INT_MIN)}) {
        const STimeFilter filter = STimeFilter::FromFields(fields.first, fields.second);
        EXPECT_GE(filter.min, -20000);
        EXPECT_LE(filter.max, 40000);
        int halfWidth = 0, centre = 0;
        filter.ToFields(halfWidth, centre);
        EXPECT_GE(halfWidth, 0);
        EXPECT_LE(halfWidth, 20000);
    }
}

// A page picture named by the project that is a FIFO: the project opens without it, and the
// open's message says why (the sizes refused are tested with the picture loader).
TEST(HostileProjectFiles, PicturesThatWouldHangOrFloodTheOpenAreLeftOut)
{
    SHostileEnv env;
    const QString fifo = env.dir.filePath("fifo.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString small = env.dir.filePath("small.png");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(small));
    QByteArray pages = "<OBPages>";
    for (const QString& path : {fifo, small})
        pages += "<OBPage OBName=\"P\" OBDrawPicture=\"1\" OBPicture=\"" + path.toUtf8() + "\"/>";
    pages += "</OBPages>";
    ASSERT_TRUE(env.OpenText("<OBTimeLines/>", pages)) << env.message.toStdString();
    ASSERT_EQ(env.show.pages.size(), 2);
    EXPECT_FALSE(env.show.pages[0]->drawPicture);
    EXPECT_TRUE(env.show.pages[0]->picture.isNull());
    EXPECT_TRUE(env.show.pages[1]->drawPicture);
    EXPECT_FALSE(env.show.pages[1]->picture.isNull());
    EXPECT_EQ(env.message, GetOBWord(1109).arg(fifo));
}

// The counts are taken from the text before it is parsed: a project far too large is refused
// without its tree ever being built, so a damaged tail behind the blocks is never reached.
TEST(HostileProjectFiles, CountsAreRefusedBeforeTheTextIsParsed)
{
    SHostileEnv env;
    const QByteArray blocks = "<OBTimeLines><OBTimeLine Type=\"0\"><OBTimeBlocks>"
                              + QByteArray("<OBTimeBlock OBTBStart=\"0\"/>").repeated(990000) + "</OBTimeBlocks>";
    const QByteArray text = "<OBFile Version=\"2.0\"><OBTimeShow>" + blocks + "<broken";
    ASSERT_TRUE(WriteTextFile(env.Path(), qCompress(text)));
    EXPECT_FALSE(env.show.Open(env.Path(), env.message));
    EXPECT_EQ(env.message, "The project holds 990000 time-line blocks: at most 100000 can be opened.");
    // A tag in a comment, or one whose name only begins as a counted one, is no block.
    const QByteArray near = "<OBFile Version=\"2.0\"><OBTimeShow><OBTimeLines><OBTimeLine Type=\"0\"><OBTimeBlocks>"
                            + QByteArray("<OBTimeBlockX/>").repeated(100001)
                            + "</OBTimeBlocks></OBTimeLine></OBTimeLines></OBTimeShow></OBFile>";
    ASSERT_TRUE(WriteTextFile(env.Path(), qCompress(near)));
    EXPECT_TRUE(env.show.Open(env.Path(), env.message)) << env.message.toStdString();
}

// The project's triggers file and the project itself as FIFOs or devices: refused for what
// they are, never waited on; a project that names one opens without it and says why.
TEST(HostileProjectFiles, NamedFilesThatWouldHangTheOpenAreLeftOut)
{
    SHostileEnv env;
    const QString fifo = env.dir.filePath("fifo.xkt");
    ASSERT_TRUE(HostileFiles::MakeFifo(fifo));
    const QString bomb = env.dir.filePath("bomb.png");
    ASSERT_TRUE(HostileFiles::WriteBomb(bomb));
    // A device behind a name the ".xkt" check takes.
    const QString zero = env.dir.filePath("zero.xkt");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString& triggers : {fifo, zero}) {
        SCOPED_TRACE(triggers.toStdString());
        env.show.mainWndFlags.triggersFile.clear();     // as the main window's open does
        // A button picture that is a bomb, in two scenes: told once.
        const QByteArray scene = "<OBScene OBName=\"S\" OBDefaultButPic=\"0\" OBButPic=\"" + bomb.toUtf8() + "\"/>";
        const QByteArray other = "<OBParams OBTriggersCfg=\"" + triggers.toUtf8() + "\"/><OBPages><OBPage OBName=\"P\"><OBScenes>"
                                 + scene + scene + "</OBScenes></OBPage></OBPages>";
        ASSERT_TRUE(env.OpenText("<OBTimeLines/>", other)) << env.message.toStdString();
        const QStringList lines = env.message.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.count(QStringLiteral("Triggers file not opened: %1").arg(GetOBWord(1112).arg(triggers))), 1)
            << env.message.toStdString();
        EXPECT_EQ(lines.count(GetOBWord(1110).arg(bomb, "30000", "30000", "8192")), 1) << env.message.toStdString();
        ASSERT_EQ(env.show.pages.size(), 1);
        EXPECT_EQ(env.show.pages[0]->scenes.size(), 2);
    }
    for (const QString& project : {fifo, zero, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(project.toStdString());
        EXPECT_FALSE(env.show.Open(project, env.message));
        EXPECT_EQ(env.message, GetOBWord(1112).arg(project));
    }
}
