#ifndef SACONTACTNAMES_H
#define SACONTACTNAMES_H

#include <QStringList>

// The choices of a contact list: an empty item (no contact), then the combinations 1 to n
// as two digits at least; a single closed input also names its letter and terminal
// ("04 - C / T3"). The item index is the contact byte.
QStringList SaContactItems(int n);

#endif
