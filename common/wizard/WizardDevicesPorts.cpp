// The device table's firmware and port cells, and the editors of roles and universes.

#include "wizard/WizardDevicesWnd.h"

#include "devices/DeviceManager.h"
#include "frame/OBTranslate.h"
#include "wizard/ComboConfigDelegate.h"

#include <QTableWidget>

namespace
{
// Any value other than these two counts as no role. RoleText shows it as "..." and IsPortRole
// rejects it.
enum { ROLE_IN = 1, ROLE_OUT = 2 };
// These numbers must match the order of the labels in UpdateTableHeader and the columns that get a
// delegate in the constructor.
enum { COL_FIRMWARE = 5, COL_ROLE_A = 6, COL_UNIVERSE_A = 7, COL_ROLE_B = 8, COL_UNIVERSE_B = 9 };

const QColor Green(0, 255, 100);
const QColor Orange(255, 100, 0);
const QColor Grey(190, 190, 190);
const QString None = QStringLiteral("...");

QString RoleText(int role)
{
    if (role == ROLE_IN)
        return CComboConfigDelegate::tr("In");
    if (role == ROLE_OUT)
        return CComboConfigDelegate::tr("Out");
    return None;
}

bool IsPortRole(int role)
{
    return role == ROLE_IN || role == ROLE_OUT;
}
} // namespace

// Universes are stored from zero and shown from one: a stored 0 reads as 1.
QString CWizardDevicesWnd::UniverseText(int universe) const
{
    return QStringLiteral("%1 %2").arg(GetOBWord(69)).arg(universe + 1);
}

void CWizardDevicesWnd::FillFirmwareCell(int row, const COBDevice* device)
{
    // A silent interface gets state 1 without asking CanUpdateFirmware. State 1 is green and 2 is
    // orange, both with the update word; any other value gives a grey dash.
    const int update = device->bNotResponding ? 1 : CDeviceManager::CanUpdateFirmware(device);
    auto* item = new QTableWidgetItem(update == 1 || update == 2 ? GetOBWord(86) : QStringLiteral(" - "));
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsSelectable);
    item->setBackground(update == 1 ? Green : update == 2 ? Orange : Grey);
    // The cell is not enabled: keep its text as readable as the others'.
    item->setForeground(QColor(Qt::black));
    m_pTable->setItem(row, COL_FIRMWARE, item);
}

// The table owns the new item, and setItem deletes the one it replaces, so no pointer to a cell's
// item may be kept across a refill.
void CWizardDevicesWnd::SetPortCell(int row, int column, const QString& text, bool editable, bool grey)
{
    auto* item = new QTableWidgetItem(text);
    // A fixed cell also loses the enabled flag, so its column's delegate never opens an editor on
    // it.
    item->setFlags(editable ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsSelectable);
    if (column != COL_UNIVERSE_A)
        item->setTextAlignment(Qt::AlignCenter);
    if (grey)
        item->setBackground(Grey);
    item->setForeground(QColor(Qt::black));
    m_pTable->setItem(row, column, item);
}

