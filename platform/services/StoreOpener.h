#pragma once

#include <string>
#include <string_view>

namespace services {

/// Opens a game's page in the app store. Main thread only.
class StoreOpener {
  public:
    virtual ~StoreOpener() = default;

    /// Opens the store page of `packageId` (a configured id, never text from outside). Returns
    /// false when the id is refused or the page could not be opened.
    virtual bool OpenStorePage(const std::string& packageId) = 0;

    /// The store page address of `packageId`: "market://details?id=" + packageId.
    static std::string StorePageUrl(std::string_view packageId);

    /// Whether `packageId` is a well-formed package id: one or more of [A-Za-z0-9._].
    static bool IsWellFormedPackageId(std::string_view packageId);
};

}  // namespace services
