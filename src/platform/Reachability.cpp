/*
 * Answers whether going online is worth trying, without sending anything. A fixed answer wins;
 * otherwise a configured server on this machine is enough, and only then are the network
 * interfaces listed.
 */
#include "platform/Reachability.h"

#include <memory>
#include <string>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/RunState.h"
#include "platform/Settings.h"

namespace platform {
namespace {

struct ReachabilityState {
    std::optional<bool> fixedAnswer;
};

bool NetworkInterfaceIsUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list on either way out of the loop.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* network = first; network; network = network->ifa_next) {
        if ((network->ifa_flags & IFF_UP) && !(network->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

std::string HostOf(std::string_view url) {
    if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find_first_of("/?#"));
    if (const std::size_t user = url.rfind('@'); user != std::string_view::npos) url.remove_prefix(user + 1);
    return std::string(url.starts_with('[') ? url.substr(1, url.find(']') - 1) : url.substr(0, url.find(':')));
}

}  // namespace

bool InternetIsReachable() {
    if (const std::optional<bool> answer = RunState<ReachabilityState>().fixedAnswer) return *answer;
    const Settings& settings = CurrentSettings();
    return IsOnThisMachine(settings.backendUrl) || IsOnThisMachine(settings.newsServerUrl) || NetworkInterfaceIsUp();
}

void OverrideReachability(std::optional<bool> reachable) {
    RunState<ReachabilityState>().fixedAnswer = reachable;
}

bool IsOnThisMachine(std::string_view url) {
    const std::string host = HostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

}  // namespace platform
