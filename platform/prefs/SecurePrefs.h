#pragma once

#include "platform/prefs/StoreFacade.h"

namespace engine {

/// The enciphered preference store of the current database, for game code:
/// `SecurePrefs::SetInt("dia", 300)`. See StoreFacade for the behaviour with no database.
class SecurePrefs : public StoreFacade<PrefsStoreKind::Secure> {};

}  // namespace engine
