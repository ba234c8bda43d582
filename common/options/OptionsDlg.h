#ifndef OPTIONSDLG_H
#define OPTIONSDLG_H

#include <QDialog>
#include <QList>

#include <functional>

class CDravikIniFile;
class COptionPage;
class COptionsList;
class QIcon;
class QListWidgetItem;
class QStackedWidget;

// One entry of a program's page list: the name (a word, or a literal name that stays in
// every language), the picture of the skin's options sheet, and the page's maker.
struct SOptionPageDef {
    int word;                       // 0: `fixedName`
    const char* fixedName;
    int picture;
    std::function<COptionPage*()> make;
};
using COptionPageTable = QList<SOptionPageDef>;

// The modal options dialog of both programs: the page icons on the left, the current page
// on the right, Apply, OK and Cancel below. Apply applies the page shown; the main window
// calls ApplyAll() when the dialog is accepted, so Cancel drops whatever Apply did not
// write. Each program hands in its page table.
class COptionsDlg : public QDialog
{
    Q_OBJECT
public:
    // The indexes the dialog's own steps rely on are both programs' (General first, the
    // audio page at 2, Art-Net at 3, the network at 4); Orbena's live page is its index 5,
    // Dravik's commands and lock pages its 5 and 6.
    enum { PAGE_GENERAL, PAGE_DEVICE, PAGE_MIDI, PAGE_ARTNET, PAGE_NETWORK, PAGE_COMMANDS, PAGE_LOCK,
           NB_PAGES };
    enum { PAGE_LIVE = PAGE_COMMANDS };

    COptionsDlg(int nPage, const COptionPageTable& pages, QWidget* parent = nullptr);

    // Dravik's dialog: its table (dravik/options/DravikOptionPages.cpp) over its settings;
    // a page `pages` makes stands in for the table's (tests hand in their own pages).
    using PageFactory = std::function<COptionPage*(int index, CDravikIniFile& ini)>;
    COptionsDlg(int nPage, CDravikIniFile& ini, QWidget* parent = nullptr, const PageFactory& pages = PageFactory());

    void AddPage(COptionPage* page, const QIcon& icon, const QString& name);
    void UpdateCurPage();
    // Every page in list order.
    void ApplyAll();
    void UpdateLanguage();
    // The Audio / Midi page's beat on/off button follows a change made elsewhere.
    void UpdateBpmButton();

    int GetCurPage() const { return m_iCurPage; }
    COptionPage* GetPage(int index) const { return m_pages.value(index); }
    QListWidgetItem* GetItem(int index) const { return m_items.value(index); }
    COptionsList* GetList() const { return m_pList; }

public slots:
    void changePage(QListWidgetItem* current, QListWidgetItem* previous);
    // The Apply button: the current page only (General also retranslates the dialog).
    void Apply();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString PageName(int index) const;

    COptionPageTable m_table;
    int m_iCurPage = 0;
    COptionsList* m_pList;
    QStackedWidget* m_pStack;
    QList<QListWidgetItem*> m_items;
    QList<COptionPage*> m_pages;
};

#endif
