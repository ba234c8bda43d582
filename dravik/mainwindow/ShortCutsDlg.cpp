/*
 * Builds the dialog that lists the key bindings and trigger records, one table per tab. The
 * constructor creates the seven tables, has each fill method write its own, and only then puts
 * them into tabs. Each fill method sizes its table first and walks a running row index through it,
 * so the row count and the rows added must agree. Trigger rows are given the address of the record
 * in the settings, the show or the marker list, not a copy, which is how an edit reaches the real
 * binding. Missing settings leave blank rows, and a missing show leaves out its entries.
 */
#include "mainwindow/ShortCutsDlg.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "options/DravikIniFile.h"
#include "playback/EffectScene.h"
#include "playback/Scene.h"
#include "frame/ChannelTrigger.h"
#include "show/CustomChannel.h"
#include "show/FadingButton.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"

// The sources are copied into the dialog, so the caller's struct may go afterwards. The copy still
// holds plain pointers, so the settings, the show and the marker triggers must outlive the dialog.
CShortCutsDlg::CShortCutsDlg(QWidget* parent, const SShortCutsSources& sources)
    : CShortCutsTable(parent, sources.host, sources.titleColor), m_sources(sources)
{
    setWindowTitle(GetOBWord(357));
    setMinimumSize(940, 500);

    // Seven columns shared by the five trigger tables: the name, then the binding columns. The key
    // and channel tables have their own shorter sets.
    const QStringList triggerHeaders = {GetOBWord(358), GetOBWord(313), QStringLiteral("Midi"),
                                        QStringLiteral("DMX In"), QStringLiteral("IR"), QStringLiteral("Button"),
                                        QStringLiteral("Contact")};
    pShortCutsTable = NewTable({GetOBWord(358), GetOBWord(313)}, false);
    pTriggersTable = NewTable(triggerHeaders, true);
    pFadingTable = NewTable(triggerHeaders, true);
    pTimeLineTable = NewTable(triggerHeaders, true);
    pEffectsTable = NewTable(triggerHeaders, true);
    pScenesTable = NewTable(triggerHeaders, true);
    pChannelsTable = NewTable({GetOBWord(35), QStringLiteral("Midi"), QStringLiteral("DMX In")}, false);
    // The default width is set first and the name column's own width second, so that 250 stands as
    // the exception to 218.
    pChannelsTable->horizontalHeader()->setDefaultSectionSize(218);
    pChannelsTable->setColumnWidth(0, 250);

    // The fill methods write straight into the table members, so all the tables must exist by now.
    // The order among the fills doesn't matter, as none reads another's table.
    FillShortCuts();
    FillTriggers();
    FillFading();
    FillTimeLine();
    FillEffects();
    FillScenes();
    FillChannels();

    // The tab widget takes over the tables as its pages. The order of these calls is the order of
    // the tabs.
    pTabWidget = new QTabWidget(this);
    pTabWidget->addTab(pShortCutsTable, GetOBWord(357));
    pTabWidget->addTab(pTriggersTable, GetOBWord(209));
    pTabWidget->addTab(pFadingTable, QStringLiteral("Fading"));
    pTabWidget->addTab(pTimeLineTable, GetOBWord(347));
    pTabWidget->addTab(pEffectsTable, GetOBWord(95));
    pTabWidget->addTab(pScenesTable, GetOBWord(27));
    pTabWidget->addTab(pChannelsTable, GetOBWord(34));

    PlaceTabs(pTabWidget);
}

CShortCutsDlg::~CShortCutsDlg() = default;

// Goes through the same title helper as the trigger tables, so both kinds of title row look alike.
// The row index is passed by reference to let the helper move it on.
void CShortCutsDlg::AddShortCutTitle(int& row, const QString& title)
{
    AddTriggerTitle(pShortCutsTable, row, title);
}

void CShortCutsDlg::AddShortCut(int& row, const QString& action, const QString& shortcut)
{
    AddKeyRow(pShortCutsTable, row, action, shortcut);
}

