#pragma once
// Continuing a failed run once. After a fail the offer is made (or the run ends); a continue,
// paid with kPrice diamonds or by a rewarded advert, puts the box and the lines back so that
// play resumes after a 3-second count-down with the face as it was before the failing piece.

#include "platform/engine/GameObject.h"

class GameManager;

class Continues {
  public:
    explicit Continues(GameManager& gm) : gm(gm) {}

    /// What a continue costs in diamonds; every run set-up puts it into `contidia`.
    static constexpr int kPrice = 100;

    /// Scene reference: the continue offer.
    engine::GameObject* contiPanel = nullptr;

    /// The height at which a continue puts the box back; also where the background decorations
    /// are placed.
    float contiY = 0;
    /// 1 from a continue until the failing line has been restarted.
    int contiLineReset = 0;

    /// After a fail (states 4 and 25): offers the continue, or ends a run that had one.
    void CheckConti();
    /// The offer's pay control: pays `contidia` and continues, or, when the wallet total is
    /// short, shows the red wallet mark and plays the fail sound and changes nothing else.
    void SubDia();
    /// Performs the continue: lines and box back, then a 3 s count-down. Does not change
    /// `conti`; every caller adds 1 after it.
    void SetContiYes();
    /// The decline control of the offer: ends the run at once.
    void ContiXbutton();
    /// Restarts the line of the failing piece, hides the line the box is put back on.
    void ResetDeathLines();
    /// A pooled continue line at `contiY`, when the pool has one.
    void SpawnContiLine();
    /// The box back at `contiY`, its face as before the failing piece.
    void PlaceContiBox();

  private:
    GameManager& gm;
};
