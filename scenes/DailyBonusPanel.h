#pragma once
// The daily bonus panel `bonusPanel`: six day cards, the claim, the doubled claim by advert and
// the close control. Built switched off; the start-up shows it when today's bonus is due.

class GameManager;

namespace engine {
class GameObject;
}  // namespace engine

/// Builds `bonusPanel` with its DailyBonus and sets gm.prompts.bonusPanel. Its claim and close
/// controls show gm.prompts.startPanel again, so build it after the home screen. `ButtonDayAds` is
/// left for the advert glue to bind.
engine::GameObject& DailyBonusPanel(engine::GameObject& canvas, GameManager& gm);
