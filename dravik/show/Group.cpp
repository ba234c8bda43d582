#include "show/Group.h"

#include "Fixture.h"
#include "Matrix.h"

void CGroup::Release(bool deleteItems)
{
    selectedFixtures.clear();
    selectedMatrices.clear();
    if (deleteItems) {
        qDeleteAll(matrices);   // matrices list fixtures they do not own
        qDeleteAll(fixtures);
    }
    fixtures.clear();
    matrices.clear();
}
