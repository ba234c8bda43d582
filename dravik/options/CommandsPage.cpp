/*
 * Builds a scrolling page of command bindings from two constant tables and lets the user edit them
 * one at a time. GROUPS cuts COMMANDS into boxes, and the position of a row in COMMANDS is the
 * command number used for labels, buttons and slots alike. A press runs the row's slot, which
 * passes its number to OnCommand; from there the binding in the settings object goes to the main
 * window's editor, and the button text follows if the edit is accepted.
 */
#include "options/CommandsPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "options/DravikIniFile.h"

namespace {

enum { WORD_PLAY = 51, WORD_PAUSE = 372 };
// The label of the play commands is built of two words; the time line's "Go" has none.
enum { LABEL_PLAY = -1, LABEL_GO = -2 };

// One box of the page. Its commands run from `first` up to the `first` of the next entry, so
// entries must stay in ascending order.
struct SGroup {
    int word;
    int first;      // first command of the group
};
// The sixth entry only marks the end: the last group takes its upper bound, 25, from it and so
// covers 20 to 24. Its word is not read, since the loops stop at NB_GROUPS.
const SGroup GROUPS[CCommandsPage::NB_GROUPS + 1] = {
    {254, 0}, {27, 5}, {467, 11}, {408, 17}, {347, 20}, {0, CCommandsPage::NB_COMMANDS}};

// Ties a command's label to the settings member it edits, the slot its button runs and its cell in
// the group's grid. `column` is that of the label; the button goes into the next one, so the table
// uses columns 0 and 2.
struct SCommand {
    int label;                          // a word, LABEL_PLAY or LABEL_GO
    COBTrigger CDravikIniFile::*trigger;
    void (CCommandsPage::*slot)();
    int row, column;
};

// The order matters: GROUPS.first and the numbers in the slots at the end both count rows here.
// Inserting a row means shifting both and raising NB_COMMANDS, otherwise a button would open the
// binding of its neighbour.
const SCommand COMMANDS[CCommandsPage::NB_COMMANDS] = {
    {416, &CDravikIniFile::m_trigReleaseScenes, &CCommandsPage::OnTrigReleaseScenes, 0, 0},
    {334, &CDravikIniFile::m_trigReleaseEffects, &CCommandsPage::OnTrigReleaseEffects, 1, 0},
    {335, &CDravikIniFile::m_trigReleaseLive, &CCommandsPage::OnTrigReleaseLive, 0, 2},
    {339, &CDravikIniFile::m_trigReleaseAll, &CCommandsPage::OnTrigReleaseAll, 1, 2},
    {540, &CDravikIniFile::m_trigDmxMute, &CCommandsPage::OnTrigDmxMute, 2, 0},
    {370, &CDravikIniFile::m_trigLiveBlackout, &CCommandsPage::OnTrigBlackOut, 0, 0},
    {371, &CDravikIniFile::m_trigLiveFullWhite, &CCommandsPage::OnTrigBeamOn, 1, 0},
    {372, &CDravikIniFile::m_trigLivePause, &CCommandsPage::OnTrigPause, 2, 0},
    {246, &CDravikIniFile::m_trigLiveDimmer, &CCommandsPage::OnTrigDimmer, 0, 2},
    {247, &CDravikIniFile::m_trigLiveSpeed, &CCommandsPage::OnTrigSpeed, 1, 2},
    {128, &CDravikIniFile::m_trigLivePhasing, &CCommandsPage::OnTrigPhasing, 2, 2},
    {370, &CDravikIniFile::m_trigCmdBlackout, &CCommandsPage::OnTrigCommonBlackOut, 0, 0},
    {371, &CDravikIniFile::m_trigCmdFullWhite, &CCommandsPage::OnTrigCommonBeamOn, 0, 2},
    {3, &CDravikIniFile::m_trigCmdNext, &CCommandsPage::OnTrigCommonNext, 1, 0},
    {372, &CDravikIniFile::m_trigCmdPause, &CCommandsPage::OnTrigCommonPause, 1, 2},
    {246, &CDravikIniFile::m_trigCmdDimmer, &CCommandsPage::OnTrigCommonDimmer, 2, 0},
    {247, &CDravikIniFile::m_trigCmdSpeed, &CCommandsPage::OnTrigCommonSpeed, 2, 2},
    {LABEL_PLAY, &CDravikIniFile::m_trigFadePlay, &CCommandsPage::OnTrigPlayFading, 0, 0},
    {135, &CDravikIniFile::m_trigFadeStop, &CCommandsPage::OnTrigStopFading, 0, 2},
    {417, &CDravikIniFile::m_trigFadeCursor, &CCommandsPage::OnTrigCursorFading, 1, 0},
    {LABEL_PLAY, &CDravikIniFile::m_trigTimeLinePlay, &CCommandsPage::OnTrigPlayTimeLine, 0, 0},
    {135, &CDravikIniFile::m_trigTimeLineStop, &CCommandsPage::OnTrigStopTimeLine, 0, 2},
    {LABEL_GO, &CDravikIniFile::m_trigTimeLineGo, &CCommandsPage::OnTrigGoTimeLine, 2, 0},
    {404, &CDravikIniFile::m_trigTimeLinePrevious, &CCommandsPage::OnTrigPrevTimeLine, 1, 0},
    {3, &CDravikIniFile::m_trigTimeLineNext, &CCommandsPage::OnTrigNextTimeLine, 1, 2},
};

// Text for a table label: the two special values are dealt with first, and whatever remains is
// looked up as a word number. Needs the language to be loaded already, as the words are fetched at
// the moment of the call.
QString LabelText(int label)
{
    if (label == LABEL_GO)
        return QStringLiteral("Go :");
    if (label == LABEL_PLAY)
        return GetOBWord(WORD_PLAY) + "/" + GetOBWord(WORD_PAUSE) + " :";
    return GetOBWord(label) + " :";
}

} // namespace

