#ifndef OFFSETLEVELSDLG_H
#define OFFSETLEVELSDLG_H

#include <QDialog>
#include <QList>

class CFixture;
class QComboBox;

// Chooses a source and a target range of DMX addresses, (universe, address) to (universe,
// address), whose levels the caller copies from one onto the other: four lists "from" and
// four "to". Each list's current index is the 0-based universe or address; -1 (no entry)
// means no value. The program proposes both ranges from fixtures; modeless, so the caller
// proposes again while it is open.
class COffsetLevelsDlg : public QDialog
{
    Q_OBJECT

public:
    // `universes`: the entries of each universe list. `requireAll`: OK needs all eight
    // lists set; without it only the four target lists.
    COffsetLevelsDlg(int universes, bool requireAll, QWidget* parent);

    // The range `fixtures` cover into the source (target) lists: smallest universe, smallest
    // address, largest universe, largest last channel, each bound taken on its own. Without
    // fixtures the starts show no value and the ends their first entry.
    void ProposeSource(const QList<CFixture*>& fixtures);
    void ProposeTarget(const QList<CFixture*>& fixtures);
    // No value in any of the four source (target) lists.
    void ClearSource();
    void ClearTarget();

    QComboBox* pFromUnivStart;
    QComboBox* pFromAddrStart;
    QComboBox* pFromUnivEnd;
    QComboBox* pFromAddrEnd;
    QComboBox* pToUnivStart;
    QComboBox* pToAddrStart;
    QComboBox* pToUnivEnd;
    QComboBox* pToAddrEnd;

public slots:
    // Accepts when the lists OK requires are set, both ranges are in order and they do not
    // overlap; otherwise warns "Invalid parameters" and stays open.
    void OnOk();

protected:
    // Closing by the frame counts as Cancel.
    void closeEvent(QCloseEvent* event) override;
    // Return checks and accepts as OK does; Escape cancels.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_requireAll;
};

#endif
