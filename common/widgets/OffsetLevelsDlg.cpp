/*
 * Lets the user pick a source and a target range of DMX addresses and checks them before
 * accepting. The eight combo boxes are the dialog's only store of the ranges: Propose and the
 * Clear methods write their indexes, and OnOk reads them back. The boxes are always passed as
 * arrays in the order universe start, address start, universe end, address end, which the labels,
 * the proposed values and SetIndexes all rely on.
 */
#include "widgets/OffsetLevelsDlg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBMessageBox.h"

namespace {

enum { ADDRESSES = 512 };

// Entries read from 1 but indexes count from 0, so the entry "1" stands for universe or address 0.
QComboBox* NumberBox(int count, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (int n = 1; n <= count; ++n)
        box->addItem(QStringLiteral("%1").arg(n));
    return box;
}

// A titled box of four labelled combo boxes: universe start, address start, universe
// end, address end.
QGroupBox* RangeBox(const QString& title, QComboBox* const (&boxes)[4], QWidget* parent)
{
    static const char* const labels[4] = {"DMX Universe start :", "Address start :", "DMX Universe end :",
                                          "Address end :"};
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 6, 4, 4);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(labels[i]), group), i, 0);
        grid->addWidget(boxes[i], i, 1);
    }
    return group;
}

// A value past the last entry selects nothing: with 512 addresses, 511 selects the last entry and
// 512 gives -1.
void SetIndexes(QComboBox* const (&boxes)[4], const int (&values)[4])
{
    for (int i = 0; i < 4; ++i)
        boxes[i]->setCurrentIndex(values[i] < boxes[i]->count() ? values[i] : -1);
}

// Starts past the last entries, so that without fixtures the starts show no value and the
// ends their first entry.
void Propose(QComboBox* const (&boxes)[4], const QList<CFixture*>& fixtures)
{
    // The starts begin one past the last index, so any fixture in range lowers them; left
    // untouched, SetIndexes turns them into -1.
    int range[4] = {boxes[0]->count(), ADDRESSES, 0, 0};
    for (const CFixture* fixture : fixtures) {
        // Without a profile the number of channels is unknown, so such a fixture takes no part in
        // the range.
        if (!fixture || !fixture->profile)
            continue;
        range[0] = std::min<int>(range[0], fixture->universe);
        range[1] = std::min<int>(range[1], fixture->address);
        range[2] = std::max<int>(range[2], fixture->universe);
        // Last channel used: address 10 with 5 channels ends at 14. If another fixture covers
        // universe 1, addresses 0 to 2, and the first lies in universe 0, the proposal is universe
        // 0, address 0 to universe 1, address 14.
        range[3] = std::max(range[3], fixture->address + fixture->profile->GetNbChannels() - 1);
    }
    SetIndexes(boxes, range);
}

// (universe, address) pairs, universe first.
bool Before(int u1, int a1, int u2, int a2)
{
    // Universe 0, address 500 comes before universe 1, address 3; equal pairs are not before each
    // other.
    return u1 < u2 || (u1 == u2 && a1 < a2);
}

} // namespace

COffsetLevelsDlg::COffsetLevelsDlg(int universes, bool requireAll, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_requireAll(requireAll)
{
    setWindowTitle(GetOBWord(29));
    pFromUnivStart = NumberBox(universes, this);
    pFromAddrStart = NumberBox(ADDRESSES, this);
    pFromUnivEnd = NumberBox(universes, this);
    pFromAddrEnd = NumberBox(ADDRESSES, this);
    pToUnivStart = NumberBox(universes, this);
    pToAddrStart = NumberBox(ADDRESSES, this);
    pToUnivEnd = NumberBox(universes, this);
    pToAddrEnd = NumberBox(ADDRESSES, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    QComboBox* const from[4] = {pFromUnivStart, pFromAddrStart, pFromUnivEnd, pFromAddrEnd};
    QComboBox* const to[4] = {pToUnivStart, pToAddrStart, pToUnivEnd, pToAddrEnd};
    layout->addWidget(RangeBox(QStringLiteral("Copy DMX levels from"), from, this));
    layout->addWidget(RangeBox(QStringLiteral("to"), to, this));
    layout->addStretch();
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    layout->addWidget(buttons);
    // Connected to pressed, so the check runs when the mouse button goes down, not on its release.
    connect(buttons->m_pOk, &QPushButton::pressed, this, &COffsetLevelsDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    setFixedSize(300, 340);
}

void COffsetLevelsDlg::ProposeSource(const QList<CFixture*>& fixtures)
{
    Propose({pFromUnivStart, pFromAddrStart, pFromUnivEnd, pFromAddrEnd}, fixtures);
}

void COffsetLevelsDlg::ProposeTarget(const QList<CFixture*>& fixtures)
{
    Propose({pToUnivStart, pToAddrStart, pToUnivEnd, pToAddrEnd}, fixtures);
}

void COffsetLevelsDlg::ClearSource()
{
    SetIndexes({pFromUnivStart, pFromAddrStart, pFromUnivEnd, pFromAddrEnd}, {-1, -1, -1, -1});
}

void COffsetLevelsDlg::ClearTarget()
{
    SetIndexes({pToUnivStart, pToAddrStart, pToUnivEnd, pToAddrEnd}, {-1, -1, -1, -1});
}

// Reads the eight indexes and either accepts or warns, leaving the dialog open with the choices
// untouched.
void COffsetLevelsDlg::OnOk()
{
    const int fu = pFromUnivStart->currentIndex();
    const int fa = pFromAddrStart->currentIndex();
    const int fue = pFromUnivEnd->currentIndex();
    const int fae = pFromAddrEnd->currentIndex();
    const int tu = pToUnivStart->currentIndex();
    const int ta = pToAddrStart->currentIndex();
    const int tue = pToUnivEnd->currentIndex();
    const int tae = pToAddrEnd->currentIndex();
    const bool targetSet = tu >= 0 && ta >= 0 && tue >= 0 && tae >= 0;
    const bool sourceSet = fu >= 0 && fa >= 0 && fue >= 0 && fae >= 0;
    // Tested as "end not before start", so a range of a single address, with start and end equal,
    // is in order.
    const bool sourceInOrder = !Before(fue, fae, fu, fa);
    const bool targetInOrder = !Before(tue, tae, tu, ta);
    // Ends are inclusive, so one range must end strictly before the other starts. In one universe,
    // 0 to 9 and 10 to 19 pass, while 0 to 9 and 5 to 14 fail both tests. A source cleared to -1
    // throughout comes before every set target and so passes as well.
    const bool apart = Before(fue, fae, tu, ta) || Before(tue, tae, fu, fa);
    if (targetSet && (sourceSet || !m_requireAll) && sourceInOrder && targetInOrder && apart) {
        accept();
        return;
    }
    OBWarning(this, GetOBWord(70), QStringLiteral("Invalid parameters"));
}

void COffsetLevelsDlg::closeEvent(QCloseEvent* event)
{
    // QDialog's own closeEvent, which would call reject(), is not called, so the signal is emitted
    // by hand to reach the listeners of Cancel.
    event->accept();
    emit rejected();
}

void COffsetLevelsDlg::keyPressEvent(QKeyEvent* event)
{
    // Caught before QDialog sees it, since QDialog would click its default button on Return or
    // Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnOk();
    else
        QDialog::keyPressEvent(event);
}
