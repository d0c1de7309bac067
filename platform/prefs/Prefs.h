#pragma once

#include "platform/prefs/StoreFacade.h"

namespace engine {

/// The plain preference store of the current database, for game code:
/// `Prefs::GetInt("warning", 0)`. See StoreFacade for the behaviour with no database.
class Prefs : public StoreFacade<PrefsStoreKind::Plain> {};

}  // namespace engine
