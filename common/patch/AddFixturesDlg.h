#ifndef ADDFIXTURESDLG_H
#define ADDFIXTURESDLG_H

#include <QDialog>
#include <QList>

class CFixture;
class CFixtureProfile;
class CMatrix;
class CPatchTab;
class CProfileTab;
class QTabWidget;

// The patch dialog of the fixture plan: the Patch tab with its working patch and the
// Profile tab, closed with OK or Cancel. It never changes the show's patch itself: the
// fixture plan applies the working patch when it is accepted.
class CAddFixturesDlg : public QDialog
{
    Q_OBJECT
public:
    // The number is the main window's remembered tab; the dialog opens on the Patch tab.
    CAddFixturesDlg(int, QWidget* parent = nullptr);
    ~CAddFixturesDlg() override;
    CPatchTab* PatchTab() const { return m_pPatchTab; }
    CProfileTab* ProfileTab() const { return m_pProfileTab; }
    QTabWidget* Tabs() const { return m_pTabs; }
    // The profile becomes the edited one, registered with the show.
    void UpdateProfile(CFixtureProfile* profile);
    void UpdateLanguage();
    // Fills the Patch tab from the show's patch: every fixture of no matrix, in patch
    // order, then every matrix; the matrix dialog's preview follows `directOutput`.
    void LoadPatch(const QList<CFixture*>& fixtures, const QList<CMatrix*>& matrices, bool* directOutput);
    // The stored place when it is valid for the screens; then shown, not modal.
    void ShowAt(const QRect& stored);

public slots:
    void OnTabChanged(int index);
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QTabWidget* m_pTabs;
    CPatchTab* m_pPatchTab;
    CProfileTab* m_pProfileTab;
};

#endif
