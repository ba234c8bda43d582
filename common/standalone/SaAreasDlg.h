#ifndef SAAREASDLG_H
#define SAAREASDLG_H

#include <QDialog>

class CCustomButtonBox;
class CSaAreasWnd;
class CSaWarningWnd;

// The areas editor as a dialog. It edits the show's boundaries in place; every way out but
// OK writes the boundaries found at opening back.
class CSaAreasDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CSaAreasDlg(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    CSaAreasWnd* AreasWnd() const { return m_wnd; }
    CSaWarningWnd* Warning() const { return m_warning; }
    CCustomButtonBox* Buttons() const { return m_buttons; }

public slots:
    void OnOk();
    void OnCancel();
    void reject() override;

private:
    int m_saved[5];
    CSaAreasWnd* m_wnd;
    CSaWarningWnd* m_warning = nullptr;
    CCustomButtonBox* m_buttons;
};

#endif
