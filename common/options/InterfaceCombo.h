#ifndef INTERFACECOMBO_H
#define INTERFACECOMBO_H

#include <QString>
#include <QStringList>

class QComboBox;

// The machine's network interfaces as the option pages and the interface dialog list them:
// "Localhost : 127.0.0.1" first, then "<interface> : <address>" for every other IPv4
// address. Appends the entries to `combo` and returns their addresses, parallel to them.
QStringList FillInterfaceCombo(QComboBox* combo);

// Names the first entry (this computer) "Auto" in the current language, as the option pages
// show it from the start and after every change of language.
void NameFirstInterfaceAuto(QComboBox* combo);

// Selects the entry of `address` in `combo`, or none when `addresses` does not hold it.
// Emits the combo's change signals like any selection.
void SelectInterface(QComboBox* combo, const QStringList& addresses, const QString& address);

// The address of entry `index`, or an empty text outside the list.
QString InterfaceAddress(const QStringList& addresses, int index);

#endif
