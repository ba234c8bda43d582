/*
 * Builds the options dialog from a page table and routes selection, applying and retranslation to
 * its pages. List row, stack index, m_items and m_pages share one index, the page's place in the
 * table, because AddPage() appends to all of them together. A new selection goes through
 * changePage() into m_iCurPage, and UpdateCurPage() then shows that page and lets a network page
 * refresh itself. Apply() works on m_iCurPage alone, while ApplyAll() and UpdateLanguage() walk
 * the pages in order.
 */
#include "options/OptionsDlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "options/OptionPage.h"
#include "options/OptionsList.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/DialogKeys.h"
#include "widgets/SkinManager.h"

namespace {

enum { WORD_OPTIONS = 146 };

QIcon PageIcon(int picture)
{
    if (pSkinManager && picture >= 0 && picture < pSkinManager->m_listOptions.size())
        return QIcon(pSkinManager->m_listOptions.at(picture));
    return QIcon();
}

// Pages expose these by name (see COptionPage); a page without the slot is skipped.
void CallPageSlot(COptionPage* page, const char* slot)
{
    // indexOfMethod() wants the full signature, so "()" is appended, while invokeMethod() takes
    // the bare name. The direct connection runs the slot before this returns, and a null page (an
    // index past the table) is skipped too.
    if (page && page->metaObject()->indexOfMethod(QByteArray(slot) + "()") >= 0)
        QMetaObject::invokeMethod(page, slot, Qt::DirectConnection);
}

} // namespace

QString COptionsDlg::PageName(int index) const
{
    const SOptionPageDef& def = m_table.at(index);
    return def.word ? GetOBWord(def.word) : QString::fromLatin1(def.fixedName);
}

COptionsDlg::COptionsDlg(int nPage, const COptionPageTable& pages, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_table(pages)
{
    setWindowTitle(GetOBWord(WORD_OPTIONS));

    m_pList = new COptionsList(this);
    m_pStack = new QStackedWidget(this);

    for (int i = 0; i < m_table.size(); ++i) {
        COptionPage* page = m_table.at(i).make ? m_table.at(i).make() : nullptr;
        // An entry without a maker, or whose maker returns null, still gets an empty page, so
        // later pages keep the indexes that PAGE_ARTNET and the others rely on.
        AddPage(page ? page : new COptionPage, PageIcon(m_table.at(i).picture), PageName(i));
    }

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, true);
    connect(buttons->m_pApply, &QPushButton::pressed, this, &COptionsDlg::Apply);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_pList);
    row->addWidget(m_pStack, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // 700 x 700, or more where a page needs more at the desktop's font: nothing is cut.
    const QSize needed = layout->totalMinimumSize();
    // Measured after the pages are in, since the stack's minimum covers each of them, hidden ones
    // included. A need of 820 x 640 gives 820 x 700.
    setFixedSize(qMax(700, needed.width()), qMax(700, needed.height()));

    if (nPage < 0 || nPage >= m_table.size())
        nPage = PAGE_GENERAL;
    m_pList->setCurrentRow(nPage);
    m_iCurPage = nPage;
    UpdateCurPage();

    // Connected last: selecting the first row above must not refresh the page twice.
    connect(m_pList, &QListWidget::currentItemChanged, this, &COptionsDlg::changePage);
}

void COptionsDlg::AddPage(COptionPage* page, const QIcon& icon, const QString& name)
{
    // Constructing the item with the list as parent also appends it as the last row.
    auto* item = new QListWidgetItem(m_pList);
    item->setIcon(icon);
    item->setToolTip(name);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    m_items.append(item);
    m_pages.append(page);
    m_pStack->addWidget(page);
}

void COptionsDlg::UpdateCurPage()
{
    m_pStack->setCurrentIndex(m_iCurPage);
    // The machine's interfaces may have changed since the page was last shown.
    if (m_iCurPage == PAGE_ARTNET)
        CallPageSlot(GetPage(PAGE_ARTNET), "UpdateNetworkInterface");
    else if (m_iCurPage == PAGE_NETWORK)
        CallPageSlot(GetPage(PAGE_NETWORK), "UpdateNetworkInterfaces");
}

void COptionsDlg::changePage(QListWidgetItem* current, QListWidgetItem* previous)
{
    // With no current item the previous one stays the shown page; with neither, nothing changes.
    QListWidgetItem* item = current ? current : previous;
    if (!item)
        return;
    m_iCurPage = m_pList->row(item);
    UpdateCurPage();
}

void COptionsDlg::Apply()
{
    // An empty table leaves m_iCurPage at 0 with no page behind it.
    if (m_iCurPage < 0 || m_iCurPage >= m_pages.size())
        return;
    m_pages.at(m_iCurPage)->Apply();
    // The General page may have changed the language.
    if (m_iCurPage == PAGE_GENERAL)
        UpdateLanguage();
}

void COptionsDlg::ApplyAll()
{
    for (COptionPage* page : m_pages)
        page->Apply();
}

void COptionsDlg::UpdateLanguage()
{
    setWindowTitle(GetOBWord(WORD_OPTIONS));
    // Items with a literal name keep their tooltip, and items added beyond the table have no entry
    // to look up.
    for (int i = 0; i < m_items.size() && i < m_table.size(); ++i)
        if (m_table.at(i).word)
            m_items.at(i)->setToolTip(PageName(i));
    for (COptionPage* page : m_pages)
        page->UpdateLanguage();
}

void COptionsDlg::UpdateBpmButton()
{
    CallPageSlot(GetPage(PAGE_MIDI), "UpdateOnOffButton");
}

void COptionsDlg::keyPressEvent(QKeyEvent* event)
{
    HandleOkCancelKeys(event, [this] { accept(); }, [this] { reject(); });
}
