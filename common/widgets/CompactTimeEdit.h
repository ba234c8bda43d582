#ifndef COMPACTTIMEEDIT_H
#define COMPACTTIMEEDIT_H

#include <QList>
#include <QTime>
#include <QWidget>

class CFocusSpinBox;
class QPushButton;

// The compact time editors: a row of button-less number boxes, largest unit first and
// milliseconds (in steps of 40) last, and two step buttons that act on the field the user
// last clicked, carrying into and borrowing from the larger units. The time is reported
// in milliseconds only when an entry is finished or a step button is pressed, and is kept
// inside a settable range. Subclasses choose the units.
class CCompactTimeEdit : public QWidget
{
    Q_OBJECT
public:
    // Milliseconds per unit of each box before the milliseconds box, largest first
    // (3 600 000 hours, 60 000 minutes, 1000 seconds), with the range of the first box;
    // the field stepped at first is the seconds box.
    CCompactTimeEdit(const QList<int>& units, int firstMax, int maxTime, QWidget* parent);
    ~CCompactTimeEdit() override;

    int time() const;
    QTime qtime() const;
    // Writes the boxes without any signal.
    void setTime(int ms);
    void setTime(const QTime& time);
    // Taken into account from the next entry or step on.
    void setRange(int min, int max);
    void Deselect();
    // Makes `field` the stepped field: a box index, -1 for the milliseconds box.
    void UpdateFocus(int field);

    int GetFocus() const { return m_iFocus; }
    CFocusSpinBox* Box(int index) const { return m_boxes.at(index); }
    int BoxCount() const { return m_boxes.size(); }
    QPushButton* UpButton() const { return m_pUp; }
    QPushButton* DownButton() const { return m_pDown; }

    int m_iMinTime = 0;
    int m_iMaxTime;
    int m_iFocus;
    bool m_bLocked = false;

public slots:
    void OnEditTimeFinished();
    void OnEditMsFinished();
    void OnTimeUp();
    void OnTimeDown();
    void OnFocusChanged();

signals:
    void timeChanged(int nTime);

private:
    int MsIndex() const { return m_boxes.size() - 1; }
    int FieldBox(int field) const { return field < 0 ? MsIndex() : field; }
    // Steps box `index` by one step up or down, wrapping at its ends; a wrap carries into
    // (or borrows from) the next larger box.
    void Step(int index, bool up);
    void Finish(int t);

    QList<int> m_units;   // milliseconds per unit, box by box (1 for milliseconds)
    QList<CFocusSpinBox*> m_boxes;
    QPushButton* m_pUp;
    QPushButton* m_pDown;
};

#endif
