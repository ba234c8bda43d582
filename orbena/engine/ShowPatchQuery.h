#ifndef ORBENA_SHOWPATCHQUERY_H
#define ORBENA_SHOWPATCHQUERY_H

#include "frame/ShowPatchQuery.h"

namespace orbena {

class CShow;

// Orbena's show as the patch windows see it: its universes, its profile library with the
// profiles changed since the patch was last confirmed, and the layer the direct output sends.
class CShowPatchQuery : public IShowPatchQuery
{
public:
    explicit CShowPatchQuery(CShow& show) : m_show(show) {}

    int GetNbUniverses() const override;
    QList<CFixtureProfile*> GetProfiles() const override;
    QList<CFixtureProfile*> GetNewProfiles() const override;
    bool AddProfile(CFixtureProfile* profile) override;
    QString GetFreeProfilePath() const override;
    unsigned char** GetDirectLayer() override;
    int GetDirectLayerCount() const override;

private:
    CShow& m_show;
};

} // namespace orbena

#endif
