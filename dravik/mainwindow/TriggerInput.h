#ifndef TRIGGERINPUT_H
#define TRIGGERINPUT_H

#include <QString>

#include <functional>

#include "frame/InputEvent.h"
#include "triggers/TriggerDlgRun.h"

// Watches the events the tick hands over (before they are evaluated); empty: no watcher.
using TriggerInputSink = std::function<void(const SInputEvent&)>;

#endif
