#ifndef FIRMWAREPROGRESS_H
#define FIRMWAREPROGRESS_H

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The small window that tells the user which step of a firmware update runs. The device
// manager owns one while an update or a boot-loader query runs; the window code supplies it
// through a factory (CDeviceManager::SetFirmwareWindowFactory), so the engine never builds a
// window itself. Without a factory the steps run without one.
class IFirmwareWindow
{
public:
    virtual ~IFirmwareWindow() = default;
    // Shows the window (and the wait cursor).
    virtual void Show() = 0;
    // Each operation lets pending events run, so the text shows during the blocking steps.
    virtual void Message(const QString& text) = 0;
    // `file`: an animation under the program's image folder, e.g. "Common/PlugUSB.gif".
    virtual void DisplayGif(const QString& file, const QString& text) = 0;
    virtual void HideGif() = 0;
    // Hides the window and restores the cursor; the manager deletes it next.
    virtual void Close() = 0;
};

using FirmwareWindowFactory = std::function<std::unique_ptr<IFirmwareWindow>(QWidget* parent)>;

#endif
