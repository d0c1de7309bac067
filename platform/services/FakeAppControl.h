#pragma once

#include "platform/services/AppControl.h"

namespace services {

/// Records quit requests for tests; the app goes on running.
class FakeAppControl final : public AppControl {
  public:
    void Quit() override { ++m_quitRequests; }

    /// How many times Quit() was called.
    int QuitRequests() const { return m_quitRequests; }

  private:
    int m_quitRequests = 0;
};

}  // namespace services
