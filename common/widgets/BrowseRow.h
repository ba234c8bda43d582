#ifndef BROWSEROW_H
#define BROWSEROW_H

#include <QString>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A "..." button glued to the left of the file path it fills, as the pages' dialogs show
// a browsed file: makes both (the button first, for the tab order) and the row that holds them.
QHBoxLayout* NewBrowseRow(QPushButton*& button, QLineEdit*& edit, const QString& path, QWidget* parent);

#endif
