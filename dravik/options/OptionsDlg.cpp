/*
 * Runs the options dialog: a list of icons selects the page shown in a stack, and the buttons
 * below apply, accept or reject. AddPage appends to the list, the stack and both member lists
 * together, so one index serves them all and matches the PAGE_ values. A row change goes through
 * changePage to UpdateCurPage, which shows the page and refreshes the network pages. Accepting
 * writes nothing here; the owner calls ApplyAll afterwards.
 */
#include "options/OptionsDlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "options/ArtNetPage.h"
#include "options/DevicePage.h"
#include "options/CommandsPage.h"
#include "options/DravikIniFile.h"
#include "options/GeneralPage.h"
#include "options/LockPage.h"
#include "options/MidiPage.h"
#include "options/NetworkPage.h"
#include "options/OptionPage.h"
#include "options/OptionsList.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/DialogKeys.h"
#include "widgets/SkinManager.h"

namespace {

enum { WORD_OPTIONS = 146 };

// The pages in list order: the name's word (0 for a fixed name) and the picture of the
// skin's option sheet.
struct SPageDef {
    int word;
    const char* fixedName;
    int picture;
};
// Indexed by the PAGE_ values, so the rows must stay in that enum's order.
const SPageDef PAGE_DEFS[COptionsDlg::NB_PAGES] = {
    {254, nullptr, 0},          // General
    {193, nullptr, 1},          // Device
    {0, "Audio / Midi", 2},
    {0, "Art-Net", 5},
    {459, nullptr, 3},          // Network
    {467, nullptr, 4},          // Commands
    {108, nullptr, 6},          // Lock
};

QString PageName(int index)
{
    const SPageDef& def = PAGE_DEFS[index];
    return def.word ? GetOBWord(def.word) : QString::fromLatin1(def.fixedName);
}

QIcon PageIcon(int index)
{
    // The picture number is not the page index: Art-Net is page 3 but takes picture 5. Without a
    // skin, or with too few pictures, the icon stays empty.
    const int picture = PAGE_DEFS[index].picture;
    if (pSkinManager && picture < pSkinManager->m_listOptions.size())
        return QIcon(pSkinManager->m_listOptions.at(picture));
    return QIcon();
}

// Pages expose these by name (see COptionPage); a page without the slot is skipped.
void CallPageSlot(COptionPage* page, const char* slot)
{
    // The slot is looked up first because invoking an unknown name would make Qt print a warning.
    // The direct connection finishes the call before returning.
    if (page && page->metaObject()->indexOfMethod(QByteArray(slot) + "()") >= 0)
        QMetaObject::invokeMethod(page, slot, Qt::DirectConnection);
}

} // namespace

COptionPage* COptionsDlg::CreateDefaultPage(int index, CDravikIniFile& ini)
{
    switch (index) {
    case PAGE_GENERAL:
        return new CGeneralPage(ini);
    case PAGE_DEVICE:
        return new CDevicePage;
    case PAGE_MIDI:
        return new CMidiPage(ini, ini.m_bMtcIn, ini.m_bMtcOut, ini.m_iMtcRate);
    case PAGE_ARTNET:
        return new CArtNetPage;
    case PAGE_NETWORK:
        return new CNetworkPage;
    case PAGE_COMMANDS:
        return new CCommandsPage(ini);
    case PAGE_LOCK:
        return new CLockPage(ini);
    default:
        // An unknown index still gets a plain page, so the caller never has to handle null.
        return new COptionPage;
    }
}

COptionsDlg::COptionsDlg(int nPage, CDravikIniFile& ini, QWidget* parent, const PageFactory& pages)
    : QDialog(parent, Qt::Tool)
{
    setWindowTitle(GetOBWord(WORD_OPTIONS));

    m_pList = new COptionsList(this);
    m_pStack = new QStackedWidget(this);

    for (int i = 0; i < NB_PAGES; ++i) {
        // The factory may return null for pages it does not replace; those get the default page.
        COptionPage* page = pages ? pages(i, ini) : nullptr;
        if (!page)
            page = CreateDefaultPage(i, ini);
        AddPage(page, PageIcon(i), PageName(i));
    }

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, true);
    // The buttons act on pressed, when the mouse goes down, and not on release.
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
    // Computed after all pages are added, because the stack's minimum covers the hidden pages too.
    // A need of 640 x 760 gives 700 x 760.
    setFixedSize(qMax(700, needed.width()), qMax(700, needed.height()));

    // An index out of range opens the General page.
    if (nPage < 0 || nPage >= NB_PAGES)
        nPage = PAGE_GENERAL;
    m_pList->setCurrentRow(nPage);
    m_iCurPage = nPage;
    UpdateCurPage();

    // Connected last: selecting the first row above must not refresh the page twice.
    connect(m_pList, &QListWidget::currentItemChanged, this, &COptionsDlg::changePage);
}

// Call it in page order: the position at which an icon is added becomes its page index.
void COptionsDlg::AddPage(COptionPage* page, const QIcon& icon, const QString& name)
{
    // Giving the list as parent also appends the item to it as a new row.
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
    // Qt passes a null current item when the list loses its selection; the previous page then
    // stays shown.
    QListWidgetItem* item = current ? current : previous;
    if (!item)
        return;
    m_iCurPage = m_pList->row(item);
    UpdateCurPage();
}

void COptionsDlg::Apply()
{
    if (m_iCurPage < 0 || m_iCurPage >= m_pages.size())
        return;
    m_pages.at(m_iCurPage)->Apply();
    // The General page may have changed the language.
    if (m_iCurPage == PAGE_GENERAL)
        UpdateLanguage();
}

void COptionsDlg::ApplyAll()
{
    // Hidden pages are applied too, since they may hold edits made before the user switched away.
    // Unlike Apply, this does not retranslate the dialog.
    for (COptionPage* page : m_pages)
        page->Apply();
}

void COptionsDlg::UpdateLanguage()
{
    setWindowTitle(GetOBWord(WORD_OPTIONS));
    // Pages with a fixed name have no word to look up, so their tooltips stay as they are.
    for (int i = 0; i < m_items.size() && i < NB_PAGES; ++i)
        if (PAGE_DEFS[i].word)
            m_items.at(i)->setToolTip(PageName(i));
    for (COptionPage* page : m_pages)
        page->UpdateLanguage();
}

void COptionsDlg::UpdateBpmButton()
{
    // Called by name, so a replacement page without this slot is left alone.
    CallPageSlot(GetPage(PAGE_MIDI), "UpdateOnOffButton");
}

void COptionsDlg::keyPressEvent(QKeyEvent* event)
{
    HandleOkCancelKeys(event, [this] { accept(); }, [this] { reject(); });
}