// These rows are plain text with no record behind them: changing a string here changes what is
// listed, not which key works.
void CShortCutsDlg::FillShortCuts()
{
    // 2 titles, 20 general rows and 6 edit rows make 28. Raise the count with every row added
    // below, or the last rows fall outside the table.
    pShortCutsTable->setRowCount(28);
    int row = 0;
    AddShortCutTitle(row, GetOBWord(254));
    AddShortCut(row, GetOBWord(6), QStringLiteral("CTRL + N"));
    AddShortCut(row, GetOBWord(7), QStringLiteral("CTRL + O"));
    AddShortCut(row, GetOBWord(8), QStringLiteral("CTRL + S"));
    AddShortCut(row, GetOBWord(9), QStringLiteral("SHIFT + CTRL + S"));
    AddShortCut(row, GetOBWord(266), QStringLiteral("CTRL + P"));
    AddShortCut(row, GetOBWord(10), QStringLiteral("CTRL + Q"));
    AddShortCut(row, GetOBWord(40), QStringLiteral("CTRL + B"));
    AddShortCut(row, GetOBWord(40) + QStringLiteral(" + ") + GetOBWord(67), QStringLiteral("CTRL + Click"));
    AddShortCut(row, GetOBWord(40) + QStringLiteral(" + Live levels"), QStringLiteral("SHIFT + Click"));
    AddShortCut(row, GetOBWord(514), QStringLiteral("CTRL + T"));
    AddShortCut(row, GetOBWord(339), QStringLiteral("CTRL + Y"));
    AddShortCut(row, GetOBWord(416), QStringLiteral("CTRL + E"));
    AddShortCut(row, GetOBWord(334), QStringLiteral("CTRL + F"));
    AddShortCut(row, GetOBWord(335), QStringLiteral("CTRL + L"));
    AddShortCut(row, GetOBWord(540), QStringLiteral("CTRL + K"));
    AddShortCut(row, GetOBWord(82), QStringLiteral("CTRL + D"));
    AddShortCut(row, GetOBWord(521), QStringLiteral("CTRL + U"));
    AddShortCut(row, GetOBWord(359), QStringLiteral("F1-F12"));
    AddShortCut(row, GetOBWord(652), QStringLiteral("ALT + Click"));
    AddShortCut(row, GetOBWord(653), QStringLiteral("SHIFT + Click"));
    AddShortCutTitle(row, GetOBWord(29));
    AddShortCut(row, GetOBWord(41), QStringLiteral("CTRL + M"));
    AddShortCut(row, GetOBWord(152), QStringLiteral("CTRL + A"));
    AddShortCut(row, GetOBWord(53), QStringLiteral("CTRL + X"));
    AddShortCut(row, GetOBWord(54), QStringLiteral("CTRL + C"));
    AddShortCut(row, GetOBWord(55), QStringLiteral("CTRL + V"));
    AddShortCut(row, GetOBWord(45), QStringLiteral("Delete"));
}

