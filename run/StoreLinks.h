#pragma once
// Store links and rating: the control that opens this game's store page for rating, the links
// to the maker's other games, and the offer to rate the game after enough play (at most once a
// scene).

class GameManager;

namespace engine {
class GameObject;
}

class StoreLinks {
  public:
    explicit StoreLinks(GameManager& gm) : gm(gm) {}

    /// Scene reference: the rate offer.
    engine::GameObject* ratebutton = nullptr;

    /// The "Rate" and "Link" flags: 1 once the rate control, or a store link, was used.
    int rateDone = 0;
    int linkDone = 0;
    /// 1 when no rate offer may be made in this scene (one was made, or today's daily bonus was
    /// claimed before the scene started).
    int rateShown = 0;

    /// Bound to the rate controls: marks "Rate" and opens this game's store page.
    void Rate();
    /// Bound to link controls: 1 .. 4 the maker's other games, 5 this game; marks "Link".
    void Link(int k);
    /// Endless game over and stage clear: shows the rate offer after enough play, once a scene.
    void CheckRateOfferEndless();
    void CheckRateOfferStage();
    /// Run set-up: the "Rate" and "Link" flags from the store.
    void LoadDone();

  private:
    /// Shows the offer when `played` and the common conditions hold; hides it otherwise.
    void OfferRate(bool played);

    GameManager& gm;
};
