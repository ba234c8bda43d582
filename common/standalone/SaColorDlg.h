#ifndef SACOLORDLG_H
#define SACOLORDLG_H

#include <QDialog>

class COBColor;
class CSaColorPicker;

// Edits one stand-alone colour while the rig shows it live. It writes nothing back: the
// caller reads the picker after OK.
class CSaColorDlg : public QDialog
{
    Q_OBJECT
public:
    CSaColorDlg(COBColor& colour, QWidget* parent = nullptr);

    CSaColorPicker* Picker() const { return m_picker; }

public slots:
    void OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW);

private:
    CSaColorPicker* m_picker;
};

#endif
