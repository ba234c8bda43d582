#ifndef PLANBACKGROUNDBOX_H
#define PLANBACKGROUNDBOX_H

class CColorLabel;
class QAbstractButton;
class QCheckBox;
class QColor;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QString;
class QWidget;

// The "Background" box both programs' plan options dialogs show: the colour, the picture
// tick with its mode list (stretch, adjust, centre), the "..." browse button and the path.
// The dialog connects the fields to its own slots.
struct SPlanBackgroundFields
{
    CColorLabel* color = nullptr;
    QCheckBox* picture = nullptr;
    QComboBox* mode = nullptr;
    QAbstractButton* browse = nullptr;
    QLineEdit* path = nullptr;

    // The mode list, the browse button and the path follow the picture tick.
    void EnablePicture(bool on) const;
};

// The box with its fields filled and enabled from the given values; the mode list's
// pictures are the program kind's 16-pixel icons.
QGroupBox* CreatePlanBackgroundBox(const QColor& color, bool picture, int mode, const QString& path, QWidget* parent,
                                   SPlanBackgroundFields& fields);

#endif
