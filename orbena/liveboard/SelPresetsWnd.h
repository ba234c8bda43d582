#ifndef ORBENA_SELPRESETSWND_H
#define ORBENA_SELPRESETSWND_H

#include <QList>
#include <QString>
#include <QWidget>

#include "fixtures/OBTypes.h"

class CFixture;
class CFixtureProfile;
class COBChannel;
class QHBoxLayout;

namespace orbena {

class CSelPresetWnd;

// The row of channel panels of one profile, shown while every selected fixture uses it: its
// dimmers (merged where they share their presets), then each of its other channels.
class CSelPresetsWnd : public QWidget
{
    Q_OBJECT
public:
    CSelPresetsWnd(CFixture* fixture, QWidget* parent);
    ~CSelPresetsWnd() override;

    void AddDimmer(CFixtureProfile* profile, QHBoxLayout* layout, bool master);
    void UpdateDmxLevels(CFixture* fixture);
    void UpdateTriggers();
    void UpdateActivChannels();
    void ShowActivMode();
    void HideActivMode();
    void SelectSlider(obChannelType type);
    void SetDisplayMode(bool percent);

    int GetModeIndex() const { return m_iModeIndex; }
    const QString& GetName() const { return m_strName; }
    COBChannel* GetDimmerChannel() const { return m_pDimmerChannel; }
    const QList<CSelPresetWnd*>& GetPanels() const { return m_panels; }

private:
    int m_iModeIndex = 0;
    QString m_strName;
    COBChannel* m_pDimmerChannel = nullptr;  // owned
    QList<CSelPresetWnd*> m_panels;
    bool m_bPercent;
};

} // namespace orbena

#endif
