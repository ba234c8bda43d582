#include "widgets/BrowseRow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

QHBoxLayout* NewBrowseRow(QPushButton*& button, QLineEdit*& edit, const QString& path, QWidget* parent)
{
    button = new QPushButton(QStringLiteral("..."), parent);
    button->setFixedSize(26, 22);
    button->setAutoDefault(false);
    edit = new QLineEdit(path, parent);
    edit->setFixedHeight(20);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(button);
    row->addWidget(edit);
    return row;
}
