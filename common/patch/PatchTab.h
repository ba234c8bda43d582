#ifndef PATCHTAB_H
#define PATCHTAB_H

#include <functional>

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include "patch/MatrixEditor.h"

class CDrawFixture;
class CDrawMatrix;
class CFixture;
class CFixtureProfile;
class CMatrix;
class CMatrixWnd;
class CDipSwitchCtrl;
class CPatchWnd;
class QAction;
class QComboBox;
class CProfilesList;
class QLabel;
class QListWidgetItem;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// The profile being edited in the add-fixtures dialog's Profile tab; null when none.
extern CFixtureProfile* pEditProfile;

// What the patch tab asks of the Profile tab.
class IProfileTab
{
public:
    virtual ~IProfileTab() = default;
    // Stores the tab's controls into the edited profile before it is patched.
    virtual void UpdateProfileParams() {}
};

// The Patch tab of the add-fixtures dialog. It never touches the show's patch: it edits a
// working patch of drawing records, one list per universe, that the fixture plan applies
// when the dialog is accepted. New records only ever point at profiles the show owns, so
// that a cancelled dialog leaves nothing dangling.
class CPatchTab : public QWidget
{
    Q_OBJECT
public:
    enum { UNIV_CHANNELS = 512 };
    enum eSource { SOURCE_EDITED = 0, SOURCE_LIST = 1 };

    explicit CPatchTab(QWidget* parent = nullptr);
    ~CPatchTab() override;

    // Free-space tests. A count of 0 or less is always free.
    bool IsSpaceFree(int address, int universe, int count) const;
    // The record's own range; selected records (the ones moving) are no obstacle.
    bool IsSpaceFree(const CDrawFixture* record) const;
    bool IsMatrixSpaceFree(int address, int universe, int count, int matrixId) const;
    bool CheckFreeMatrixAddresses(const CMatrixWnd& editor, int matrixId) const;
    CDrawFixture* FixtureAt(int universe, int address) const;

    // How many fixtures of `step` channels fit from (start, universe) before the next
    // record or the end of the last universe; `limit` gets that linear position.
    int GetNbFixtMax(int start, int universe, int step, int& limit) const;

    void Update1stChan(bool resetChoice);
    void UpdateParams(bool resetOffset, bool updateCount);
    void UpdateCtrls(bool resetChoice);
    // The tool bar follows the selection and the clipboard.
    void UpdateToolBar();

    void SetFreeId(CDrawFixture* record);
    void SetFreeId(CDrawMatrix* matrix);
    int GetFirstFixtID(const CDrawMatrix* matrix) const;
    void SetFixtName(CDrawFixture* record, const QString& base);

    void Select(CDrawFixture* record, bool toggle, bool wholeMatrix, bool clearIfNew);
    void ClearSelection();
    void SetAddress(CDrawFixture* record, int address, int universe);
    void MoveSelectedFixtures(int universe, int delta);
    void RestoreSelectedAdresses(int universe);
    void UpdateSelectedAdresses();
    void SetCurrentUniverse(int universe);

    // The show's patch, loaded right after the dialog is made.
    void InsertFixture(CFixture* fixture);
    void InsertMatrix(CMatrix* matrix);

    // Checks and supplies the patch profile and the base name of new records.
    bool UpdateBeforePatch(QString& base);
    // Registers a copy of the loaded list profile with the show: the patch profile.
    void AddNewListProfile();
    void AddNewMatrix(IMatrixEditor& editor, CFixtureProfile* profile, const QString& base);
    CDrawMatrix* FindMatrix(int id) const;
    // Takes the selected records of the current universe out of the working patch.
    void Remove();

    void SetMatrixEditorFactory(MatrixEditorFactory factory) { m_matrixEditorFactory = std::move(factory); }
    void SetProfileTab(IProfileTab* tab) { m_pProfileTab = tab; }
    // The preview output of the matrix dialog: the main window's flag (null: none).
    void SetDirectOutput(bool* flag) { m_pDirectOutput = flag; }
    // The patch profile and its source; the list source uses the loaded list profile
    // until its first placement registers a copy with the show.
    void SetPatchProfile(CFixtureProfile* profile) { pProfile = profile; }
    void SetListProfile(CFixtureProfile* loaded);

    // The edited profile becomes the patch profile, its name the name field's.
    void UpdateProfile();
    // No patch profile and an empty name: the Profile tab started a new profile.
    void ResetProfile();
    // Fixtures placed from the edited profile are forgotten; the source goes back to it.
    void ResetPatch();
    // After the edited profile was saved: offers it to the records of the same file and
    // channel count; `sayWhenNone` tells when none matches.
    void WantUpdateProfile(bool sayWhenNone);
    // Gives the records, and the whole matrix of a matrix record, the patch profile;
    // false when nothing changed (no profile, a channel count differs, placement refused).
    bool UpdateProfiles(const QList<CDrawFixture*>& records);
    // Receives the copy of a selected record's profile that the Import action makes; the
    // dialog makes it the edited profile. Without a receiver the copy is dropped.
    void SetProfileImportHandler(std::function<void(CFixtureProfile*)> handler)
    {
        m_profileImported = std::move(handler);
    }
    // The Patch tab shown again: the patch profile follows the source.
    void UpdateFromEditProfile();
    void UpdateLanguage();
    int ManufacturerIndex() const;
    QString CurrentFolder() const { return m_sCurFolder; }
    CProfilesList* ProfilesList() const { return m_pProfilesList; }
    QComboBox* ManufacturerCombo() const { return m_pManufacturerCombo; }

