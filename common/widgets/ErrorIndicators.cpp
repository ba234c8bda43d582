/*
 * Keeps the error flags, their mirror in the settings and the tool-bar actions in step, and blinks
 * the raised ones. Init makes the actions; Set then shows or hides one and works out whether the
 * tick has anything to do. Tick gathers time, turns the phase and has Blink swap the icons.
 */
#include "widgets/ErrorIndicators.h"

#include <QAction>
#include <QIcon>

#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "widgets/SkinManager.h"

namespace {
// Pictures of the 32-pixel sheet, by indicator; the first interface pictures are Dravik's.
const int kErrorOff[CErrorIndicators::COUNT] = {135, 55, 59, 57, 53};
const int kErrorOn[CErrorIndicators::COUNT] = {134, 54, 58, 56, 52};
// Orbena's interface indicator.
const int kOrbenaDeviceOff = 69;
const int kOrbenaDeviceOn = 68;
}

CErrorIndicators::CErrorIndicators(CIniFile& iniFile, const CSkinManager& skins)
    : m_iniFile(iniFile), m_skins(skins)
{
}

int CErrorIndicators::OffIcon(int index)
{
    if (index == 0 && IsOrbena())
        return kOrbenaDeviceOff;
    return kErrorOff[index];
}

int CErrorIndicators::OnIcon(int index)
{
    if (index == 0 && IsOrbena())
        return kOrbenaDeviceOn;
    return kErrorOn[index];
}

void CErrorIndicators::Init(QObject* parent, const Handlers& handlers)
{
    any = false;
    for (int i = 0; i < COUNT; ++i) {
        actions[i] = new QAction(QIcon(m_skins.m_listIcons32.value(OffIcon(i))), QString(), parent);
        if (handlers[size_t(i)])
            QObject::connect(actions[i], &QAction::triggered, parent, handlers[size_t(i)]);
        actions[i]->setVisible(false);
    }
}

void CErrorIndicators::Set(int index, bool value)
{
    if (index < 0 || index >= COUNT)
        return;
    if (raised[index] == value)
        return;
    raised[index] = value;
    m_iniFile.bErrors[index] = value;
    if (actions[index])
        actions[index]->setVisible(value);
    // Worked out over all the flags: clearing one must not stop the blinking of another still
    // raised.
    any = false;
    for (bool r : raised)
        any = any || r;
}

void CErrorIndicators::Tick(int elapsedMs)
{
    if (!any)
        return;
    counter += elapsedMs;
    // Ticks of 100 ms turn the phase on the fifth, at 500; the excess is dropped with the reset.
    if (counter > BLINK_MS) {
        phase = !phase;
        counter = 0;
        Blink();
    }
}

// Set changes no icon, so an indicator raised again shows its last picture until the next phase
// switch.
void CErrorIndicators::Blink()
{
    for (int i = 0; i < COUNT; ++i)
        if (raised[i] && actions[i])
            actions[i]->setIcon(QIcon(m_skins.m_listIcons32.value(phase ? OnIcon(i) : OffIcon(i))));
}
