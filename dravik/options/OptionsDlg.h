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

// Dravik's modal options dialog: the page icons on the left, the current page on the right,
// Apply, OK and Cancel below. Apply applies the page shown; the main window calls ApplyAll()
// when the dialog is accepted, so Cancel drops whatever Apply did not write.
class COptionsDlg : public QDialog
{
    Q_OBJECT
public:
    enum { PAGE_GENERAL, PAGE_DEVICE, PAGE_MIDI, PAGE_ARTNET, PAGE_NETWORK, PAGE_COMMANDS, PAGE_LOCK,
           NB_PAGES };
    // Makes the page of an index; tests hand in their own pages.
    using PageFactory = std::function<COptionPage*(int index, CDravikIniFile& ini)>;

    COptionsDlg(int nPage, CDravikIniFile& ini, QWidget* parent = nullptr,
                const PageFactory& pages = PageFactory());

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

    // The page set of the program: General and Lock, and plain pages where no page is
    // built yet.
    static COptionPage* CreateDefaultPage(int index, CDravikIniFile& ini);

public slots:
    void changePage(QListWidgetItem* current, QListWidgetItem* previous);
    // The Apply button: the current page only (General also retranslates the dialog).
    void Apply();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_iCurPage = 0;
    COptionsList* m_pList;
    QStackedWidget* m_pStack;
    QList<QListWidgetItem*> m_items;
    QList<COptionPage*> m_pages;
};

#endif
