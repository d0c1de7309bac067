#pragma once

#include <string>

#include "platform/services/DeviceLanguage.h"

namespace services {

/// A language chosen by the caller (the --lang option, tests), whatever the device says.
class FixedLanguage final : public DeviceLanguage {
  public:
    /// `code`: a lower-case ISO 639 code such as "en" or "ko", returned as given.
    explicit FixedLanguage(std::string code);

    std::string LanguageCode() const override { return m_code; }

  private:
    std::string m_code;
};

}  // namespace services
