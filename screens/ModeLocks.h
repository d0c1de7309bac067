#pragma once
// The locks of the ten game modes of one mode selection screen: mode 1 is always open and the
// lock of mode N (2..10) shows while the progress of mode N-1 has not yet reached the bound.
// StageManager and endlessManager differ only by the progress they read and the bound.

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/obscured/ObscuredInt.h"

namespace ModeLocks {

/// Lock objects of modes 2..10 (index 2..10; 0 and 1 unused).
using Locks = std::array<engine::GameObject*, 11>;
/// Progress of modes 1..10 (index 1..10), as the run state keeps it.
using Progress = std::array<engine::ObscuredInt, 11>;

/// Shows lock N exactly when progress[N-1] < openFrom; unset locks are skipped.
void Show(const Locks& lock, const Progress& progress, int openFrom);

}  // namespace ModeLocks
