/*
 * Fills a device list and two universe lists, then keeps the universe lists in step with the
 * chosen device. The constructor adds a row to the device list and a pointer to m_offered
 * together, so a row index leads straight to its device through GetDevice. OnDeviceChanged copies
 * that device's stand-alone settings into the universe lists, where the user can still change
 * them. The getters read the widgets directly, so results must be fetched while the dialog still
 * exists.
 */
#include "scenes/ImportSaScenesDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "devices/DeviceManager.h"
#include "engine/Show.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"

namespace orbena {

CImportSaScenesDlg::CImportSaScenesDlg(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(GetOBWord(136));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    m_devices = new QComboBox(this);
    m_universe1 = new QComboBox(this);
    m_universe2 = new QComboBox(this);
    const QString labels[] = {GetOBWord(193) + QStringLiteral(" :"), GetOBWord(69) + QStringLiteral(" 1 :"),
                              GetOBWord(69) + QStringLiteral(" 2 :")};
    QComboBox* lists[] = {m_devices, m_universe1, m_universe2};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(labels[row], this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        grid->addWidget(lists[row], row, 1);
    }
    grid->setColumnStretch(1, 1);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::clicked, this, [this] {
        // Without an interface there is nothing to read from: OK does nothing.
        if (GetCurrentDevice())
            accept();
    });
    connect(buttons->m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addLayout(grid);
    outer->addStretch(1);
    outer->addWidget(buttons);

    if (pDeviceManager) {
        const QList<COBDevice*>& all = pDeviceManager->GetDevices();
        for (int i = 0; i < all.size(); ++i) {
            COBDevice* device = all.at(i);
            if (!CDeviceManager::IsSaDevice(device))
                continue;
            // SetProductRef works on a local copy, which leaves the device's own string as it is.
            QString product = device->strProductRef;
            SetProductRef(product);
            m_offered << device;
            // The number shown is the place in the manager's full list, not in this one: if the
            // first device is skipped, entry 0 reads "Device #2".
            m_devices->addItem(QStringLiteral("Device #%1 : %2").arg(i + 1).arg(product));
        }
    }
    const int universes = pShow ? pShow->GetSaNbUniverses() : 0;
    // Both lists get the same entries, so an entry's index is the zero-based universe: the text
    // ending in 1 has index 0.
    for (int u = 0; u < universes; ++u)
        for (QComboBox* list : {m_universe1, m_universe2})
            list->addItem(QStringLiteral("%1 %2").arg(GetOBWord(69)).arg(u + 1));
    m_devices->setCurrentIndex(m_offered.isEmpty() ? -1 : 0);
    // The signal is not connected yet, so the first device's settings are loaded by hand. With no
    // device offered, GetDevice(0) is null and the second list is disabled.
    OnDeviceChanged(0);
    // 300 x 120 unless a language's words or a product name need more.
    const QSize wanted = sizeHint();
    setFixedSize(std::max(300, wanted.width()), std::max(120, wanted.height()));
    connect(m_devices, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CImportSaScenesDlg::OnDeviceChanged);
}

COBDevice* CImportSaScenesDlg::GetDevice(int index) const { return m_offered.value(index, nullptr); }

COBDevice* CImportSaScenesDlg::GetCurrentDevice() const { return GetDevice(m_devices->currentIndex()); }

int CImportSaScenesDlg::Universe1() const { return m_universe1->currentIndex(); }

int CImportSaScenesDlg::Universe2() const { return m_universe2->isEnabled() ? m_universe2->currentIndex() : -1; }

void CImportSaScenesDlg::OnDeviceChanged(int index)
{
    COBDevice* device = GetDevice(index);
    // Without a device the first universe list keeps its entry; the second is cleared so that
    // Universe2 gives -1.
    if (!device) {
        m_universe2->setEnabled(false);
        m_universe2->setCurrentIndex(-1);
        return;
    }
    m_universe1->setCurrentIndex(device->saConfig.iUniverseA);
    m_universe2->setEnabled(device->bTwoUniverses);
    m_universe2->setCurrentIndex(device->bTwoUniverses ? device->saConfig.iUniverseB : -1);
}

} // namespace orbena
