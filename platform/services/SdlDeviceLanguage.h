#pragma once

#include <string>

#include "platform/services/DeviceLanguage.h"

namespace services {

/// The first of the system's preferred locales (SDL_GetPreferredLocales), read at each call.
/// No locale, or one that names no language (such as "C"), reads as "en".
class SdlDeviceLanguage final : public DeviceLanguage {
  public:
    std::string LanguageCode() const override;
};

}  // namespace services
