/*
 * Edits a node's values in plain widgets, filled from an existing node or from defaults, and keeps
 * two views of one number in step. The subnet and universe combos form one view, the DMX universe
 * combo the other; a change on either side passes through UpdateMatchingUniverse() or
 * UpdateSubNetUniverse(). The node itself is not written: the entries stay in the public widgets.
 */
#include "options/VirtualNodeDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/OBTranslate.h"
#include "links/ArtNetManager.h"
#include "options/ArtNetTexts.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/WholeTextLineEdit.h"

namespace {

enum {
    WORD_DMX_UNIVERSE = 69,
    WORD_ADD_VIRTUAL_NODE = 473,
    WORD_PORTS = 635,
    WORD_SHORT_NAME = 637,
    WORD_IP_ADDRESS = 639,
    WORD_SUBNET = 640,
};

QLabel* RowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text + " :", parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

CVirtualNodeDlg::CVirtualNodeDlg(const CArtNetNode* node, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(GetOBWord(WORD_ADD_VIRTUAL_NODE));
    setFixedSize(300, 220);

    m_pShortName = new QLineEdit(node ? node->m_strShortName : QStringLiteral("New Node"), this);
    // Typed over as a whole: a click into it must not leave the old address beside the new.
    m_pIpAddress = new CWholeTextLineEdit(node ? node->m_address.toString() : CArtNetNode::GetDefaultVirtualAddress(), this);
    m_pIpAddress->setAlignment(Qt::AlignCenter);
    m_pIpAddress->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([0-2]?[0-9][0-9]?)(\\.|$)){4}")), m_pIpAddress));

    m_pPorts = new QComboBox(this);
    for (int i = 1; i <= 16; ++i)
        m_pPorts->addItem(QStringLiteral("%1").arg(i));
    // Index 0 stands for one port, so a node with 4 ports selects index 3.
    m_pPorts->setCurrentIndex(node ? node->GetNbPorts() - 1 : 0);

    m_pSubNet = new QComboBox(this);
    m_pUniverse = new QComboBox(this);
    for (int i = 0; i < 16; ++i) {
        m_pSubNet->addItem(ArtNetHex(i));
        m_pUniverse->addItem(ArtNetHex(i));
    }
    // findText() gives -1 for a text not in the list, which max() turns into the first subnet. The
    // selection is made before the connect because the slot uses m_pMatchingUniverse, which is
    // still null at this point.
    m_pSubNet->setCurrentIndex(node ? std::max(m_pSubNet->findText(node->m_strSubNet, Qt::MatchExactly | Qt::MatchCaseSensitive), 0) : 0);
    connect(m_pSubNet, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CVirtualNodeDlg::OnSubNetChanged);
    // The low four bits of the first port's address are its universe: 0x25 gives 5. A node without
    // ports starts at 0.
    m_pUniverse->setCurrentIndex(node && node->GetNbPorts() > 0 ? (node->GetPort(0).m_iPortAddress & 0xFF) % 16 : 0);
    connect(m_pUniverse, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVirtualNodeDlg::OnUniverseChanged);

    m_pMatchingUniverse = new QComboBox(this);
    // 16 subnets of 16 universes make 256 entries, and an entry's index is the zero-based number
    // handed to DmxUniverseText().
    for (int i = 1; i <= 256; ++i)
        m_pMatchingUniverse->addItem(DmxUniverseText(i - 1));
    // Sets the starting value before the connect below, so it does not echo back into the other
    // two combos.
    UpdateMatchingUniverse();
    connect(m_pMatchingUniverse, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVirtualNodeDlg::OnMatchingUniverseChanged);

    auto* grid = new QGridLayout;
    grid->addWidget(RowLabel(GetOBWord(WORD_SHORT_NAME), this), 0, 0);
    grid->addWidget(m_pShortName, 0, 1);
    grid->addWidget(RowLabel(GetOBWord(WORD_IP_ADDRESS), this), 1, 0);
    grid->addWidget(m_pIpAddress, 1, 1);
    grid->addWidget(RowLabel(GetOBWord(WORD_PORTS), this), 2, 0);
    grid->addWidget(m_pPorts, 2, 1);
    grid->addWidget(RowLabel(GetOBWord(WORD_SUBNET), this), 3, 0);
    grid->addWidget(m_pSubNet, 3, 1);
    // A fixed text in every language.
    grid->addWidget(RowLabel(QStringLiteral("Universe"), this), 4, 0);
    grid->addWidget(m_pUniverse, 4, 1);
    grid->addWidget(RowLabel(GetOBWord(WORD_DMX_UNIVERSE), this), 5, 0);
    grid->addWidget(m_pMatchingUniverse, 5, 1);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(buttons);
}

void CVirtualNodeDlg::UpdateMatchingUniverse()
{
    // Subnet 2 with universe 5 selects index 37; the highest pair, 15 and 15, selects 255.
    m_pMatchingUniverse->setCurrentIndex(m_pSubNet->currentIndex() * 16 + m_pUniverse->currentIndex());
}

void CVirtualNodeDlg::UpdateSubNetUniverse()
{
    const int matching = m_pMatchingUniverse->currentIndex();
    // Both first, then their echo: the subnet's change alone would pair the new subnet with
    // the old universe and move the DMX universe away from the user's choice.
    {
        const QSignalBlocker subNetBlock(m_pSubNet);
        const QSignalBlocker universeBlock(m_pUniverse);
        // Index 37 splits into subnet 2 and universe 5. With no selection, -1 / 16 truncates to 0
        // and the universe becomes -1, which recombine to -1 again.
        m_pSubNet->setCurrentIndex(matching / 16);
        m_pUniverse->setCurrentIndex(matching < 0 ? -1 : matching % 16);
    }
    // The pair recombines to the index already selected, so the combo emits no further change and
    // the round trip ends here.
    UpdateMatchingUniverse();
}

void CVirtualNodeDlg::OnSubNetChanged(int)
{
    // Moving from subnet 0 to 1 with universe 3 takes the DMX universe index from 3 to 19. That
    // change comes back through OnMatchingUniverseChanged(), which splits 19 into the same 1 and
    // 3.
    UpdateMatchingUniverse();
}

void CVirtualNodeDlg::OnUniverseChanged(int)
{
    UpdateMatchingUniverse();
}

void CVirtualNodeDlg::OnMatchingUniverseChanged(int)
{
    // Runs for a choice in the DMX universe combo as well as for an index set by
    // UpdateMatchingUniverse(); in the second case the pair already fits.
    UpdateSubNetUniverse();
}
