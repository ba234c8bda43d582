#include "widgets/BrowseRow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

QHBoxLayout* NewBrowseRow(QPushButton*& button, QLineEdit*& edit, const QString& path, QWidget* parent)
{
    button = new QPushButton(QStringLiteral("..."), parent);
    button->setAutoDefault(false);
    edit = new QLineEdit(path, parent);
    // The row was drawn 26 x 22 for the button and 20 high for the path; a larger desktop
    // font makes both as large as the dots and a line of the path need, else both are cut.
    QStyle* style = button->style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QSize dots = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const int line = edit->sizeHint().height();
    button->setFixedSize(qMax(26, dots.width() + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) + frame),
                         qMax(22, qMax(line, dots.height() + frame)));
    edit->setFixedHeight(qMax(20, line));
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(button);
    row->addWidget(edit);
    return row;
}
