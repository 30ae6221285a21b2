#include "platform/net/addresses.h"

#include <array>
#include <climits>
#include <memory>

#include <netdb.h>
#include <unistd.h>

namespace Platform::Net {

std::string hostName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    return gethostname(name.data(), name.size()) == 0 ? name.data() : "localhost";
}

std::vector<std::string> IPv4AddressesOf(const std::string& name) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &first) != 0) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, &freeaddrinfo);

    std::vector<std::string> addresses;
    for (const addrinfo* each = first; each; each = each->ai_next) {
        std::array<char, INET_ADDRSTRLEN> text{};
        if (getnameinfo(each->ai_addr, each->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

}  // namespace Platform::Net
