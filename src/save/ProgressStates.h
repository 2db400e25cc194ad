#pragma once

namespace pellimo {

/// How far the player is with a stage. The numbers are stored in the save.
enum class StageStat {
    /// Locked.
    STEP_MIKAIHO = 0,
    /// Unlocked; the stage select has yet to play its unlock animation.
    STEP_KAIHO_TAIKI = 1,
    /// Unlocked, and marked as new.
    STEP_NEW = 2,
    /// Playable.
    STEP_TAIKI = 3,
    /// Cleared; the stage select has yet to stamp it.
    STEP_CLEAR_TAIKI = 4,
    STEP_CLEAR = 5,
};

inline bool isCleared(StageStat stat) {
    return stat >= StageStat::STEP_CLEAR_TAIKI;
}

/// How far the player is with a sticker. The numbers are stored in the save.
enum class StickerStat {
    Missing = 0,
    HintUnlocked = 1,
    /// Won, and not yet looked at in the album.
    New = 100,
    Seen = 101,
};

inline bool isObtained(StickerStat stat) {
    return stat == StickerStat::New || stat == StickerStat::Seen;
}

/// Whether the review prompt may come (again). The numbers are stored in the save.
enum class ReviewStat { NotAsked = 0, AskLater = 1, Never = 100 };

}  // namespace pellimo
