#ifndef SASTAGING_H
#define SASTAGING_H

class CDeviceManager;
class COBColor;
class COBDevice;
class CSaConfig;
struct SSaWorkArea;

// The translation of the show and of an interface's configuration into the device
// manager's stand-alone work area, before a write to an interface or to the SD-card file.
// None of these talks to an interface (WriteSa16Bit aside). The show is `pSaShow`; a
// universe outside it counts as none (the universes come from settings and tabs).

// The eight stand-alone colours.
void GetSaColors(SSaWorkArea& sa, const COBColor* colors);
// The six places of the mode order; "Zones" only while every area interface takes it. When
// neither "Scenes" nor "Pages" is placed area A needs a start scene: its first memory scene
// becomes one when the show has none.
void GetSaModes(SSaWorkArea& sa, const unsigned char* modes);
// The channel range of each area holding memory scenes; the last one ends at 1023.
void GetSaAreas(SSaWorkArea& sa);
// The configuration fields. Slaves are numbered from `slaveCounter`, which counts on.
void UpdateSaConfig(SSaWorkArea& sa, const CSaConfig& config, bool fullStandAlone, int maxChannels,
                    int maxScenes, int& slaveCounter);
// The role byte of every channel of a show universe into table `slot` (0 or 1); bit 7 for
// the channels marked for stand-alone play when `dimmerBits`.
void UpdateSaChannels(SSaWorkArea& sa, int universe, int slot, bool dimmerBits);
// The 16-bit pairs of a universe: as one pair table, or split into coarse and fine tables
// of `slot`. Channel numbers from 1.
void UpdateSa16Bit(SSaWorkArea& sa, bool split, int universe, int slot);
// Stages and sends the 16-bit tables in the interface's form; the last command's success.
bool WriteSa16Bit(CDeviceManager& manager, COBDevice* device, int universe, int slot);
// One bit per marked channel of a universe.
void UpdateSaDimmer(SSaWorkArea& sa, int universe);

#endif
