#ifndef ASSIGNIDSDLG_H
#define ASSIGNIDSDLG_H

#include <QDialog>
#include <QList>
#include <QRect>

class CAssignIdsWnd;
class CFixture;
class COBSlider;
class QAction;
class QScrollArea;
class QTimer;
class QToolBar;

// The modeless "Assign IDs" dialog of the fixture plan: orders the selected fixtures for
// effects and lets the owner renumber them on OK (the dialog changes no fixture). While it
// plays it lights each fixture in turn in the scene layer and raises the owner's
// direct-output flag, so that the output shows that layer instead of the show.
class CAssignIdsDlg : public QDialog
{
    Q_OBJECT
public:
    enum { PLAY_PERIOD_MS = 120 };

    // `storedRect`: where the dialog stood last time (used when valid, before the first
    // show).
    explicit CAssignIdsDlg(QWidget* parent = nullptr, const QRect& storedRect = QRect());
    ~CAssignIdsDlg() override;

    void UpdateSelection(const QList<CFixture*>& fixtures);
    // OK: the IDs sorted onto the order shown; a fixture whose ID changes takes it and is
    // renamed to its name before the last "." followed by "." and the new ID.
    void ApplyIds();
    int GetFixtId(int i) const;
    int GetFixtAddr(int i) const;
    int GetFixtUniv(int i) const;
    CFixture* GetFixture(int i) const;
    void UpdateSize();

    QTimer* GetTimer() const { return m_pTimer; }
    COBSlider* GetSlider() const { return m_pSlider; }
    QAction* GetAction(int n) const { return m_pActions[n]; }
    enum { ACTION_PLAY, ACTION_RECORD, ACTION_LEFT_TO_RIGHT, ACTION_RIGHT_TO_LEFT };

    // Set by the owner: the main window's direct-output flag, null for none.
    bool* m_pDirectOutput = nullptr;
    CAssignIdsWnd* m_pView;

signals:
    void resetSelection();

public slots:
    void Play();
    void Record();
    void LeftToRight();
    void RightToLeft();
    void OnTimer();
    void OnSliderMoved(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetDirectOutput(bool on);
    void SetPlayIcon(int picture);
    void EnableOrderActions(bool enable);

    QAction* m_pActions[4];
    QToolBar* m_pToolBar;
    COBSlider* m_pSlider;
    QScrollArea* m_pScroll;
    QTimer* m_pTimer = nullptr;
    bool m_bShown = false;
    QRect m_rcStored;
};

#endif