// Lists the settings' fixed records in four titled blocks, then the show's pages and groups.
// Without a show the last two titles remain with nothing under them.
void CShortCutsDlg::FillTriggers()
{
    CShow* show = m_sources.show;
    const int pages = show ? show->pages.size() : 0;
    const int groups = show ? show->groups.size() : 0;
    // The 28 fixed rows are 7 general, 7 live, 7 scene and 5 BPM rows, titles included, plus the
    // titles for tabs and groups. A show with 3 pages and 2 groups gives 33 rows.
    pTriggersTable->setRowCount(28 + pages + groups);
    int row = 0;
    CDravikIniFile* ini = m_sources.ini;
    if (ini) {
        AddTriggerTitle(pTriggersTable, row, GetOBWord(254));
        AddTrigger(pTriggersTable, row, GetOBWord(416), &ini->m_trigReleaseScenes);
        AddTrigger(pTriggersTable, row, GetOBWord(334), &ini->m_trigReleaseEffects);
        AddTrigger(pTriggersTable, row, GetOBWord(335), &ini->m_trigReleaseLive);
        AddTrigger(pTriggersTable, row, GetOBWord(651), &ini->m_trigReleaseCommands);
        AddTrigger(pTriggersTable, row, GetOBWord(339), &ini->m_trigReleaseAll);
        AddTrigger(pTriggersTable, row, GetOBWord(540), &ini->m_trigDmxMute);
        // The captions and the member names cross over: this block lists the m_trigCmd records,
        // while the m_trigLive records belong to the "Scenes triggers" block below. Several
        // captions occur in both blocks, so the title is what tells them apart.
        AddTriggerTitle(pTriggersTable, row, QStringLiteral("Live triggers"));
        AddTrigger(pTriggersTable, row, GetOBWord(370), &ini->m_trigCmdBlackout);
        AddTrigger(pTriggersTable, row, GetOBWord(371), &ini->m_trigCmdFullWhite);
        AddTrigger(pTriggersTable, row, GetOBWord(3), &ini->m_trigCmdNext);
        AddTrigger(pTriggersTable, row, GetOBWord(372), &ini->m_trigCmdPause);
        AddTrigger(pTriggersTable, row, GetOBWord(144), &ini->m_trigCmdDimmer);
        AddTrigger(pTriggersTable, row, GetOBWord(111), &ini->m_trigCmdSpeed);
        AddTriggerTitle(pTriggersTable, row, QStringLiteral("Scenes triggers"));
        AddTrigger(pTriggersTable, row, GetOBWord(370), &ini->m_trigLiveBlackout);
        AddTrigger(pTriggersTable, row, GetOBWord(371), &ini->m_trigLiveFullWhite);
        AddTrigger(pTriggersTable, row, GetOBWord(372), &ini->m_trigLivePause);
        AddTrigger(pTriggersTable, row, GetOBWord(144), &ini->m_trigLiveDimmer);
        AddTrigger(pTriggersTable, row, GetOBWord(111), &ini->m_trigLiveSpeed);
        AddTrigger(pTriggersTable, row, GetOBWord(128), &ini->m_trigLivePhasing);
        AddTriggerTitle(pTriggersTable, row, QStringLiteral("BPM"));
        // The captions follow the index order of m_bpmTriggers, not the order of the word numbers.
        // Reordering one without the other would put a name on the wrong record.
        const int bpmWords[4] = {521, 519, 520, 522};
        for (int i = 0; i < 4; ++i)
            AddTrigger(pTriggersTable, row, GetOBWord(bpmWords[i]), &ini->m_bpmTriggers[i]);
    } else {
        // Skips the rows the settings would have filled (7 + 7 + 7 + 5), so that the tabs title
        // lands on row 26 either way. It must change along with the blocks above.
        row = 26;
    }
    AddTriggerTitle(pTriggersTable, row, QStringLiteral("Tabs"));
    // The lists hold pointers, so each row points to the trigger inside the page itself. qAsConst
    // keeps the loop from detaching the shared list and copying it.
    if (show)
        for (CPage* page : qAsConst(show->pages))
            AddTrigger(pTriggersTable, row, page->name, &page->trigger);
    AddTriggerTitle(pTriggersTable, row, GetOBWord(407));
    if (show)
        for (CGroup* group : qAsConst(show->groups))
            AddTrigger(pTriggersTable, row, group->name, &group->trigger);
}

// Lists the three crossfade commands and, only if the show has any, its fading buttons under a
// second title.
void CShortCutsDlg::FillFading()
{
    CShow* show = m_sources.show;
    const int buttons = show ? show->fadingButtons.size() : 0;
    // One title and three commands take 4 rows. With buttons a second title joins them, so 2
    // buttons give 5 + 2 = 7 rows.
    pFadingTable->setRowCount(buttons ? 5 + buttons : 4);
    int row = 0;
    AddTriggerTitle(pFadingTable, row, QStringLiteral("Fading"));
    if (CDravikIniFile* ini = m_sources.ini) {
        AddTrigger(pFadingTable, row, GetOBWord(51) + QStringLiteral("/") + GetOBWord(372), &ini->m_trigFadePlay);
        AddTrigger(pFadingTable, row, GetOBWord(135), &ini->m_trigFadeStop);
        AddTrigger(pFadingTable, row, GetOBWord(417), &ini->m_trigFadeCursor);
    } else {
        // Leaves the three command rows blank, so the button title still starts at row 4.
        row += 3;
    }
    // A count above zero also proves that there is a show, so the loop needs no null check of its
    // own.
    if (buttons) {
        AddTriggerTitle(pFadingTable, row, GetOBWord(194));
        for (CFadingButton* button : qAsConst(show->fadingButtons))
            AddTrigger(pFadingTable, row, button->name, &button->trigger);
    }
}

