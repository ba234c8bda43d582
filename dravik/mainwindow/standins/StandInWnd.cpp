/*
 * Builds a titled widget with one greyed, centred label and records language updates.
 */
#include "mainwindow/standins/StandInWnd.h"

#include <QLabel>
#include <QVBoxLayout>

CStandInWnd::CStandInWnd(const QString& title, QWidget* parent) : QWidget(parent)
{
    setObjectName(title);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(title, this);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    layout->addWidget(label);
}

void CStandInWnd::UpdateLanguage()
{
    // Shared by all instances, so their languageOrder values can be compared.
    static int order = 0;
    ++languageUpdates;
    languageOrder = ++order;
}
