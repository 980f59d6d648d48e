// The machine's battery, as the kernel reports it under a power-supply
// directory (/sys/class/power_supply on Linux).
#pragma once
#include <string>

namespace kiv::platform {

inline constexpr const char* POWER_SUPPLY_DIRECTORY = "/sys/class/power_supply";

// Percentage of charge (0..100) of the first battery found in `directory`
// (a supply whose "type" is "Battery", whose "scope" is not "Device" (a
// peripheral's) and whose "capacity" reads as a number in range), or -1 when
// there is none.
int batteryPercent(const std::string& directory = POWER_SUPPLY_DIRECTORY);

}  // namespace kiv::platform
