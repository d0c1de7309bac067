#pragma once
// Publishes the run state by field name for the scenario runner's dump and the test fixture.

/// Registers every run-state field with engine::Watch (idempotent).
void WatchRunState();
