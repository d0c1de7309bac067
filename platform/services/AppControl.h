#pragma once

namespace services {

/// Control of the app's own life.
class AppControl {
  public:
    virtual ~AppControl() = default;

    /// Asks the app to quit; returns at once. The front end ends the frame loop after the current
    /// frame; game code must not expect anything after it to run.
    virtual void Quit() = 0;
};

}  // namespace services
