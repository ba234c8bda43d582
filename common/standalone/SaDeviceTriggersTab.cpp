/*
 * Lets the user bind contact combinations to playback functions, one combo per function, with the
 * combo index equal to the byte stored in ucContacts. UpdateCurrentDevice goes from configuration
 * to screen: it sizes the lists with ContactCount, refills them and selects the stored bytes,
 * under the lock. OnContactChanged goes the other way: it has the window free the contact
 * elsewhere, then stores the byte. ResetSaContact is the tab's own part in freeing a contact and
 * keeps bytes and combos in step.
 */
#include "standalone/SaDeviceTriggersTab.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

#include "devices/OBDevice.h"
#include "devices/SaModel.h"
#include "frame/OBTranslate.h"
#include "standalone/SaContactCombo.h"
#include "standalone/SaContactNames.h"
#include "standalone/SaCurrentDevice.h"
#include "standalone/SaLock.h"
#include "standalone/SaPageLayout.h"
#include "standalone/StandAloneWnd.h"

namespace {

// The functions in contact-byte order: the label's word and suffix, and the grid cell
// (row, first of its two columns).
struct SFunction
{
    int word;
    const char* suffix;
    int row;
    int column;
};

// The position in this table is the function's index in ucContacts, labels and combos alike, so
// reordering rows would reassign stored contacts. Row 3, for example, puts its label at grid row
// 0, column 2 and its combo at column 3.
const SFunction kFunctions[CSaDeviceTriggersTab::NbFunctions] = {
    {144, " - :", 1, 0}, {144, " + :", 0, 0}, {111, " - :", 1, 2}, {111, " + :", 0, 2}, {28, " - :", 1, 4},
    {28, " + :", 0, 4},  {135, " :", 2, 0},   {372, " :", 2, 2},   {623, " + :", 0, 6}, {623, " - :", 1, 6},
    {623, " G :", 4, 4}, {623, " A :", 3, 0}, {623, " B :", 4, 0}, {623, " C :", 3, 2}, {623, " D :", 4, 2},
    {623, " E :", 3, 4}, {370, " :", 2, 4},
};

// Kind 11 takes no zone selection: only the functions before the zones.
constexpr int NbFunctionsWithoutZones = 10;
const QString kTriggerOnly = QStringLiteral("OBSA TRIG");

} // namespace

CSaDeviceTriggersTab::CSaDeviceTriggersTab(CStandAloneWnd* wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    // Five rows fill the tab area.
    grid->setVerticalSpacing(2);
    for (int f = 0; f < NbFunctions; ++f) {
        labels[f] = new QLabel(this);
        labels[f]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        combos[f] = new CSaContactCombo(this);
        combos[f]->setMaxVisibleItems(16);
        grid->addWidget(labels[f], kFunctions[f].row, kFunctions[f].column);
        grid->addWidget(combos[f], kFunctions[f].row, kFunctions[f].column + 1);
        // One slot serves all the combos; OnContactChanged finds the function from sender().
        connect(combos[f], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CSaDeviceTriggersTab::OnContactChanged);
    }
    SaPageLayout(this, grid, -1, QMargins(2, 4, 2, 4));
    UpdateLanguage();
}

void CSaDeviceTriggersTab::UpdateLanguage()
{
    for (int f = 0; f < NbFunctions; ++f)
        labels[f]->setText(GetOBWord(kFunctions[f].word) + QLatin1String(kFunctions[f].suffix));
}

void CSaDeviceTriggersTab::FillContacts(int n)
{
    // Clearing and refilling a combo moves its current index, which emits currentIndexChanged. The
    // lock keeps those moves from being taken for user choices.
    CSaLock lock;
    const QStringList items = SaContactItems(n);
    for (CSaContactCombo* combo : combos) {
        combo->clear();
        combo->addItems(items);
        // The open list names the inputs too.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
    }
}

int CSaDeviceTriggersTab::ContactCount(const COBDevice* device)
{
    if (!device)
        return 127;
    // A count of 15 gives a list of 16 entries, indexes 0 to 15, because entry 0 is the empty one.
    // A kind not named here gets 0, which makes UpdateCurrentDevice empty and disable the combos.
    switch (device->nModel) {
    case 11:
    case 12:
    case 14:
        return 127;
    case 13:
        return 31;
    case 15:
    case 16:
        return device->strProductRef == kTriggerOnly ? 31 : 15;
    default:
        return 0;
    }
}

void CSaDeviceTriggersTab::UpdateCurrentDevice()
{
    CSaLock lock;
    const SSaCurrentDevice current = SaCurrentDevice();
    const int count = ContactCount(current.device);
    if (count == 0) {
        for (CSaContactCombo* combo : combos) {
            combo->clear();
            combo->setEnabled(false);
        }
        return;
    }
    FillContacts(count);
    const int available = current.device && current.device->nModel == 11 ? NbFunctionsWithoutZones : NbFunctions;
    // The list was just rebuilt, so every selection has to be set again. A stored byte beyond the
    // list, such as 20 where 15 combinations are offered, selects nothing and stays in the
    // configuration.
    for (int f = 0; f < NbFunctions; ++f) {
        // A function the interface lacks keeps its byte but shows nothing.
        combos[f]->setCurrentIndex(f < available ? current.config->ucContacts[f] : -1);
        combos[f]->setEnabled(f < available);
    }
}

void CSaDeviceTriggersTab::OnContactChanged(int index)
{
    CSaConfig* config = GetSaConfig();
    // Index -1 means no selection, as after clear(), and is no contact to store. Index 0 goes on,
    // because it removes the function's contact.
    if (!config || index < 0)
        return;
    const int f = int(std::find(std::begin(combos), std::end(combos), sender()) - std::begin(combos));
    if (f >= NbFunctions)
        return;
    // The contact leaves every scene of every area and every other function.
    if (index > 0)
        m_wnd->ResetSaContact(index - 1, -1);
    // Written after the reset, so that freeing the contact elsewhere cannot wipe the new byte.
    config->ucContacts[f] = static_cast<unsigned char>(index);
    m_wnd->EnableSaConfig(true);
}

void CSaDeviceTriggersTab::ResetSaContact(int contactByte)
{
    // Byte 0 means no contact and may be shared by many functions, so there is nothing to take
    // away.
    if (contactByte <= 0)
        return;
    CSaLock lock;
    CSaConfig& config = *SaCurrentDevice().config;
    for (int f = 0; f < NbFunctions; ++f)
        if (config.ucContacts[f] == contactByte) {
            config.ucContacts[f] = 0;
            // A function the interface lacks keeps showing nothing.
            if (combos[f]->currentIndex() == contactByte)
                combos[f]->setCurrentIndex(0);
        }
}
