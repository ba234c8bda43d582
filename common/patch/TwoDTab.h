#ifndef TWODTAB_H
#define TWODTAB_H

#include <QWidget>

class CBeamsView;
class QListWidget;
class QScrollArea;

// The profile editor's "2D" tab: the plan symbol's shape and, for a fixture of several
// beams, where each beam sits. It works on the edited profile (`pEditProfile`).
class C2DTab : public QWidget
{
    Q_OBJECT
public:
    explicit C2DTab(QWidget* parent = nullptr);

    // The shapes' tool tips in the language.
    void UpdateLanguage();
    void UpdateProfile();
    void ResetProfile();
    // n + 1 beams of the current shape in rows of ten.
    void UpdateBeamNumber(int index);
    // Writes the layout into the edited profile.
    void GetBeamPositions();

    CBeamsView* BeamsView() const { return m_pBeamsView; }
    QListWidget* ShapeList() const { return m_pShapeList; }

private:
    CBeamsView* m_pBeamsView;
    QListWidget* m_pShapeList;
    QScrollArea* m_pArea;
};

#endif
