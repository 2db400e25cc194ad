#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 2. A glittering card lies in the street, and a crow has its eye on it too. If the boy goes for
/// it, the crow is quicker; but the cat in the bush will see the crow off first.
class STAGE_KARASU final : public ComicStage {
public:
    explicit STAGE_KARASU(Main& main);

    void _start() override;
    bool takesTaps() const override;

private:
    enum Step { STEP_NEKO_ATTACK = 2, STEP_NEKO_END, STEP_CARD, STEP_BAD, STEP_CLEAR };
    enum Sticker { kCardSnatched = 1, kCardWon };
    enum class Attack { Rustling, Leaping, Scuffling, CrowFleeing };

    void startPlayMC() override { playAll(hiFirstMC); }
    void playStep() override;

    void onCard();
    void onNeko();
    /// Shooing the crow sends the boy the same way.
    void onKarasu() { onCard(); }
    void driftClouds();
    void catAttacks();
    void boyGoesForCard();
    void crowTakesCard();

    MovieClip& hiFirstMC = actor("_hiFirstMC", Playing);
    MovieClip& hiMoveMC = actor("_hiMoveMC", Hidden);
    MovieClip& hiBadMC = actor("_hiBadMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& karasuFirstMC = actor("_karasuFirstMC", Playing);
    MovieClip& karasuBadMoveMC = actor("_karasuBadMoveMC", Hidden);
    MovieClip& karasuBadMC = actor("_karasuBadMC", Hidden);
    MovieClip& karasuShockMC = actor("_karasuShockMC", Hidden);
    MovieClip& karasuNigeruMC = actor("_karasuNigeruMC", Hidden);
    MovieClip& nekoFirstMC = actor("_nekoFirstMC", Still);
    MovieClip& nekoDetekuruMC = actor("_nekoDetekuruMC", Hidden);
    MovieClip& nekoJitabataMC = actor("_nekoJitabataMC", Hidden);
    MovieClip& nekoSleepMC = actor("_nekoSleepMC", Hidden);
    MovieClip& cloud1MC = actor("_cloud1MC", Playing);
    MovieClip& cloud2MC = actor("_cloud2MC", Playing);
    MovieClip& cardMC = actor("_cardMC", Playing);
    MovieClip& cardKirakiraMC = actor("_cardKirakiraMC", Playing);
    MovieClip& karasuHitAreaMC = clip("_karasuHitAreaMC");
    MovieClip& nekoHitAreaMC = clip("_nekoHitAreaMC");

    Attack nekoStep = Attack::Rustling;
    /// The crow has been driven off.
    bool karasuGekitaiFlg = false;
    MovieClip* moveCloud = &cloud1MC;
};

}  // namespace pellimo
