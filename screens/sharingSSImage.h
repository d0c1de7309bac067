#pragma once
// Shares what the screen shows: at the end of the frame of the press, a PNG of the whole drawn
// screen goes to the app's temporary cache folder and then to the share sheet with a fixed
// subject and text.

#include <filesystem>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class sharingSSImage : public engine::Component {
  public:
    /// The picture's file name in the temporary cache folder, and what the share says.
    static constexpr std::string_view kFileName = "shared img.png";
    static constexpr std::string_view kSubject = "Plinkrow";
    static constexpr std::string_view kText = "Top Record";

    /// The name the share runs under.
    static constexpr std::string_view kShareRoutine = "ShareRoutine";

    /// Bound to the share control: starts a new ShareRoutine and returns at once.
    void ShareSSimage();

    /// Waits for the end of the frame, captures, writes the picture and opens the share sheet.
    /// A failing step ends it there: nothing is shared, the game goes on.
    engine::Routine ShareRoutine();

    /// Where the picture is written: the temporary cache folder joined with kFileName.
    static std::filesystem::path PicturePath();
};
