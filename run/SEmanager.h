#pragma once
// The sound-effect service of the scene: one method per effect, each a one-shot on the audio
// source of this object, so effects overlap. Clips are set by the scene; an unset clip plays
// nothing.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

class SEmanager : public engine::Component {
  public:
    /// The registered service: the first SEmanager to wake while none is alive. Cleared when
    /// that one is destroyed (with its scene), so the next scene's service registers itself.
    static inline SEmanager* instance = nullptr;

    /// The source on this object; taken in Awake, or at the first play if it was added later.
    engine::AudioSource* audioSource = nullptr;

    // Clips, set by the scene.
    const engine::AudioClip* panelSE = nullptr;
    const engine::AudioClip* buttonSE = nullptr;
    const engine::AudioClip* jumpSE = nullptr;
    const engine::AudioClip* boxTouchSE = nullptr;
    const engine::AudioClip* boxDeadSE = nullptr;
    const engine::AudioClip* boxClearSE = nullptr;
    const engine::AudioClip* diaSE = nullptr;
    const engine::AudioClip* lineLaserSE = nullptr;
    const engine::AudioClip* matchboxSE = nullptr;
    const engine::AudioClip* itmesOnSE = nullptr;
    const engine::AudioClip* bonuslineSE = nullptr;
    const engine::AudioClip* doublebonusSE = nullptr;

    /// The panel sound is played at this volume scale; every other effect at 1.
    static constexpr float kPanelVolume = 0.5f;

    ~SEmanager() override;
    /// Registers the service if none is alive and takes the object's audio source.
    void Awake() override;

    /// Plays `effect` on the registered service; nothing when the scene has none.
    static void Play(void (SEmanager::*effect)()) {
        if (instance) (instance->*effect)();
    }

    /// Start-up, stage cleared, next stage, the box's laser event; at kPanelVolume.
    void PlayPanelSE();
    /// An item bought, a continue paid with diamonds.
    void PlayButtonSE();
    /// The box jumps.
    void PlayjumpSE();
    /// A carried piece lands on the face during play.
    void PlayboxTouchSE();
    /// A run fails, stage game over, a purchase or continue refused.
    void PlayboxDeadSE();
    /// The face leaves a base line and is emptied.
    void PlayboxClearSE();
    /// A reward diamond arrives.
    void PlayDiaSE();
    /// A screen text's laser animation event.
    void PlayLineLaserSE();
    /// A face becomes full.
    void PlayMatchBoxSE();
    /// The item panel opens during play.
    void PlayItemsOnSE();
    /// A bonus line is enabled.
    void PlayBonusLineSE();
    /// A boost advert closed, or the boost animation's sound event.
    void PlayDoubleBonusSE();

  private:
    void PlayOnce(const engine::AudioClip* clip, float volumeScale = 1.0f);
};
