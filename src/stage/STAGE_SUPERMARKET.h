#pragma once

#include <array>

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 5. The boy has lost his mother in the supermarket, and from behind five shoppers look much like
/// her. The one he pokes turns round, and who she turns out to be is the ending.
class STAGE_SUPERMARKET final : public ComicStage {
public:
    explicit STAGE_SUPERMARKET(Main& main);

    void _start() override;

private:
    enum Step { STEP_START = 2, STEP_MOTHER, STEP_MUKI, STEP_GHOST, STEP_SEXY, STEP_ALIIEN };
    enum Sticker { kBeamedUp = 1, kScented, kSpooked, kLifted, kMotherFound };
    enum Tile { kLeftTile = 1, kRightTile };

    /// One of the five, and what comes of poking her.
    struct Woman {
        Step step;
        Tile tile;
        MovieClip& hitArea;
        /// The boy poking her.
        MovieClip& poke;
        /// Its own timeline is her turning round.
        MovieClip& back;
        MovieClip& turned;
        /// From this label on, `turned` shows the boy itself.
        std::string_view takesBoy;
        /// The back clips of those who make room.
        std::vector<MovieClip*> neighbours;
        EndTag ending;
        Sticker sticker;
    };

    void startPlayMC() override { playAll(hiTekutekuMC); }
    void playStep() override;

    void boyWalksIn();
    void beginSearch();
    void boyFollowsView();
    void onWoman(const Woman& woman);
    void boyPokes(const Woman& woman);

    MovieClip& hiTekutekuMC = actor("_hiTekutekuMC", Still);
    MovieClip& hiFirstMC = actor("_hiFirstMC", Hidden);
    MovieClip& hiFirstLeftMC = actor("_hiFirstLeftMC", Hidden);
    MovieClip& motherBackMC = actor("_motherBackMC", Still);
    MovieClip& mukiBackMC = actor("_mukiBackMC", Still);
    MovieClip& ghostBackMC = actor("_ghostBackMC", Still);
    MovieClip& sexyBackMC = actor("_sexyBackMC", Still);
    MovieClip& sexyBackMigiMC = actor("_sexyBackMigiMC", Hidden);
    MovieClip& alienBackMC = actor("_alienBackMC", Still);

    /// In the order of their steps.
    const std::array<Woman, 5> women_;
};

}  // namespace pellimo