CCommandsPage::CCommandsPage(CDravikIniFile& ini, QWidget* parent)
    : COptionPage(parent), m_ini(ini)
{
    // Five groups fill the page: in a long language or a large font the last ones scroll
    // into view rather than fall off the dialog.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the view, which is what makes the labels wrap; with the
    // horizontal bar off, only the height can scroll.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int g = 0; g < NB_GROUPS; ++g) {
        m_pGroups[g] = new QGroupBox(GetOBWord(GROUPS[g].word), content);
        auto* grid = new QGridLayout(m_pGroups[g]);
        grid->setContentsMargins(4, 6, 4, 4);
        // For group 3 this runs from 17 to 19, the three fading commands, and stops at 20 where
        // group 4 begins.
        for (int c = GROUPS[g].first; c < GROUPS[g + 1].first; ++c) {
            const SCommand& cmd = COMMANDS[c];
            m_pLabels[c] = new QLabel(LabelText(cmd.label), m_pGroups[g]);
            // A long label takes two lines rather than push its button off the page.
            m_pLabels[c]->setWordWrap(true);
            m_pButtons[c] = new QPushButton(Trigger(c).GetStrTrigger(), m_pGroups[g]);
            grid->addWidget(m_pLabels[c], cmd.row, cmd.column);
            grid->addWidget(m_pButtons[c], cmd.row, cmd.column + 1);
            // Connected to pressed, not clicked, so the editor opens as the mouse button goes
            // down.
            connect(m_pButtons[c], &QPushButton::pressed, this, cmd.slot);
        }
        layout->addWidget(m_pGroups[g]);
    }
    // Takes up the spare height, so the groups stay together at the top of a tall page.
    layout->addStretch();
    // Done last because Qt wants the content to have its layout before it is handed over. The
    // scroll area owns the content from here on.
    scroll->setWidget(content);
}

// Resolves the row's member pointer on the settings object, so the result is the live binding and
// not a copy. The command number is not checked: it must be 0 to NB_COMMANDS - 1.
COBTrigger& CCommandsPage::Trigger(int command) const
{
    return m_ini.*(COMMANDS[command].trigger);
}

void CCommandsPage::SetTrigger(COBTrigger& trigger, QPushButton* button)
{
    if (MainWndHost().EditTrigger(trigger, this))
        button->setText(trigger.GetStrTrigger());
}

// Common end of all the slots: the same number picks both the binding and the button that shows
// it.
void CCommandsPage::OnCommand(int command)
{
    SetTrigger(Trigger(command), m_pButtons[command]);
}

void CCommandsPage::UpdateLanguage()
{
    for (int g = 0; g < NB_GROUPS; ++g)
        m_pGroups[g]->setTitle(GetOBWord(GROUPS[g].word));
    for (int c = 0; c < NB_COMMANDS; ++c) {
        // The "Go" text is fixed, so it needs no refresh.
        if (COMMANDS[c].label != LABEL_GO)
            m_pLabels[c]->setText(LabelText(COMMANDS[c].label));
    }
}

// Each number below is the row of COMMANDS that names the same slot. OnTrigPrevTimeLine, for
// instance, passes 23, and row 23 holds m_trigTimeLinePrevious; keep the two in step.
void CCommandsPage::OnTrigReleaseScenes() { OnCommand(0); }
void CCommandsPage::OnTrigReleaseEffects() { OnCommand(1); }
void CCommandsPage::OnTrigReleaseLive() { OnCommand(2); }
void CCommandsPage::OnTrigReleaseAll() { OnCommand(3); }
void CCommandsPage::OnTrigDmxMute() { OnCommand(4); }
void CCommandsPage::OnTrigBlackOut() { OnCommand(5); }
void CCommandsPage::OnTrigBeamOn() { OnCommand(6); }
void CCommandsPage::OnTrigPause() { OnCommand(7); }
void CCommandsPage::OnTrigDimmer() { OnCommand(8); }
void CCommandsPage::OnTrigSpeed() { OnCommand(9); }
void CCommandsPage::OnTrigPhasing() { OnCommand(10); }
void CCommandsPage::OnTrigCommonBlackOut() { OnCommand(11); }
void CCommandsPage::OnTrigCommonBeamOn() { OnCommand(12); }
void CCommandsPage::OnTrigCommonNext() { OnCommand(13); }
void CCommandsPage::OnTrigCommonPause() { OnCommand(14); }
void CCommandsPage::OnTrigCommonDimmer() { OnCommand(15); }
void CCommandsPage::OnTrigCommonSpeed() { OnCommand(16); }
void CCommandsPage::OnTrigPlayFading() { OnCommand(17); }
void CCommandsPage::OnTrigStopFading() { OnCommand(18); }
void CCommandsPage::OnTrigCursorFading() { OnCommand(19); }
void CCommandsPage::OnTrigPlayTimeLine() { OnCommand(20); }
void CCommandsPage::OnTrigStopTimeLine() { OnCommand(21); }
void CCommandsPage::OnTrigGoTimeLine() { OnCommand(22); }
void CCommandsPage::OnTrigPrevTimeLine() { OnCommand(23); }
void CCommandsPage::OnTrigNextTimeLine() { OnCommand(24); }
