#pragma once
// A counter text: the name of its object picks which value of the run state it shows, rebuilt
// every frame in English or Korean. An object whose name is not a counter keeps its text.

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

class score1 : public engine::Component {
  public:
    /// The name of its own object, taken before the first frame.
    std::string objName;
    /// The text of its own object, taken before the first frame.
    engine::Text* text = nullptr;
    /// The last number shown by the counters that keep one ("TextBest", "TextCount3").
    int shown = 0;

    /// Also when its object is switched on, so a panel opened during a frame never shows the
    /// value of an earlier run for a frame.
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// Bound to animation events and controls: switches its own object off.
    void Off();
    /// Switches its parent off (nothing is destroyed).
    void Destroy();
    /// Plays the line-laser sound.
    void LineLaserSE();

    /// The text for the current run state, or false when the name is no counter.
    bool Compose(std::string& out);

  private:
    int m_row = -1;  // which counter, resolved once from the name
    int m_mode = 0;  // 1..10 for the per-mode rows
};
