#pragma once
// Whether this run offers the developer panel (the --dev option). The app sets it before it
// builds any scene; scene builders only read it.

namespace config {

/// True in a run started with --dev; false otherwise (players never see the panel).
inline bool devPanel = false;

}  // namespace config
