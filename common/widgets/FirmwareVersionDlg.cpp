/*
 * Turns a product picked by hand, and for some products a serial number, into the model number
 * GetTypeOfDevice returns. The connection type given to the constructor selects one of two product
 * tables, and the letter that starts the chosen entry is the key read back from the list. Update
 * shows the serial field by that same letter, so NeedsSerial and the switches in GetTypeOfDevice
 * have to agree on which letters depend on a serial.
 */
#include "widgets/FirmwareVersionDlg.h"

#include "frame/OBOem.h"
#include "widgets/CustomButtonBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
struct SEntry
{
    // Has a meaning only together with the connection type: F is Brev 1024 alone in the USB table,
    // but OBSA TRIG or Brev 1024 in the FTDI one.
    char letter;
    const char* first;
    const char* second; // null: one model name
};

const SEntry UsbEntries[] = {
    {'A', "PYLO4", "Tarn DMX"}, {'B', "XKSA 1024", "XKSA 512"}, {'C', "Orbena 512", nullptr},
    {'D', "XKSA E", nullptr},   {'E', "OB 128", nullptr},       {'F', "Brev 1024", nullptr},
    {'I', "Fenk 512", nullptr}, {'J', "Fenk 1024", nullptr},    {'K', "PYLO64", "PYLO16"},
    {'L', "PYLO128", "PYLO32"}, {'M', "OB 32", nullptr},
};

const SEntry FtdiEntries[] = {
    {'A', "PYLO4", "Tarn DMX"},     {'C', "Orbena 512", nullptr}, {'D', "Orbena 1024", nullptr},
    {'E', "OB 128", nullptr},       {'F', "OBSA TRIG", "Brev 1024"}, {'G', "OBSA 512", nullptr},
    {'H', "OBSA 1024", nullptr},    {'I', "Fenk 512", nullptr},   {'J', "Fenk 1024", nullptr},
    {'K', "PYLO64", "PYLO16"},      {'L', "PYLO128", "PYLO32"},
};

// A letter whose case in GetTypeOfDevice reads the serial must be listed here, or the user cannot
// see the field that decides the model. Letter 0, from an empty list, needs none.
bool NeedsSerial(eDeviceCom com, char letter)
{
    if (com == DEVICE_FTDI)
        return QByteArray("ACDEKL").contains(letter);
    if (com == DEVICE_USB)
        return letter == 'B' || letter == 'F';
    return false;
}

// FTDI families A, D, K and L, and C and E, by serial number.
int FtdiFamilyA(int serial)
{
    // Upper bounds are inclusive: 1499 gives 3, 1500 to 2798 give 4, and 2799 onwards gives 7.
    return serial <= 1499 ? 3 : serial <= 2798 ? 4 : 7;
}

int FtdiFamilyC(int serial)
{
    return serial <= 2999 ? 3 : serial <= 5499 ? 4 : 5;
}
} // namespace

CFirmwareVersionDlg::CFirmwareVersionDlg(eDeviceCom com, QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , m_com(com)
{
    setWindowTitle(QStringLiteral("Update Firmware"));
    setFixedSize(600, 140);

    m_pMessage = new QLabel(QStringLiteral("%1\n%2").arg(QStringLiteral("The connected device is not compatible with the software."),
                                                         QStringLiteral("Select the type of interface.")),
                            this);
    m_pRefLabel = new QLabel(QStringLiteral("Ref :"), this);
    m_pRef = new QComboBox(this);
    m_pSerialLabel = new QLabel(QStringLiteral("Serial :"), this);
    m_pSerial = new QLineEdit(this);
    m_pSerial->setAlignment(Qt::AlignCenter);
    m_pSerial->setInputMask(QStringLiteral("9999"));
    m_pSerial->setText(QStringLiteral("0000"));

    // For other connection types both pointers stay null: the loop adds nothing, CurrentLetter
    // gives 0 and so does GetTypeOfDevice.
    const SEntry* begin = nullptr;
    const SEntry* end = nullptr;
    if (com == DEVICE_USB) {
        begin = std::begin(UsbEntries);
        end = std::end(UsbEntries);
    } else if (com == DEVICE_FTDI) {
        begin = std::begin(FtdiEntries);
        end = std::end(FtdiEntries);
    }
    for (const SEntry* e = begin; e != end; ++e) {
        const QString letter = QString(QLatin1Char(e->letter));
        // The letter has to come first, as CurrentLetter reads it from the entry's text. Entry B
        // of the USB table is built as "B - XKSA 1024 / XKSA 512".
        QString text = e->second
            ? QStringLiteral("%1 - %2 / %3").arg(letter, QLatin1String(e->first), QLatin1String(e->second))
            : QStringLiteral("%1 - %2").arg(letter, QLatin1String(e->first));
        if (SetProductRef(text))
            m_pRef->addItem(text);
    }

    m_pButtons = CreateDialogButtonBox(true, true, false);
    m_pButtons->m_pOk->setToolTip(QStringLiteral("Ok"));
    m_pButtons->m_pCancel->setToolTip(QStringLiteral("Cancel"));
    connect(m_pButtons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(m_pButtons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(m_pRefLabel);
    row->addWidget(m_pRef, 1);
    row->addSpacing(10);
    row->addWidget(m_pSerialLabel);
    row->addWidget(m_pSerial);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pMessage);
    layout->addLayout(row);
    layout->addStretch();
    layout->addWidget(m_pButtons);

    connect(m_pRef, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CFirmwareVersionDlg::Update);
    m_pRef->setCurrentIndex(0);
    // Once filled, the list already has entry 0 selected, so the line above sends no signal; the
    // serial field gets its first state from this call.
    Update(0);
}

CFirmwareVersionDlg::~CFirmwareVersionDlg() = default;

char CFirmwareVersionDlg::CurrentLetter() const
{
    const QString text = m_pRef->currentText();
    // The text is empty when nothing is selected; a character above 255 would not fit the cast to
    // char.
    if (text.isEmpty() || text.at(0).unicode() > 255)
        return 0;
    return char(text.at(0).unicode());
}

void CFirmwareVersionDlg::Update(int)
{
    const bool serial = NeedsSerial(m_com, CurrentLetter());
    m_pSerialLabel->setVisible(serial);
    m_pSerial->setVisible(serial);
}

int CFirmwareVersionDlg::GetTypeOfDevice() const
{
    const char letter = CurrentLetter();
    // Leading zeros do not matter: 0350 is read as 350. A blank field counts as 0 and so falls in
    // the lowest serial range.
    const int serial = m_pSerial->text().trimmed().toInt();
    if (m_com == DEVICE_USB) {
        switch (letter) {
        case 'A': case 'K': case 'L': return 8;
        // Two separate serial ranges share model 11: up to 1000, and 7300 to 7400. Both 1001 and
        // 7401 give 12.
        case 'B': return (serial >= 7300 && serial <= 7400) || serial <= 1000 ? 11 : 12;
        case 'C': case 'E': return 6;
        case 'D': return 14;
        case 'F': return serial <= 500 ? 15 : 16;
        case 'I': case 'J': return 13;
        case 'M': return 2;
        default: return 0;
        }
    }
    if (m_com == DEVICE_FTDI) {
        switch (letter) {
        case 'A': case 'D': case 'K': case 'L': return FtdiFamilyA(serial);
        case 'C': case 'E': return FtdiFamilyC(serial);
        case 'F': case 'G': case 'H': case 'I': case 'J': return 9;
        default: return 0;
        }
    }
    return 0;
}
