#pragma once

#include "base/date_time.h"

namespace yumblet {

// Switches for the whole process, used on the main thread. A re-initialisation does not reset them.
namespace GameSettings {

// The developer panel shows only in a development build, and only while this is set.
inline bool showDebugPanel = true;
inline bool showHandAsPointer = false;
inline bool showTutorials = true;
inline bool unlockAllFeatures = false;
// Whether the prize machine offers videos. It is cleared for a beginner.
inline bool showAds = true;

// The seconds of real time after which an unfinished cloud operation shows the no-connection panel.
inline float wifiPanelShowUpDelay = 10;
// The seconds that the game may spend in the background before it starts afresh.
inline float autoReInitIfLostFocusTimer = 180;

// The rest is for trying out bad connections and other dates. Delays are in milliseconds.

// The clock takes the device's time after `fakeConnectionDelay`, without asking the server.
inline bool useFakeConnection = false;
// Saves fail after `fakeConnectionDelay` without being sent, and so does a faked fetch of the clock.
inline bool connectionForceFail = false;
inline int fakeConnectionDelay = 1000;
// Saves wait before they are sent.
inline bool addConnectionDelay = false;
inline int addConnectionDelayAmount = 6000;
// A fetch of the clock sets it to `fakeTime`.
inline bool useFakeTime = false;
inline DateTime fakeTime =
    DateTime::FromCalendar(2020, 4, 29) + std::chrono::hours(11) + std::chrono::minutes(59) + std::chrono::seconds(30);

}  // namespace GameSettings

}  // namespace yumblet
