#ifndef DRAVIKSHOWPATCHQUERY_H
#define DRAVIKSHOWPATCHQUERY_H

#include "frame/ShowPatchQuery.h"

class CShow;

// Dravik's show as the patch windows see it.
class CShowPatchQuery : public IShowPatchQuery
{
public:
    explicit CShowPatchQuery(CShow& show) : m_show(show) {}

    int GetNbUniverses() const override;
    QList<CFixtureProfile*> GetProfiles() const override;
    QList<CFixtureProfile*> GetNewProfiles() const override;
    bool AddProfile(CFixtureProfile* profile) override;
    QString GetFreeProfilePath() const override;
    // The scene layer: the tick sends it as it stands while the direct-output flag is set.
    unsigned char** GetDirectLayer() override;
    int GetDirectLayerCount() const override;

private:
    CShow& m_show;
};

#endif
