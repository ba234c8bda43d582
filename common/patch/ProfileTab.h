#ifndef PROFILETAB_H
#define PROFILETAB_H

#include <functional>

#include <QList>
#include <QWidget>

#include "patch/PatchTab.h"
#include "patch/ProfileChannelsTab.h"

class C2DTab;
class C3DTab;
class CChannelsList;
class COBChannel;
class CPatchTab;
class CProfileChannelsWnd;
class CTitleWnd;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QToolBar;

// The "Profile" tab of the add-fixtures dialog: one fixture profile (`pEditProfile`)
// created, opened, imported, edited and saved to the library, with its channels, beams,
// 2D and 3D properties kept consistent. Every profile it makes the edited one is handed to
// the show, which owns it; the tab never deletes one.
class CProfileTab : public QWidget, public IProfileTab, public IProfileChannelsTab
{
    Q_OBJECT
public:
    enum eFileAction { FILE_NEW, FILE_OPEN, FILE_IMPORT, FILE_SAVE, FILE_UPDATE, FILE_COUNT };
    enum { FIXTURE_TYPES = 6 };

    explicit CProfileTab(QWidget* parent = nullptr);
    ~CProfileTab() override;

    // The patch tab beside it, and the dialog's way of making an opened profile the edited
    // one (registered with the show, the patch tab reset and refreshed).
    void SetPatchTab(CPatchTab* tab) { m_pPatchTab = tab; }
    void SetOpenHandler(std::function<void(CFixtureProfile*)> handler) { m_openHandler = std::move(handler); }

    // Whether the dialog may close: true when nothing unsaved would be lost.
    bool MaybeSave();
    // Writes the edited profile; true only when a file was written.
    bool Save();
    // Shows the edited profile; with `full` also its name, type, picture, 2D and 3D tabs.
    // Orbena's build shows more: it overrides this one step.
    virtual void UpdateProfile(bool full);
    void ResetProfile();
    void UpdateProfileParams() override;
    void UpdateChannelIndexes();
    static void UpdatePresetsTargetsIndexes(COBChannel* channel);
    int GetPicture() const;
    void UpdateLanguage();

    // IProfileChannelsTab
    int CurrentChannel() const override { return m_nCurChannel; }
    void SetCurrentChannel(int index) override { m_nCurChannel = index; }
    void UpdateChannelsBar() override;
    QAction* Action(eAction action) const override;
    bool CheckProfile() override;
    void CreateProfile() override;
    void UpdateNbBeams() override;
    void UpdateNbChannels() override;
    void SetModified(bool modified) override { m_bModified = modified; }
    void SetScrollToEnd() override { m_bScrollToEnd = true; }
    void Get3DParams() override;

    bool IsModified() const { return m_bModified; }
    QAction* FileAction(eFileAction action) const { return m_pFileActions[action]; }
    QLineEdit* NameEdit() const { return m_pNameEdit; }
    QComboBox* BeamNumberBox() const { return m_pBeamNumberBox; }
    QPushButton* AssignButton() const { return m_pAssignBut; }
    QLineEdit* ChannelCountField() const { return m_pNbChannelsEdit; }
    QTabWidget* FixtureTabs() const { return m_pFixtTabs; }
    QListWidget* IconList(int type) const { return m_lstIconLists.value(type); }
    QTabWidget* ViewTabs() const { return m_pViewTabs; }
    C2DTab* TwoDTab() const { return m_p2DTab; }
    C3DTab* ThreeDTab() const { return m_p3DTab; }
    CChannelsList* Palette() const { return m_pPalette; }
    CProfileChannelsWnd* Strip() const { return m_pStrip; }
    QSpinBox* CountBox() const { return m_pCountBox; }
    const COBChannel* CopyBuffer() const { return m_pCopyBuffer; }
    // Runs the beam assignment dialog; tests answer it through the box hook.
    void OnAssignBeams();

public slots:
    void New();
    void Open();
    void Import();
    void UpdateProfiles();
    void Add();
    void Remove();
    void Update();
    void UpdateIcon();
    void Copy();
    void Paste();
    void OnFixtTabChanged(int index);
    void OnFixtIconChanged(QListWidgetItem* item);
    void OnShapeChanged(QListWidgetItem* item);
    void OnChannelChanged(QListWidgetItem* item);
    void OnBeamNumberChanged(int index);
    void OnScrollBarRangeChanged(int min, int max);

private:
    void CreateActions();
    void BuildLayout();
    // Makes `profile` the edited one, handed to the show with the patch tab's patched
    // state reset.
    void RegisterProfile(CFixtureProfile* profile);
    // The copy buffer outlives channel deletions, New and Open: its links to channels that
    // are no longer in the edited mode are cleared as soon as that happens, before the
    // freed channel's memory can be taken by another.
    void ValidateCopyBuffer();

    int m_nPaletteRow = -1;
    int m_nCurChannel = -1;
    bool m_bUpdating = false;
    bool m_bModified = false;
    bool m_bScrollToEnd = false;
    bool m_bAdding = false;     // Add inserts into the profile as it is: no fork
    COBChannel* m_pCopyBuffer = nullptr;    // owned
    QString m_sOpenDir = QStringLiteral("Profiles");
    QString m_sImportDir = QStringLiteral("Profiles");

    CPatchTab* m_pPatchTab = nullptr;
    std::function<void(CFixtureProfile*)> m_openHandler;
    QToolBar* m_pToolBar = nullptr;
    QAction* m_pFileActions[FILE_COUNT] = {};
    QAction* m_pChannelActions[5] = {};     // Add, Remove, Update, Copy, Paste
    QAction* m_pRetypeActions[4] = {};      // Undef, Macro, Control, Reset
    QList<QLabel*> m_lstGridLabels;
    QLineEdit* m_pNameEdit = nullptr;
    QComboBox* m_pBeamNumberBox = nullptr;
    QPushButton* m_pAssignBut = nullptr;
    QLineEdit* m_pNbChannelsEdit = nullptr;
    QTabWidget* m_pFixtTabs = nullptr;
    QList<QListWidget*> m_lstIconLists;
    QTabWidget* m_pViewTabs = nullptr;
    C2DTab* m_p2DTab = nullptr;
    C3DTab* m_p3DTab = nullptr;
    CTitleWnd* m_pTitle = nullptr;
    QSpinBox* m_pCountBox = nullptr;
    CChannelsList* m_pPalette = nullptr;
    QToolBar* m_pChannelBar = nullptr;
    QScrollArea* m_pStripArea = nullptr;
    CProfileChannelsWnd* m_pStrip = nullptr;
};

#endif
