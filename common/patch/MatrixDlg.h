/*
 * Declares the dialog that stands between the patch tab and the matrix view, which holds the
 * actual model. A caller gets it from Factory, fills the model through ResetItemRects and Matrix,
 * runs Exec and reads the model back. Inside, the slots pass input on to the view and then bring
 * lists, ranges and buttons back in line with it. They share m_bUpdatingLists, which silences
 * handlers during refills, and m_nCurMax, which limits the size. The preview's timer and the
 * caller's output flag are switched together by Play and put back when the dialog closes.
 */
#ifndef MATRIXDLG_H
#define MATRIXDLG_H

#include <QDialog>
#include <QList>

#include "patch/MatrixEditor.h"

class CBeamsView;
class CMatrixWnd;
class COBProfile;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTimer;
class QToolBar;

// The modal dialog in which a matrix is shaped before it is patched: size, addressing per
// universe, wiring order, cells added or removed, the profile's beam layout, and a preview
// that lights the fixtures one after the other on the real output. The caller reads the
// result from the view's model after OK.
class CMatrixDlg : public QDialog, public IMatrixEditor
{
    Q_OBJECT
public:
    // Milliseconds between preview steps, so about eight steps a second.
    enum { PLAY_PERIOD_MS = 120 };
    // Indexes m_pActions. ACT_COUNT gives that array its size and so has to stay last.
    enum eAction {
        ACT_NEW, ACT_ADD_REMOVE, ACT_SELECT_MODE, ACT_ADD_REMOVE_MODE, ACT_EDIT_BEAMS, ACT_IDS, ACT_PATH,
        ACT_ZOOM, ACT_PLAY, ACT_NEXT, ACT_COUNT
    };

    CMatrixDlg(COBProfile* profile, int startUniverse, int firstAddress, int columns, int rows, int limit,
               int maxFixtures, bool isNew, QWidget* parent = nullptr);
    ~CMatrixDlg() override;

    // The patch tab's matrix dialog.
    static MatrixEditorFactory Factory();

    // The main window's direct-output flag, set while the preview plays (null: none).
    void SetDirectOutput(bool* flag) { m_pDirectOutput = flag; }
    void ResetItemRects(int first) override;
    // The view belongs to the dialog, so the reference is good only as long as the dialog lives.
    CMatrixWnd& Matrix() override { return *m_pView; }
    bool Exec() override;

    // The id is not checked, so ACT_COUNT must not be passed. PatternAction differs: an order
    // outside the list gives null.
    QAction* Action(eAction action) const { return m_pActions[action]; }
    QAction* PatternAction(int order) const { return m_lstPatterns.value(order); }
    QSpinBox* ColumnsSpin() const { return m_pColumnsSpin; }
    QSpinBox* RowsSpin() const { return m_pRowsSpin; }
    QComboBox* FirstAddrCombo() const { return m_p1stAddrCombo; }
    QComboBox* PerUniverseCombo() const { return m_pNbFixtCombo; }
    QComboBox* StartUniverseCombo() const { return m_pUniverseCombo; }
    QCheckBox* StartUniverseCheck() const { return m_pStartUnivCheck; }
    QCheckBox* KeepAddressesCheck() const { return m_pKeepCheck; }
    QLabel* LastAddrLabel() const { return m_pLastAddrLabel; }
    QPushButton* ApplyButton() const { return m_pApplyBut; }
    QSlider* ZoomSlider() const { return m_pZoomSlider; }
    QSlider* PlaySlider() const { return m_pPlaySlider; }
    CBeamsView* BeamsView() const { return m_pBeamsView; }
    QScrollArea* ViewArea() const { return m_pViewArea; }
    bool IsEditingBeams() const { return m_bEditBeams; }
    // Counts fixtures, not grid cells: absent cells come on top of it.
    int CurrentMaximum() const { return m_nCurMax; }

public slots:
    void On1stAddrChanged(int index);
    void OnNbFixtPerUnivChanged(int index);
    void OnCheckStartUniverse(int state);
    void OnMatrixSelChanged();
    void ApplyMatrixSize();
    void New();
    void AddRemove();
    void Play();
    void Next();
    void SelectMode();
    void AddRemoveMode();
    void EditBeams();
    void DrawIds();
    void DrawPath();
    void Zoom();
    void SetOrder(int order);
    void OnTimer();
    void OnZoomSliderMoved(int value);
    void OnPlaySliderMoved(int value);
    void OnOk();
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateActions();
    QWidget* CreateSettings();
    QWidget* CreateOrderGroup();
    QWidget* CreateLegend();
    void UpdateLanguage();
    // The list functions refill a combo box, which moves its current index. Once the signals are
    // connected, a caller has to set m_bUpdatingLists around them.
    void UpdateFirstAddrList();
    void UpdateNbFixtPerUnivList();
    void UpdateStartUnivList();
    void UpdateAddRemove(bool enable);
    void EnableButtons(bool enable);
    void UpdateSize();
    int AbsentCells() const;
    void SetDirectOutputFlag(bool on);

    // Has no initial value; the constructor sets it after CreateActions.
    CMatrixWnd* m_pView;
    CBeamsView* m_pBeamsView;
    COBProfile* m_pProfile;     // not owned
    int m_nMaxFixtures;         // the caller's
    // The smaller of m_nMaxFixtures and what the view's addressing has room for, worked out anew
    // when the number per universe changes.
    int m_nCurMax;
    // While true, the address handlers and ApplyMatrixSize return at once.
    bool m_bUpdatingLists = false;
    bool m_bEditBeams = false;
    // Created by the first Play, so it is null in a dialog that never played and has to be tested
    // before use.
    QTimer* m_pTimer = nullptr;
    // Not owned; has to outlive the dialog, whose destructor still writes to it.
    bool* m_pDirectOutput = nullptr;

    QAction* m_pActions[ACT_COUNT] = {};
    // Indexed by order number, 0 to 15.
    QList<QAction*> m_lstPatterns;
    QList<QToolBar*> m_lstPatternBars;
    QToolBar* m_pToolBar = nullptr;
    QSlider* m_pZoomSlider = nullptr;
    QSlider* m_pPlaySlider = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QLabel* m_pDimLabel = nullptr;
    QSpinBox* m_pColumnsSpin = nullptr;
    QSpinBox* m_pRowsSpin = nullptr;
    QPushButton* m_pApplyBut = nullptr;
    QCheckBox* m_pKeepCheck = nullptr;
    QLabel* m_p1stAddrLabel = nullptr;
    QComboBox* m_p1stAddrCombo = nullptr;
    QLabel* m_pNbFixtLabel = nullptr;
    QComboBox* m_pNbFixtCombo = nullptr;
    QLabel* m_pLastLabel = nullptr;
    QLabel* m_pLastAddrLabel = nullptr;
    QScrollArea* m_pViewArea = nullptr;
    QScrollArea* m_pBeamsArea = nullptr;
    QCheckBox* m_pStartUnivCheck = nullptr;
    QComboBox* m_pUniverseCombo = nullptr;
    QGroupBox* m_pOrderGroup = nullptr;
    QGroupBox* m_pLegendGroup = nullptr;
};

#endif