// Not only a display step: with a duplicated output it also corrects the device's universe B,
// which is why the device is not const.
void CWizardDevicesWnd::FillPortCells(int row, COBDevice* device)
{
    SetPortCell(row, COL_UNIVERSE_A, UniverseText(device->iUniverseA), true);
    if (device->bDuplicateOutput) {
        // Port B repeats port A's output, or listens on universe 1.
        if (device->nRoleB == ROLE_IN)
            device->iUniverseB = 0;
        else if (device->nRoleB == ROLE_OUT)
            device->iUniverseB = device->iUniverseA;
        SetPortCell(row, COL_ROLE_A, RoleText(ROLE_OUT), false);
        SetPortCell(row, COL_ROLE_B, RoleText(device->nRoleB), true);
        SetPortCell(row, COL_UNIVERSE_B, UniverseText(device->iUniverseB), false, true);
        return;
    }

    QString roleA = None, roleB = None;
    bool editA = false, editB = false;
    // Only 0x11 and 0x21 take roles from the device and let the user change them. The other listed
    // codes fix the roles, and an unknown code leaves "..." in both cells.
    switch (device->ucPortConfig) {
    case 0x10:
        roleA = RoleText(ROLE_OUT);
        break;
    case 0x11:
        roleA = RoleText(device->nRoleA);
        editA = true;
        break;
    case 0x20:
        roleA = roleB = RoleText(ROLE_OUT);
        break;
    case 0x21:
        editA = editB = true;
        // Both roles must be set before either is shown: with A = 1 and B = 0, both cells read
        // "..." but can still be edited.
        if (IsPortRole(device->nRoleA) && IsPortRole(device->nRoleB)) {
            roleA = RoleText(device->nRoleA);
            roleB = RoleText(device->nRoleB);
        }
        break;
    case 0x22:
        roleA = RoleText(ROLE_IN);
        roleB = RoleText(ROLE_OUT);
        break;
    case 0x23:
        roleA = RoleText(ROLE_OUT);
        roleB = RoleText(ROLE_IN);
        break;
    case 0x24:
        roleA = roleB = RoleText(ROLE_IN);
        break;
    default:
        break;
    }
    SetPortCell(row, COL_ROLE_A, roleA, editA);
    // This flag decides only whether universe B can be edited and whether port B is grey. The
    // right to edit role B still comes from the port code.
    if (device->bTwoUniverses) {
        SetPortCell(row, COL_ROLE_B, roleB, editB);
        SetPortCell(row, COL_UNIVERSE_B, UniverseText(device->iUniverseB), true);
    } else {
        SetPortCell(row, COL_ROLE_B, roleB, editB, true);
        SetPortCell(row, COL_UNIVERSE_B, None, false, true);
    }
}

// A row number is used directly as a list index, so the rows must stay in the order FillDeviceList
// gave them. With no current cell the row is -1 and the result is null.
COBDevice* CWizardDevicesWnd::CurrentDevice() const
{
    const int row = m_pTable->currentRow();
    const QList<COBDevice*>& devices = Devices().GetDevices();
    return row >= 0 && row < devices.size() ? devices[row] : nullptr;
}

void CWizardDevicesWnd::OnComboConfigAChanged(int index)
{
    if (COBDevice* device = CurrentDevice())
        device->nRoleA = index == 1 ? ROLE_OUT : ROLE_IN;
}

void CWizardDevicesWnd::OnComboConfigBChanged(int index)
{
    COBDevice* device = CurrentDevice();
    if (!device)
        return;
    device->nRoleB = index == 1 ? ROLE_OUT : ROLE_IN;
    // Same rule as in FillPortCells. Universe B is a fixed cell here, so its text has to be
    // rewritten by hand when role B changes.
    if (device->bDuplicateOutput) {
        device->iUniverseB = device->nRoleB == ROLE_OUT ? device->iUniverseA : 0;
        if (QTableWidgetItem* item = m_pTable->item(m_pTable->currentRow(), COL_UNIVERSE_B))
            item->setText(UniverseText(device->iUniverseB));
    }
}

void CWizardDevicesWnd::OnComboUniverseAChanged(int index)
{
    COBDevice* device = CurrentDevice();
    if (!device)
        return;
    device->iUniverseA = index;
    // Port B follows port A at once: picking index 3 stores 3 for both ports and shows universe 4
    // in both cells.
    if (device->bDuplicateOutput && device->nRoleB == ROLE_OUT) {
        device->iUniverseB = index;
        if (QTableWidgetItem* item = m_pTable->item(m_pTable->currentRow(), COL_UNIVERSE_B))
            item->setText(UniverseText(device->iUniverseB));
    }
}

// With a duplicated output the universe B cell is not editable, so its list does not open and the
// universe copied from port A stays.
void CWizardDevicesWnd::OnComboUniverseBChanged(int index)
{
    if (COBDevice* device = CurrentDevice())
        device->iUniverseB = index;
}
