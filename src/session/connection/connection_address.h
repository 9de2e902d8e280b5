#pragma once

#include <optional>

#include "platform/net/udp_socket.h"

namespace vostrel {

// The address the connection was set up with: where a host listens and
// enumeration asks. None when the connection named no address.
const std::optional<platform::UdpAddress>& connectionAddress();

}  // namespace vostrel
