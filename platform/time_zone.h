// The system's time zone setting.
#pragma once
#include <optional>
#include <string>

namespace kiv::platform {

// The zone database id the system is set to: the target of /etc/localtime
// below a "zoneinfo/" directory, else the first line of /etc/timezone.
// Nothing when neither names a zone. The TZ variable is the caller's concern.
std::optional<std::string> systemZoneId();

}  // namespace kiv::platform
