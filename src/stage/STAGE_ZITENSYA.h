#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 10. The boy is learning to ride, and his father holds the bike. A tap makes the father let go and
/// drop behind, and another calls him back. He must be gone after the wobbling and between two looks back.
class STAGE_ZITENSYA final : public ComicStage {
public:
    explicit STAGE_ZITENSYA(Main& main);

    void _start() override;
    bool takesTaps() const override { return isIdle() || animStat == STEP_COMEBACK; }
    bool isIdle() const override { return animStat == STEP_TAIKI; }

private:
    enum Step { STEP_CLEAR = 3, STEP_BAD_KOKERU = 6, STEP_BAD_OKORU, STEP_COMEBACK };
    enum Sticker { kFell = 1, kCaughtOut, kRodeAlone };
    enum class Riding { Wobbling, Straight };

    void startPlayMC() override;
    void playStep() override;

    void onFather();
    void onComeBack();

    void boyRides();
    void fatherComesBack();
    void boyFalls();
    void boyScolds();
    void boyRidesAlone();

    void straightenUp();
    void startFall();
    void startAnger();
    void startClear();
    void brake();
    void stopScenery();
    /// Puts the father on a frame of the come-back clip, in place of the fade-out clip.
    void turnFatherRound(int frame);

    /// The boy is looking over his shoulder.
    bool chkHurimukiFather() const;
    bool seesFatherAway() const;
    /// The frame of the come-back clip that shows the father where the fade-out clip has him now.
    int mirroredFrame() const { return fatherFadeOutMC.totalFrames() - fatherFadeOutMC.currentFrame(); }

    MovieClip& haikeiAnimTikaMC = actor("_haikeiAnimTikaMC", Playing);
    MovieClip& haikeiAnimTikaKusaMC = actor("_haikeiAnimTikaKusaMC", Playing);
    MovieClip& haikeiAnimMiddleMC = actor("_haikeiAnimMiddleMC", Playing);
    MovieClip& haikeiAnimToiKumoMC = actor("_haikeiAnimToiKumoMC", Playing);
    MovieClip& haikeiAnimToiBuildMC = actor("_haikeiAnimToiBuildMC", Playing);
    MovieClip& hiHurahuraMC = actor("_hiHurahuraMC", Playing);
    MovieClip& hiBikeShitaMassuguMC = actor("_hiBikeShitaMassuguMC", Hidden);
    MovieClip& hiBikeUeHurimukiMC = actor("_hiBikeUeHurimukiMC", Hidden);
    MovieClip& hiBikeUeHurimukiRiaMC = actor("_hiBikeUeHurimukiRiaMC", Hidden);
    MovieClip& hiBikeUeClearMC = actor("_hiBikeUeClearMC", Hidden);
    MovieClip& hiBadKokeruMC = actor("_hiBadKokeruMC", Hidden);
    MovieClip& hiBadOkoruMC = actor("_hiBadOkoruMC", Hidden);
    MovieClip& hiBadOkoru2MC = actor("_hiBadOkoru2MC", Hidden);
    MovieClip& hiBikeMC = actor("_hiBikeMC", Hidden);
    MovieClip& fatherFirstMC = actor("_fatherFirstMC", Playing);
    MovieClip& fatherFadeOutMC = actor("_fatherFadeOutMC", Hidden, Input::On);
    MovieClip& fatherComebackMC = actor("_fatherComebackMC", Hidden, Input::On);
    MovieClip& fatherBadKokeruMC = actor("_fatherBadKokeruMC", Hidden);
    MovieClip& fatherBadOkoruMC = actor("_fatherBadOkoruMC", Hidden);
    MovieClip& fatherHitAreaMC = clip("_fatherHitAreaMC");

    Riding hiStep = Riding::Wobbling;
};

}  // namespace pellimo
