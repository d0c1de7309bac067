/*
 * Checks that the library returns one shared clip per name, renders its samples lazily and rejects
 * unknown names.
 */
#include "run/SoundLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/audio/SoundSynth.h"

// Building a scene hands out every clip; none is synthesised until something plays it.
TEST(SoundLibrary, SynthesisesAClipOnlyWhenItIsFirstPlayed) {
    const engine::AudioClip* clip = SoundLibrary::Clip("itmesOnSE");
    // Clips outlive a single test, so one rendered earlier in the process can no longer show the
    // unrendered state.
    if (clip->Rendered()) GTEST_SKIP() << "an earlier test in this process played it";
    EXPECT_FALSE(SoundLibrary::Clip("itmesOnSE")->Rendered());
    // Asking for the length is what forces the rendering.
    EXPECT_GT(clip->FrameCount(), 0u);
    EXPECT_TRUE(clip->Rendered());
}

TEST(SoundLibrary, GivesOneLastingClipPerEffectName) {
    for (std::string_view name : engine::SoundSynth::Names()) {
        SCOPED_TRACE(std::string(name));
        const engine::AudioClip* clip = SoundLibrary::Clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_FALSE(clip->Empty());
        // A temporary string with the same text must find the same clip, so lookup goes by content
        // and not by address.
        EXPECT_EQ(SoundLibrary::Clip(std::string(name)), clip);
    }
    EXPECT_NE(SoundLibrary::Clip("jumpSE"), SoundLibrary::Clip("diaSE"));
}

TEST(SoundLibrary, UnknownNameIsAnError) {
    EXPECT_THROW(SoundLibrary::Clip("musicBGM"), std::invalid_argument);
    EXPECT_THROW(SoundLibrary::Clip(""), std::invalid_argument);
}
