#ifndef ORBENA_VIEWOPTIONSDLG_H
#define ORBENA_VIEWOPTIONSDLG_H

#include <QColor>
#include <QDialog>

class CColorLabel;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace orbena {

class CFixturesView;

// The plan's scene size, grid, background colour and picture, filled from the view. The
// fixtures window reads the fields once the dialog is accepted and applies them.
class CViewOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    CViewOptionsDlg(CFixturesView* view, QWidget* parent = nullptr);

    QSpinBox* m_pWidth = nullptr;   // never below what the items need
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
    void OnCheckImage(int state);
    void OnColor();
    void OnBrowseImage();

private:
    QWidget* SizeBox(CFixturesView* view);
    QWidget* PropertiesBox(CFixturesView* view);
    QWidget* BackgroundBox(CFixturesView* view);
};

} // namespace orbena

#endif
