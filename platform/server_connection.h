// A one-shot message to a VM server: connect over TCP, send the bytes, close.
#pragma once
#include <string>

namespace kiv::platform {

// True when a connection to host:port was made within `timeoutMs` and all
// bytes were sent.
bool sendToServer(const std::string& host, int port, const std::string& bytes, int timeoutMs);

}  // namespace kiv::platform
