#ifndef ORBENA_MERGESCENESDLG_H
#define ORBENA_MERGESCENESDLG_H

#include <QDialog>
#include <QList>

class CMSMsTimeEdit;
class QCheckBox;
class QTableWidget;

namespace orbena {

class CScene;
class CShow;

// Chooses the scenes of the current area, or the programs, to merge into a new one, in the
// order the user ticks them, and an optional duration limit. It only collects the choice;
// the caller merges after an accepted exec().
class CMergeScenesDlg : public QDialog
{
    Q_OBJECT
public:
    CMergeScenesDlg(CShow& show, bool programs, QWidget* parent);

    // Runs the dialog application-modal over `parent` and, once accepted with something
    // chosen, merges the choice under the wait cursor (Merge); null when nothing came of it.
    static CScene* Run(CShow& show, bool programs, QWidget* parent, const QString& name, int area);

    // Whether the result is limited to GetDuration() ms.
    bool TimeLimit() const;
    int GetDuration() const;
    // The duration to merge with: -1 without a limit.
    int MergeDuration() const { return TimeLimit() ? GetDuration() : -1; }

    // The chosen scenes with steps made into one, in ticking order, under `name` in `area`
    // (-1 and `program` for a program, whose active channels join those of each part);
    // null when none has a step. The caller owns it.
    CScene* Merge(const QString& name, int area, bool program) const;

    QTableWidget* Table() const { return m_table; }
    QCheckBox* DurationBox() const { return m_duration; }
    CMSMsTimeEdit* DurationEdit() const { return m_time; }

    // The ticked scenes in ticking order (not owned).
    QList<CScene*> chosen;

public slots:
    void OnCheckScene(int state);
    void OnCheckTime(int state);

private:
    // The list the rows stand for, as it is now.
    const QList<CScene*>& Listed() const;

    CShow& m_show;
    bool m_programs;
    QTableWidget* m_table = nullptr;
    QCheckBox* m_duration = nullptr;
    CMSMsTimeEdit* m_time = nullptr;
};

} // namespace orbena

#endif
