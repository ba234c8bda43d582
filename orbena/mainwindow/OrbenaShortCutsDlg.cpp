/*
 * Builds a tabbed dialog of five tables that list the fixed keys and the triggers held by the
 * settings and the show. The constructor creates the tables, fills them, fits the column widths
 * and then places the tabs. Each fill method sets its row count first and then moves a row counter
 * through the base class's add helpers. Trigger rows are given the address of the record itself,
 * so the settings and the show's scenes and channel triggers must stay alive while the dialog is
 * in use.
 */
#include "mainwindow/OrbenaShortCutsDlg.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Show.h"
#include "frame/ChannelTrigger.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/BPMPanel.h"

namespace orbena {

namespace {

const QColor kTitleColor(210, 218, 238);

} // namespace

CShortCutsDlg::CShortCutsDlg(QWidget* parent, COrbenaIniFile& settings, CShow& show, IMainWndHost* host)
    : CShortCutsTable(parent, host, kTitleColor), m_settings(settings), m_show(show)
{
    setWindowTitle(GetOBWord(357));
    setFixedSize(700, 500);

    const QStringList triggerHeaders = {GetOBWord(358), GetOBWord(313), QStringLiteral("Midi"),
                                        QStringLiteral("DMX In")};
    const QStringList sceneHeaders = {GetOBWord(1), GetOBWord(313), QStringLiteral("Midi"),
                                      QStringLiteral("DMX In")};
    pShortCutsTable = NewTable({GetOBWord(358), GetOBWord(313)}, false);
    pTriggersTable = NewTable(triggerHeaders, true);
    pScenesTable = NewTable(sceneHeaders, true);
    pProgramsTable = NewTable(sceneHeaders, true);
    pChannelsTable = NewTable({GetOBWord(35), QStringLiteral("Midi"), QStringLiteral("DMX In")}, false);
    // The default width has to come first because it also resizes the existing columns; column 0
    // then takes its own 250. Together 250 + 2 * 218 = 686 pixels, inside the fixed width of 700.
    pChannelsTable->horizontalHeader()->setDefaultSectionSize(218);
    pChannelsTable->setColumnWidth(0, 250);

    // Filling precedes the width fitting below, which measures the cells' texts as well as the
    // headers.
    FillShortCuts();
    FillTriggers();
    FillScenes();
    FillPrograms();
    FillChannels();
    // A key column whose header is longer in the language shown grows beyond its 145 pixels.
    for (QTableWidget* table : {pTriggersTable, pScenesTable, pProgramsTable}) {
        // Fitting to contents can also shrink a column, so the earlier width serves as the
        // minimum: from 145, a need of 120 gives 145 and a need of 180 gives 180.
        const int width = table->columnWidth(1);
        table->resizeColumnToContents(1);
        table->setColumnWidth(1, std::max(width, table->columnWidth(1)));
    }

    pTabWidget = new QTabWidget(this);
    pTabWidget->addTab(pShortCutsTable, GetOBWord(357));
    pTabWidget->addTab(pTriggersTable, GetOBWord(209));
    pTabWidget->addTab(pScenesTable, GetOBWord(27));
    pTabWidget->addTab(pProgramsTable, GetOBWord(272));
    pTabWidget->addTab(pChannelsTable, GetOBWord(34));

    PlaceTabs(pTabWidget);
}

CShortCutsDlg::~CShortCutsDlg() = default;

void CShortCutsDlg::FillShortCuts()
{
    QTableWidget* t = pShortCutsTable;
    // Four titles plus 6, 6, 10 and 3 keys make 29 rows; adding or removing a line below means
    // changing this number.
    t->setRowCount(29);
    int row = 0;
    // The counter is captured by reference, so key rows and the title rows added directly continue
    // one sequence.
    const auto key = [this, t, &row](int word, const char* shortcut) {
        AddKeyRow(t, row, GetOBWord(word), QLatin1String(shortcut));
    };
    AddTriggerTitle(t, row, GetOBWord(254));
    key(6, "CTRL + N");
    key(7, "CTRL + O");
    key(8, "CTRL + S");
    key(266, "CTRL + P");
    key(10, "CTRL + Q");
    key(359, "F1-F12");
    AddTriggerTitle(t, row, GetOBWord(29));
    key(41, "CTRL + M");
    key(152, "CTRL + A");
    key(53, "CTRL + X");
    key(54, "CTRL + C");
    key(55, "CTRL + V");
    key(45, "Delete");
    // The presets' title row carries how the selected slider's value changes; longer than its
    // cell in every language, it wraps in a row as tall as it needs (at every width the key
    // column takes, since it stretches).
    AddTriggerTitle(t, row, GetOBWord(36));
    // The counter already stands past the title just added: after 15 rows it is 15, and the title
    // is row 14. The resize handler and showEvent both rely on this index.
    m_hintRow = row - 1;
    t->item(m_hintRow, 1)->setText(GetOBWord(373));
    t->item(m_hintRow, 1)->setToolTip(GetOBWord(373));
    t->setWordWrap(true);
    connect(t->horizontalHeader(), &QHeaderView::sectionResized, t, [t, this](int column) {
        if (column == 1)
            t->resizeRowToContents(m_hintRow);
    });
    // Words 360 to 369 pair with the keys 0 to 9, so word 363 gets "3". The temporary byte array
    // lives until the call returns, which keeps the pointer valid inside it.
    for (int word = 360; word <= 369; ++word)
        key(word, QByteArray::number(word - 360).constData());
    AddTriggerTitle(t, row, GetOBWord(255));
    key(188, "CTRL + Exit");
    key(246, "Up / Down");
    key(247, "Left / Right");
    // The actions column grows beyond its 250 pixels where a language's texts are longer.
    t->resizeColumnToContents(0);
    t->setColumnWidth(0, std::max(250, t->columnWidth(0)));
}

void CShortCutsDlg::showEvent(QShowEvent* event)
{
    CShortCutsTable::showEvent(event);
    pShortCutsTable->resizeRowToContents(m_hintRow);
}

void CShortCutsDlg::FillTriggers()
{
    QTableWidget* t = pTriggersTable;
    // Two titles, six live triggers and four beat triggers.
    t->setRowCount(12);
    int row = 0;
    AddTriggerTitle(t, row, GetOBWord(255));
    // Word i labels slot i of m_trigLive, so the two orders must agree. If NB_LIVE_TRIGGERS grew,
    // this would still compile with 0 for the missing words, and the row count above would be too
    // small.
    const int liveWords[COrbenaIniFile::NB_LIVE_TRIGGERS] = {370, 371, 3, 372, 144, 111};
    for (int i = 0; i < COrbenaIniFile::NB_LIVE_TRIGGERS; ++i)
        AddTrigger(t, row, GetOBWord(liveWords[i]), &m_settings.m_trigLive[i]);
    AddTriggerTitle(t, row, QStringLiteral("BPM"));
    // By meaning, not by slot: the beat panel's slots are on/off, tap, beat and fader.
    AddTrigger(t, row, GetOBWord(521), &m_settings.m_bpmTriggers[CBPMPanel::TRIGGER_ON_OFF]);
    AddTrigger(t, row, GetOBWord(519), &m_settings.m_bpmTriggers[CBPMPanel::TRIGGER_TAP]);
    AddTrigger(t, row, GetOBWord(520), &m_settings.m_bpmTriggers[CBPMPanel::TRIGGER_BEAT]);
    AddTrigger(t, row, GetOBWord(522), &m_settings.m_bpmTriggers[CBPMPanel::TRIGGER_FREQUENCY]);
}

void CShortCutsDlg::FillScenes()
{
    // Counting and filling share this bound, so the rows match the scenes: areas of 3, 0 and 5
    // scenes give 8 rows. Areas past the limit are not listed.
    const int areas = std::min<int>(m_show.areas.size(), Orbena::NB_AREA_LIMIT);
    int count = 0;
    for (int area = 0; area < areas; ++area)
        count += m_show.areas.at(area).size();
    pScenesTable->setRowCount(count);
    int row = 0;
    for (int area = 0; area < areas; ++area)
        for (CScene* scene : m_show.areas.at(area))
            AddTrigger(pScenesTable, row, scene->name, &scene->trigger);
}

void CShortCutsDlg::FillPrograms()
{
    pProgramsTable->setRowCount(m_show.programs.size());
    int row = 0;
    for (CScene* program : m_show.programs)
        AddTrigger(pProgramsTable, row, program->name, &program->trigger);
}

void CShortCutsDlg::FillChannels()
{
    pChannelsTable->setRowCount(m_show.channelTriggers.size());
    int row = 0;
    // Universe and address count from 0 in the record and from 1 on screen: universe 0, address 11
    // reads "U1 @12".
    for (CChannelTrigger* record : m_show.channelTriggers)
        AddTrigger(pChannelsTable, row,
                   GetOBWord(35) + QStringLiteral(" U%1 @%2").arg(record->universe + 1).arg(record->address + 1),
                   &record->trigger);
}

} // namespace orbena