// Lists the five time line commands, then the markers handed in with the sources. The show isn't
// consulted here.
void CShortCutsDlg::FillTimeLine()
{
    const QList<SShortCutMarker>& markers = m_sources.markers;
    // One title and five commands take 6 rows, and markers bring a second title: 3 markers give 7
    // + 3 = 10 rows.
    pTimeLineTable->setRowCount(markers.isEmpty() ? 6 : 7 + markers.size());
    int row = 0;
    AddTriggerTitle(pTimeLineTable, row, GetOBWord(347));
    if (CDravikIniFile* ini = m_sources.ini) {
        AddTrigger(pTimeLineTable, row, GetOBWord(51) + QStringLiteral("/") + GetOBWord(372),
                   &ini->m_trigTimeLinePlay);
        AddTrigger(pTimeLineTable, row, GetOBWord(135), &ini->m_trigTimeLineStop);
        AddTrigger(pTimeLineTable, row, QStringLiteral("Go"), &ini->m_trigTimeLineGo);
        AddTrigger(pTimeLineTable, row, GetOBWord(404), &ini->m_trigTimeLinePrevious);
        AddTrigger(pTimeLineTable, row, GetOBWord(3), &ini->m_trigTimeLineNext);
    } else {
        // Keeps the place of the five command rows, so that the marker title stays at row 6
        // without settings.
        row += 5;
    }
    if (!markers.isEmpty()) {
        AddTriggerTitle(pTimeLineTable, row, GetOBWord(405));
        // A marker already carries a pointer to its trigger, so it is passed on as it is, without
        // taking an address.
        for (const SShortCutMarker& marker : markers)
            AddTrigger(pTimeLineTable, row, marker.description, marker.trigger);
    }
}

// The title row is there even without a show or effects, so this table has at least one row.
void CShortCutsDlg::FillEffects()
{
    CShow* show = m_sources.show;
    pEffectsTable->setRowCount(1 + (show ? show->effectScenes.size() : 0));
    int row = 0;
    AddTriggerTitle(pEffectsTable, row, GetOBWord(95));
    if (show)
        for (CEffectScene* scene : qAsConst(show->effectScenes))
            AddTrigger(pEffectsTable, row, scene->name, &scene->trigger);
}

// Lists the scenes of all pages first and the trigger buttons of all pages second, instead of
// going page by page. Without a show the table gets no rows.
void CShortCutsDlg::FillScenes()
{
    CShow* show = m_sources.show;
    if (!show)
        return;
    // A first pass over the pages adds up both totals, since the table is sized before any row is
    // written.
    int scenes = 0;
    int buttons = 0;
    for (const CPage* page : qAsConst(show->pages)) {
        scenes += page->scenes.size();
        buttons += page->triggerButtons.size();
    }
    // A block with no entries loses its title too. For example, 7 scenes and no buttons give 8
    // rows, and 7 scenes with 2 buttons give 8 + 3 = 11.
    pScenesTable->setRowCount((scenes ? scenes + 1 : 0) + (buttons ? buttons + 1 : 0));
    int row = 0;
    const QString dash = QStringLiteral(" - ");
    if (scenes) {
        AddTriggerTitle(pScenesTable, row, GetOBWord(27));
        // The page name goes in front because scenes on different pages may share a name.
        for (CPage* page : qAsConst(show->pages))
            for (CScene* scene : qAsConst(page->scenes))
                AddTrigger(pScenesTable, row, page->name + dash + scene->name, &scene->trigger);
    }
    if (buttons) {
        AddTriggerTitle(pScenesTable, row, GetOBWord(209));
        for (CPage* page : qAsConst(show->pages))
            for (CTriggerButton* button : qAsConst(page->triggerButtons))
                AddTrigger(pScenesTable, row, page->name + dash + button->name, &button->trigger);
    }
}

// Lists the custom channels by name, then the channel triggers by universe and address. As with
// the scenes, an empty block has no title, and without a show nothing is added.
void CShortCutsDlg::FillChannels()
{
    CShow* show = m_sources.show;
    if (!show)
        return;
    const int custom = show->customChannels.size();
    const int channels = show->channelTriggers.size();
    pChannelsTable->setRowCount((custom ? custom + 1 : 0) + (channels ? channels + 1 : 0));
    int row = 0;
    if (custom) {
        AddTriggerTitle(pChannelsTable, row, GetOBWord(525));
        for (CCustomChannel* channel : qAsConst(show->customChannels))
            AddTrigger(pChannelsTable, row, channel->name, &channel->trigger);
    }
    if (channels) {
        AddTriggerTitle(pChannelsTable, row, GetOBWord(34));
        // Universe and address are stored from 0 and shown from 1: universe 0, address 11 reads
        // "U1 @12".
        for (CChannelTrigger* channel : qAsConst(show->channelTriggers))
            AddTrigger(pChannelsTable, row,
                       GetOBWord(35) + QStringLiteral(" U%1 @%2").arg(channel->universe + 1).arg(channel->address + 1),
                       &channel->trigger);
    }
}
