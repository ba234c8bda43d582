/*
 * Edits the show's per-universe dimmer marks in place, through clicks in the grid or through two
 * buttons that mark channels by type. The constructor copies the marks before anything can change
 * them. OK simply closes the dialog, since the show already holds the edits, while reject() copies
 * the saved marks back. Marks are 0 for none, 1 for dimmer and 2 for colour, the values the grid
 * paints.
 */
#include "standalone/SaDimmerChannelsDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "devices/SaShow.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBTypes.h"
#include "frame/OBTranslate.h"
#include "standalone/SaDimmerChannelsWnd.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/SelUniverseCtrl.h"

namespace {

constexpr int CHANNELS = 512;

// Without a show this is 0, so nothing is saved; the universe selector still gets at least one
// entry.
int ShowUniverses() { return pSaShow ? std::max(pSaShow->GetSaNbUniverses(), 0) : 0; }

} // namespace

CSaDimmerChannelsDlg::CSaDimmerChannelsDlg(QWidget* parent)
    : QDialog(parent), m_grid(new CSaDimmerChannelsWnd(32, 16, this)),
      m_universes(new CSelUniverseCtrl(false, std::max(ShowUniverses(), 1), this)),
      m_dimmerButton(new QPushButton(QStringLiteral("Select Dimmer channels"), this)),
      m_rgbButton(new QPushButton(QStringLiteral("Select RGBW channels"), this))
{
    setWindowTitle(GetOBWord(629));
    setFixedSize(916, 354);
    // The position in m_saved is the universe number. A universe without marks still adds an empty
    // vector, so that later ones keep their place and reject() can skip it.
    for (int u = 0; u < ShowUniverses(); ++u) {
        const unsigned char* marks = pSaShow->GetSaDimmerMarks(u);
        m_saved.emplace_back(marks ? std::vector<unsigned char>(marks, marks + CHANNELS) : std::vector<unsigned char>());
    }
    m_universes->setFixedHeight(m_grid->height());
    connect(m_universes, &CSelUniverseCtrl::universeChanged, this, &CSaDimmerChannelsDlg::OnUniverseChanged);
    connect(m_dimmerButton, &QPushButton::clicked, this, &CSaDimmerChannelsDlg::OnDimmer);
    connect(m_rgbButton, &QPushButton::clicked, this, &CSaDimmerChannelsDlg::OnRGB);
    m_buttons = CreateDialogButtonBox(true, true, false);
    connect(m_buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(m_buttons->m_pCancel, &QPushButton::pressed, this, &CSaDimmerChannelsDlg::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(m_grid);
    top->addWidget(m_universes);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(m_dimmerButton);
    row->addWidget(m_rgbButton);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(row);
    layout->addStretch();
    layout->addWidget(m_buttons);
}

// Walks the fixtures of every universe, not just the one on display. A mark of 0 also clears marks
// set by hand on channels of these types.
void CSaDimmerChannelsDlg::MarkTypes(std::initializer_list<int> types, unsigned char mark)
{
    if (!pSaShow)
        return;
    for (const CFixture* fixture : pSaShow->GetSaFixtures()) {
        const COBMode* mode = fixture && fixture->profile ? fixture->profile->GetCurrentMode() : nullptr;
        unsigned char* marks = mode ? pSaShow->GetSaDimmerMarks(fixture->universe) : nullptr;
        if (!marks)
            continue;
        for (int i = 0; i < mode->channels.size(); ++i) {
            const COBChannel* channel = mode->channels.at(i);
            const int address = fixture->address + i;
            // Fine bytes (lsb) stay unmarked, and so do channels past the universe's end: a
            // four-channel fixture at address 510 can have 510 and 511 marked, while 512 and 513
            // are skipped.
            if (channel->lsb || address < 0 || address >= CHANNELS)
                continue;
            if (std::find(types.begin(), types.end(), int(channel->type)) != types.end())
                marks[address] = mark;
        }
    }
    m_grid->update();
}

void CSaDimmerChannelsDlg::OnDimmer()
{
    // The flag starts false, so the first press marks and the next clears. It records presses and
    // does not look at the marks present.
    m_dimmer = !m_dimmer;
    MarkTypes({CHANNEL_DIMMER, CHANNEL_COLOR_DIMMER}, m_dimmer ? 1 : 0);
}

void CSaDimmerChannelsDlg::OnRGB()
{
    m_rgbw = !m_rgbw;
    MarkTypes({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE}, m_rgbw ? 2 : 0);
}

void CSaDimmerChannelsDlg::OnUniverseChanged(int nIndex) { m_grid->SetUniverse(nIndex); }

// Cancel, Escape and closing the window by its frame all arrive here, because QDialog routes them
// through this virtual method.
void CSaDimmerChannelsDlg::reject()
{
    for (int u = 0; u < int(m_saved.size()); ++u) {
        unsigned char* marks = pSaShow ? pSaShow->GetSaDimmerMarks(u) : nullptr;
        if (marks && !m_saved[u].empty())
            std::copy(m_saved[u].begin(), m_saved[u].end(), marks);
    }
    QDialog::reject();
}
