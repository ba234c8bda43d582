#ifndef TABOPTIONSDLG_H
#define TABOPTIONSDLG_H

#include <QDialog>

class COBTrigger;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

// What the options of a tab of the pages window share: the binding that selects the tab,
// and a background picture with its display mode (0 stretch, 1 adjust, 2 centre). The
// binding changes at once in the trigger dialog, so Cancel keeps it; everything else
// reaches the tab only through OK.
class CTabOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    QPushButton* pTriggersBtn = nullptr;
    QCheckBox* pPictureCheck = nullptr;
    QComboBox* pModeCombo = nullptr;
    QPushButton* pBrowseBtn = nullptr;
    QLineEdit* pPictureEdit = nullptr;

public slots:
    void OnTriggers();
    void OnCheckPicture(int state);
    void OnBrowsePicture();
    void OnOk();

protected:
    // `folder` is the browse folder of the dialog's kind, kept by the caller for the run.
    CTabOptionsDlg(COBTrigger& binding, QString& folder, QWidget* parent);

    // Lays the dialog out: the name row first when `nameEdit` is given, then the binding,
    // picture and mode rows, the OK and Cancel row under them; `size` is fixed.
    void Build(QLineEdit* nameEdit, const QString& picturePath, int pictureMode, bool pictureOn, const QSize& size);
    // Copies what the dialog shows into the tab and reloads its picture.
    virtual void Store() = 0;

    // Return is OK, Escape is Cancel; every other key stops here (the keypad's Enter too).
    void keyPressEvent(QKeyEvent* event) override;

private:
    COBTrigger& m_binding;
    QString& m_folder;
};

#endif
