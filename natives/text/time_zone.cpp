// java/util/TimeZone.nativeGetDefault()Ljava/lang/String;: the system's zone
// database id ("Europe/Berlin"), or null when the system names none. The
// library reads TZ and user.timezone itself before asking.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "platform/time_zone.h"

namespace kiv::natives {

Slot timeZoneNativeGetDefault(Slot*) {
    auto id = platform::systemZoneId();
    return id ? newStringUtf8(*id) : 0;
}

}  // namespace kiv::natives
