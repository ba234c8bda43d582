#ifndef GENERICPROFILESKIT_H
#define GENERICPROFILESKIT_H

// The generic profiles that ship in the fixture library (resources/Profiles/Generic), built
// with the profile classes and written with the profile writer, so that the files always
// match the profile format and a first-time user can patch without the profile editor.
// To write them again after a format change or an edit here:
//   OB_WRITE_PROFILES="$PWD/resources/Profiles" build/tests/enginetests --gtest_filter='GenericProfiles.*'
// The names of the profiles that the example show also has are the example show's.

#include <QColor>
#include <QDir>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBPreset.h"
#include "support/ProfileKit.h"

namespace GenericProfiles {

// The manufacturer folder of the shipped profiles.
inline QString Maker() { return QStringLiteral("Generic"); }

// A channel as the profile editor makes one from the palette (its parameter range); a
// 16-bit pair's fine byte follows it, named as the editor names it ("u Pan").
inline COBChannel* Channel(COBMode* mode, obChannelType type, QList<int> beams = {}, bool fine = false)
{
    COBChannel* c = AddTestChannel(mode, type, beams, fine);
    c->UpdateParams();
    if (fine)
        mode->channels.last()->UpdateParams();
    return c;
}

// A preset as the editor drops one: the type's picture unless one is given, its default
// value and parameters.
inline COBPreset* Preset(COBChannel* channel, obPresetType type, int start, int end, const QString& name = {},
                         const QString& picture = {})
{
    auto* p = new COBPreset;
    p->type = type;
    p->name = name.isEmpty() ? GetPresetName(type) : name;
    p->picture = picture.isEmpty() ? GetPresetIconPath(type, 0) : picture;
    p->dmxStart = static_cast<unsigned char>(start);
    p->dmxEnd = static_cast<unsigned char>(end);
    p->index = channel->presets.size();
    p->SetDefaultValue();
    p->UpdateParams(OB_DEFAULT_BEAM_OPENING);
    channel->presets.append(p);
    return p;
}

inline void Dimmer(COBMode* mode, QList<int> beams = {})
{
    Channel(mode, CHANNEL_DIMMER, beams)->AddDimmerPreset(0, 255, true);
}

// Open at the bottom of the range (the fixture lights at a zero level), strobing above.
inline void LedStrobe(COBMode* mode)
{
    COBChannel* c = Channel(mode, CHANNEL_SHUTTER);
    Preset(c, PRESET_SHUTTER_OPEN, 0, 9)->defaultPreset = true;
    Preset(c, PRESET_STROBE, 10, 255);
}

inline void Rgb(COBMode* mode, QList<int> beams = {})
{
    for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
        Channel(mode, type, beams);
}

// The picture row of the fixture type's list and the 3D picture the editor gives that row.
inline void Look(COBProfile* p, int fixtType, int pictureIndex, const QString& object3D, obShapeType shape)
{
    p->fixtType = fixtType;
    p->pictureIndex = pictureIndex;
    p->object3D = object3D;
    p->shape = shape;
}

inline void LedPar(COBProfile* p)
{
    Look(p, 0, 1, QStringLiteral("System/3D/LED/LED1.png"), SHAPE_CIRCLE);
    p->sizeX = 38;
    p->sizeY = 38;
    p->sizeZ = 7;
}

inline void LedBar(COBProfile* p, int row)
{
    Look(p, 0, row, QStringLiteral("System/3D/LED/LED6.png"), SHAPE_RECT);
}

struct SGeneric {
    const char* name;
    std::function<void(CFixtureProfile*, COBMode*)> build;
};

inline const QList<SGeneric>& All()
{
    static const QList<SGeneric> all = {
        {"Dimmer",
         [](CFixtureProfile* p, COBMode* m) {
             Look(p, 1, 0, QStringLiteral("System/3D/TRAD/TRAD1.png"), SHAPE_CIRCLE);
             Dimmer(m);
         }},
        {"RGB Par",
         [](CFixtureProfile* p, COBMode* m) {
             LedPar(p);
             Rgb(m);
         }},
        {"RGBW Bar",
         [](CFixtureProfile* p, COBMode* m) {
             LedBar(p, 6);
             Rgb(m);
             Channel(m, CHANNEL_WHITE);
         }},
        {"RGBA Par",
         [](CFixtureProfile* p, COBMode* m) {
             LedPar(p);
             Rgb(m);
             // The white/amber type: its colour at full tells the mixers it is amber.
             COBChannel* amber = Channel(m, CHANNEL_WHITE);
             amber->name = QStringLiteral("Amber");
             amber->colorMax = QColor(255, 160, 0);
         }},
        {"RGB Dimmer Strobe",
         [](CFixtureProfile* p, COBMode* m) {
             LedPar(p);
             Dimmer(m);
             Rgb(m);
             LedStrobe(m);
         }},
        {"Moving Head 16-bit",
         [](CFixtureProfile* p, COBMode* m) {
             Look(p, 3, 0, QStringLiteral("System/3D/MH/MH1.png"), SHAPE_CIRCLE);
             p->ampliPan = 540;
             p->ampliTilt = 250;
             Preset(Channel(m, CHANNEL_PAN, {}, true), PRESET_PAN, 0, 255);
             Preset(Channel(m, CHANNEL_TILT, {}, true), PRESET_TILT, 0, 255);
             Dimmer(m);
             COBChannel* shutter = Channel(m, CHANNEL_SHUTTER);
             Preset(shutter, PRESET_SHUTTER_CLOSED, 0, 9);
             Preset(shutter, PRESET_SHUTTER_OPEN, 10, 19)->defaultPreset = true;
             Preset(shutter, PRESET_STROBE, 20, 255);
             COBChannel* colours = Channel(m, CHANNEL_COLOR_WHEEL);
             const struct {
                 const char* name;
                 QColor colour;
             } wheel[] = {{"White", Qt::white},           {"Red", QColor(255, 0, 0)},
                          {"Orange", QColor(255, 128, 0)}, {"Yellow", QColor(255, 255, 0)},
                          {"Green", QColor(0, 255, 0)},    {"Cyan", QColor(0, 255, 255)},
                          {"Blue", QColor(0, 0, 255)},     {"Magenta", QColor(255, 0, 255)}};
             for (int i = 0; i < 8; ++i) {
                 COBPreset* slot = Preset(colours, PRESET_COLOR, 32 * i, 32 * i + 31, QString::fromLatin1(wheel[i].name));
                 slot->colors[0] = wheel[i].colour;
                 slot->defaultPreset = i == 0;
             }
             COBChannel* gobos = Channel(m, CHANNEL_GOBO_WHEEL);
             const char* pictures[] = {"", "System/Gobos/Star.png", "System/Gobos/Dots.png", "System/Gobos/Bars.png",
                                       "System/Gobos/Classic/Ring.png", "System/Gobos/Classic/Cross.png"};
             const char* names[] = {"Open", "Star", "Dots", "Bars", "Ring", "Cross"};
             for (int i = 0; i < 6; ++i) {
                 const int end = i == 5 ? 255 : 42 * i + 41;
                 COBPreset* gobo = Preset(gobos, PRESET_GOBO, 42 * i, end, QString::fromLatin1(names[i]),
                                          QString::fromLatin1(pictures[i]));
                 gobo->defaultPreset = i == 0;
             }
         }},
        {"LED Bar 8 RGB",
         [](CFixtureProfile* p, COBMode* m) {
             LedBar(p, 5);
             for (int beam = 0; beam < 8; ++beam)
                 Rgb(m, {beam});
             SetTestBeams(p, 8);
         }},
        {"Strobe",
         [](CFixtureProfile* p, COBMode* m) {
             Look(p, 5, 0, QStringLiteral("System/3D/OTHER/OTHER4.png"), SHAPE_RECT);
             Dimmer(m);
             LedStrobe(m);
         }},
        {"Fog Machine",
         [](CFixtureProfile* p, COBMode* m) {
             Look(p, 5, 1, QStringLiteral("System/3D/OTHER/OTHER3.png"), SHAPE_RECT);
             Preset(Channel(m, CHANNEL_SMOKE), PRESET_SMOKE, 0, 255);
         }},
    };
    return all;
}

inline std::unique_ptr<CFixtureProfile> Build(const SGeneric& generic)
{
    auto profile = std::make_unique<CFixtureProfile>();
    generic.build(profile.get(), profile->modes[0]);
    profile->Update();
    return profile;
}

// The file of a profile under `profilesFolder` (a folder named "Profiles").
inline QString FilePath(const QString& profilesFolder, const SGeneric& generic)
{
    return profilesFolder + QLatin1Char('/') + Maker() + QLatin1Char('/') + QString::fromLatin1(generic.name) +
           GetProfilesExtension();
}

// Writes every profile; false when a file could not be written.
inline bool WriteAll(const QString& profilesFolder)
{
    if (!QDir().mkpath(profilesFolder + QLatin1Char('/') + Maker()))
        return false;
    for (const SGeneric& generic : All())
        if (!Build(generic)->SaveAs(FilePath(profilesFolder, generic)))
            return false;
    return true;
}

} // namespace GenericProfiles

#endif
