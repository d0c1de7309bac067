#pragma once

#include <string>

namespace services {

/// The platform's share sheet. Main thread only; returns at once and reports nothing back.
class ShareSheet {
  public:
    virtual ~ShareSheet() = default;

    /// Offers the image file at `filePath` to other apps, with `subject` and `text`. The file must
    /// exist when called; the share sheet does not delete it.
    virtual void ShareImage(const std::string& filePath, const std::string& subject,
                            const std::string& text) = 0;
};

}  // namespace services
