#pragma once

#include <map>
#include <string>

#include "platform/online/BackendError.h"

namespace platform {

using RemoteFlags = std::map<std::string, bool>;

/// The switches that the back end's operator has set. They are the same for every player and need no login.
void FetchRemoteFlags(OnSuccess<RemoteFlags> succeeded, OnFailure failed);

}  // namespace platform
