#ifndef GROUP_H
#define GROUP_H

#include <QList>
#include <QString>

#include "OBTrigger.h"

class CFixture;
class CMatrix;

// A view of the patch in the fixture plan: fixtures and matrices with their selection.
// The global group "General" holds every patched fixture and matrix and owns them; the
// other groups refer to them.
class CGroup
{
public:
    explicit CGroup(const QString& groupName) : name(groupName) {}
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;

    // Empties the selection and the lists; with `deleteItems` (the global group) the
    // fixtures and matrices are deleted too.
    void Release(bool deleteItems);

    QString name;
    COBTrigger trigger;                 // shortcut that shows the group ("F1".."F12")
    QList<CFixture*> fixtures;
    QList<CMatrix*> matrices;
    QList<CFixture*> selectedFixtures;
    QList<CMatrix*> selectedMatrices;
};

#endif
