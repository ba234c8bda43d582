#ifndef FIXTUREOPTIONSDLG_H
#define FIXTUREOPTIONSDLG_H

#include <QDialog>

class CColorLabel;
class CFixture;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The plan properties of a fixture: name base, colour, optionally its ID, label display
// and picture. The dialog changes nothing itself: its owner reads the getters after OK
// and applies them to every selected fixture.
class CFixtureOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    CFixtureOptionsDlg(CFixture* fixture, bool showId, QWidget* parent);

    QString GetName() const;
    QColor GetColorName() const;
    int GetId() const;
    bool DisplayName() const;
    bool DefaultPicture() const;
    QString GetPicture() const;

    CFixture* m_pFixture;
    QLineEdit* m_pName = nullptr;
    CColorLabel* m_pColor = nullptr;
    QSpinBox* m_pId = nullptr;
    QCheckBox* m_pDisplayName = nullptr;
    QCheckBox* m_pDefaultPicture = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QLineEdit* m_pPath = nullptr;
    QLabel* m_pPreview = nullptr;

public slots:
    void OnColor();
    void OnCheckDefaultPicture(int state);
    void OnBrowsePicture();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdatePicture();
};

#endif
