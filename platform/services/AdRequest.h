#pragma once

#include <map>
#include <string>

namespace services {

/// What one advert load asks for. The game sends the extra "npa" = "1" (no personalised
/// adverts) with every load.
struct AdRequest {
    std::map<std::string, std::string> extras{};  ///< network-specific key/value pairs
};

}  // namespace services