    QLineEdit* NameEdit() const { return m_pNameEdit; }
    QComboBox* UniverseCombo() const { return m_pUniverseCombo; }
    QComboBox* FirstChannelCombo() const { return m_p1stChanCombo; }
    QSpinBox* OffsetSpin() const { return m_pOffsetSpin; }
    QSpinBox* NbFixtSpin() const { return m_pNbFixtSpin; }
    QPushButton* PatchButton() const { return m_pPatchBut; }
    QPushButton* MatrixButton() const { return m_pMatrixBut; }
    QPushButton* ImportButton() const { return m_pImportBut; }
    QRadioButton* RadioCurrent() const { return m_pRadioCurrent; }
    QRadioButton* RadioList() const { return m_pRadioList; }
    QTabWidget* UniverseTabs() const { return m_pTabWidget; }
    CPatchWnd* Grid(int universe) const { return m_lstPatchWnds.value(universe); }
    CDipSwitchCtrl* DipSwitch() const { return m_pDipSwitch; }
    // The tab's actions offered by a grid's context menu, null for a separator.
    QList<QAction*> GridMenuActions() const;
    QAction* ActionCopy() const { return m_pActCopy; }
    QAction* ActionPaste() const { return m_pActPaste; }
    QAction* ActionRename() const { return m_pActRename; }
    QAction* ActionRemove() const { return m_pActRemove; }
    QAction* ActionImport() const { return m_pActImport; }
    QAction* ActionUpdate() const { return m_pActUpdate; }
    QAction* ActionEdit() const { return m_pActEdit; }
    int ParamsUpdateCount() const { return m_nParamsUpdates; }

    // The working patch.
    QList<QList<CDrawFixture*>> lstUniverses;   // owned
    QList<CDrawMatrix*> lstMatrices;            // owned
    QList<CDrawFixture*> lstSelection;
    QList<int> lstSavedAddresses;
    QList<int> lstSavedUniverses;
    QList<CDrawFixture*> lstClipboard;
    QList<CFixture*> lstRemovedFixtures;
    QList<CMatrix*> lstRemovedMatrices;
    int nCurUniverse = 0;
    int nNbUniverses = 0;
    bool bBusy = false;
    bool bSwitchingUniverse = false;

    CFixtureProfile* pProfile = nullptr;        // not owned
    int nSource = SOURCE_EDITED;
    CFixtureProfile* pListProfile = nullptr;    // owned: loaded from the library list
    CFixtureProfile* pListPatchProfile = nullptr;   // the show's copy of it, once registered
    bool bNewListProfile = false;
    bool bEditProfilePatched = false;

public slots:
    void Copy();
    void Paste();
    void Rename();
    void ImportProfileFromSelection();
    void UpdateSelectedProfiles();
    void OnImportProfile();
    void ShowProfileMenu(const QPoint& pos);
    void RemoveProfile();
    void OnPatch();
    void OnMatrix();
    void EditMatrix();
    void OnNameEdited(const QString& text);
    void OnTabChanged(int index);
    void OnUniverseChanged(int index);
    void On1stChanChanged(int index);
    void OnOffsetChanged(int value);
    void OnNbFixtChanged(int value);
    void OnManufacturerChanged(int index);
    void OnSelProfileChanged();
    void OnSelProfileDblClicked(QListWidgetItem* item);
    void OnRadioCurrent();
    void OnRadioList();

protected:
    // Repaints the grids of every universe.
    void UpdateGrids();
    void ShowNoSpaceBox();
    // A plain message box, answerable through the box hook; the button pressed.
    int ShowBox(int icon, const QString& title, const QString& text, int buttons);
    int FirstChannel() const;
    int ChannelCount() const;
    std::unique_ptr<IMatrixEditor> OpenMatrixEditor(const SMatrixEditorParams& params);
    void EditSelectionAsMatrix(CDrawFixture* last);
    void EditExistingMatrix(CDrawMatrix* matrix);
    // The library's manufacturer folders, then the root's profiles.
    void InitManufacturers();

    QLineEdit* m_pNameEdit = nullptr;
    QRadioButton* m_pRadioCurrent = nullptr;
    QRadioButton* m_pRadioList = nullptr;
    QComboBox* m_pUniverseCombo = nullptr;
    QComboBox* m_p1stChanCombo = nullptr;
    QSpinBox* m_pOffsetSpin = nullptr;
    QSpinBox* m_pNbFixtSpin = nullptr;
    QPushButton* m_pPatchBut = nullptr;
    QPushButton* m_pMatrixBut = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    QComboBox* m_pManufacturerCombo = nullptr;
    CProfilesList* m_pProfilesList = nullptr;
    QPushButton* m_pImportBut = nullptr;
    QList<QLabel*> m_lstLabels;
    QString m_sCurFolder;
    QString m_sImportDir = QStringLiteral("Profiles");
    std::function<void(CFixtureProfile*)> m_profileImported;
    QList<CPatchWnd*> m_lstPatchWnds;
    CDipSwitchCtrl* m_pDipSwitch = nullptr;
    QAction* m_pActCopy = nullptr;
    QAction* m_pActPaste = nullptr;
    QAction* m_pActRename = nullptr;
    QAction* m_pActRemove = nullptr;
    QAction* m_pActImport = nullptr;
    QAction* m_pActUpdate = nullptr;
    QAction* m_pActEdit = nullptr;

    MatrixEditorFactory m_matrixEditorFactory;
    IProfileTab* m_pProfileTab = nullptr;
    bool* m_pDirectOutput = nullptr;
    int m_nParamsUpdates = 0;
    QList<CFixtureProfile*> m_lstOwnedProfiles;     // registered copies nobody else owns
};

#endif
