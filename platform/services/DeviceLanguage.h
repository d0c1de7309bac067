#pragma once

#include <string>

namespace services {

/// The language the device is set to.
class DeviceLanguage {
  public:
    virtual ~DeviceLanguage() = default;

    /// The lower-case ISO 639 code of the preferred language, such as "en" or "ko"; "en" when
    /// the device names none.
    virtual std::string LanguageCode() const = 0;
};

}  // namespace services
