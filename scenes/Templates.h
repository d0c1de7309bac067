#pragma once
// Templates of the pooled objects, each a function that builds one object tree switched off.

#include "platform/engine/Scene.h"

/// A flying reward diamond: a gem with its "+N" label, tagged "dia".
engine::Prefab DiaTemplate();
/// A rising background shape, tagged "bgmove".
engine::Prefab BgMoveTemplate();
