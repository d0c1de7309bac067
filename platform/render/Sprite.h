#pragma once
// A sprite is a value: which procedural shape to draw, small or large. The renderer turns each
// distinct value into one cached texture, so scenes and game code pass sprites around freely.

namespace engine {

enum class SpriteShape {
    None,       // draws nothing
    Square,     // filled square (face cells, panels)
    Frame,      // square outline (face frame)
    Bar,        // long rounded bar (timer bars, lines)
    Gem,        // the diamond of the wallet and rewards
    RoundRect,  // button and panel backgrounds
    Circle,     // dots, particles
    Lock,       // locked mode or stage
    Hand,       // guide hand
    // The ten mode shapes, in mode order 1..10.
    Box,
    Ring,
    Triangle,
    Diamond,
    Heart,
    Clover,
    Spade,
    Star,
    Crescent,
    Snow,
    RoundFrame,  // rounded outline (secondary buttons)
};

/// Number of shapes, for tables indexed by shape.
inline constexpr int kSpriteShapeCount = static_cast<int>(SpriteShape::RoundFrame) + 1;

enum class SpriteSize { Small, Large };

struct Sprite {
    SpriteShape shape = SpriteShape::None;
    SpriteSize size = SpriteSize::Small;

    constexpr bool operator==(const Sprite&) const = default;
    constexpr explicit operator bool() const { return shape != SpriteShape::None; }

    /// The shape of game mode 1..10 (Box, Circle, Triangle, Diamond, Heart, Clover, Spade, Star,
    /// Crescent, Snow); None outside that range.
    static constexpr Sprite Mode(int mode, SpriteSize size) {
        if (mode < 1 || mode > 10) return {};
        return {static_cast<SpriteShape>(static_cast<int>(SpriteShape::Box) + mode - 1), size};
    }
};

}  // namespace engine
