#ifndef DMXLEVELSDLG_H
#define DMXLEVELSDLG_H

#include <QDialog>
#include <QRect>

#include <memory>

#include "show/ShowWindows.h"

class CCaptionWnd;
class CDMXLevelsWnd;
class CSelUniverseCtrl;
class CShow;
class IFadersHost;
class QLabel;
class QSpinBox;
class QToolBar;

// The DMX levels monitor: the grid of one universe's output levels with its rows box,
// universe picker and legend. The main window refreshes it every tick while it is shown.
class CDMXLevelsDlg : public QDialog, public IDmxLevelsWnd
{
    Q_OBJECT

public:
    // `host` (may be null) opens the options from the universe picker's caption.
    CDMXLevelsDlg(CShow& show, std::unique_ptr<IFadersHost> host, int rows, QWidget* parent);
    ~CDMXLevelsDlg() override;

    // IDmxLevelsWnd
    void Update(bool changed) override;
    void UpdateMergeInOutLevels(int universe) override;
    void ResetMergeInOut() override;
    void Close() override { close(); }
    void UpdateLanguage() override;

    CDMXLevelsWnd* Grid() const { return m_pDMXLevelsWnd; }
    QSpinBox* RowsBox() const { return m_pNbRows; }
    CSelUniverseCtrl* UniverseCtrl() const { return m_pSelUniverseCtrl; }

    // Where the dialog was when it last closed; invalid before.
    QRect m_rectGeometry;

signals:
    void closed();

public slots:
    void OnNbRowsChanged(int value);
    void OnUniverseButtonPressed();
    void OnUniverseChanged(int nIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QToolBar* CreateToolBar(int rows);

    std::unique_ptr<IFadersHost> m_pHost;
    QToolBar* m_pToolBar;
    QLabel* m_pNbRowsLabel = nullptr;
    QSpinBox* m_pNbRows = nullptr;
    CDMXLevelsWnd* m_pDMXLevelsWnd;
    CSelUniverseCtrl* m_pSelUniverseCtrl;
    CCaptionWnd* m_pCaptionWnd;
};

#endif
