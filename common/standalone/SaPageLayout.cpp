/*
 * Holds a page's controls midway down between two equal stretches; a negative left adds a leading
 * stretch that centres them across as well.
 */
#include "standalone/SaPageLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

void SaPageLayout(QWidget* page, QLayout* controls, int left, const QMargins& margins)
{
    auto* row = new QHBoxLayout;
    if (left < 0)
        row->addStretch();
    else
        row->addSpacing(left);
    row->addLayout(controls);
    row->addStretch();
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(margins);
    outer->addStretch();
    outer->addLayout(row);
    outer->addStretch();
}
