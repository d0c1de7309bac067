/*
 * Checks that the text a warning component writes follows the device language: Korean for "ko",
 * English for the others tried.
 */
#include "screens/warning.h"

#include "platform/ui/Text.h"
#include "tests/screens/PanelFixture.h"

namespace {

// A notice text in the scene "game" of a device set to `lang`.
class DeletionWarning : public PanelFixture {
  protected:
    // Skips the base set-up, because NoticeOn launches the game itself once the language is
    // chosen.
    void SetUp() override {}
    std::string NoticeOn(const char* lang) {
        options().lang = lang;
        // Options count when a game is built, so each language needs a new one.
        Relaunch();
        Launch();
        engine::GameObject& o = Scene().CreateObject("warningText");
        o.AddComponent<engine::Text>().SetText("authored");
        o.AddComponent<warning>();
        Frames(2);
        return o.GetComponent<engine::Text>()->text();
    }
};

}  // namespace

TEST_F(DeletionWarning, KoreanDeviceReadsItInKorean) {
    EXPECT_EQ(NoticeOn("ko"), "게임이 지워지면\n게임데이터도 같이 사라집니다.");
}

TEST_F(DeletionWarning, AnyOtherDeviceReadsItInEnglish) {
    for (const char* lang : {"en", "fr", "ja"})
        EXPECT_EQ(NoticeOn(lang), "If you delete this game,all game data will be gone.") << lang;
}
