// The splash screen shown while the VM starts: the image the program's
// CONFIG text chooses, in an undecorated window of its own thread, until the
// first application window shows, a start-up error is reported, the VM shuts
// down or its time is up. Nothing without a CONFIG text or a display.
#pragma once

namespace kiv {

void startSplash();
void closeSplash();

}  // namespace kiv
