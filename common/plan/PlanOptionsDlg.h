#ifndef PLANOPTIONSDLG_H
#define PLANOPTIONSDLG_H

#include <QColor>
#include <QDialog>

class CColorLabel;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QRect;
class QSpinBox;

// What both programs' plan options dialogs hold alike: the scene size, the grid, the
// background colour and picture. Each program's dialog lays the boxes out with its own
// fields, connects the picture tick and the browse button to its own slots, and reads the
// fields back (Dravik's into the group at OK, Orbena's window into the view once accepted).
class CPlanOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    // A tool window titled "Options", editing `color`.
    CPlanOptionsDlg(const QColor& color, QWidget* parent);

    QSpinBox* m_pWidth = nullptr;   // null without a size box; never below what the items need
    QSpinBox* m_pHeight = nullptr;
    QCheckBox* m_pGrid = nullptr;
    QCheckBox* m_pMagnetic = nullptr;
    CColorLabel* m_pColor = nullptr;
    QCheckBox* m_pImage = nullptr;
    QComboBox* m_pPictureMode = nullptr;
    QAbstractButton* m_pBrowse = nullptr;
    QLineEdit* m_pPath = nullptr;
    QColor m_Color;

public slots:
    void OnCheckGrid(int state);
    void OnColor();

protected:
    // The scene size fields in `box`: width and height from `least`'s up to `largest` in
    // steps of 50, at `scene`'s, under their labels, with an "x" between them. The grid is
    // not yet in a layout.
    QGridLayout* SizeFields(const QRect& least, const QRect& scene, int largest, QGroupBox* box);
    // The "Properties" box: the grid tick and the magnetic tick, enabled with the grid.
    QGroupBox* GridBox(bool grid, bool magnetic);
    // The "Background" box, its colour label choosing `m_Color`.
    QGroupBox* BackgroundBox(bool picture, int mode, const QString& path);
    // The mode list, the browse button and the path follow the picture tick.
    void EnablePicture(int state);
    // The shared file dialog, started where the last picture was taken; a chosen file goes
    // into the path field.
    void BrowsePicture(const QString& title, const QString& filter);
};

#endif
