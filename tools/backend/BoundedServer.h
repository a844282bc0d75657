#pragma once

#include <httplib.h>

namespace backend {

/// A web server that takes one request to a connection, and gives it 256 KiB and five seconds, headers and all. The
/// library's own limit covers only a body that states its length.
class BoundedServer final : public httplib::Server {
public:
    BoundedServer();

private:
    bool process_and_close_socket(socket_t socket) override;
};

}  // namespace backend
