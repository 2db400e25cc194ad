#pragma once

#include "stage/ComicStage.h"

namespace pellimo {

/// Stage 21. The boy lies in his futon, panting, to stay home from school, and mother leaves him the
/// thermometer. Shut the door, and the school bag behind it holds a heat pack; with the pack under the
/// blanket the thermometer reads a fever. Held to the boy it reads normal, held to the heater far too high,
/// and the open window gives him a real cold.
class STAGE_KEBYOU final : public ComicStage {
public:
    explicit STAGE_KEBYOU(Main& main);

    void _start() override;

private:
    enum Step {
        STEP_START = 2,
        STEP_CLEAR,
        STEP_BAD_NORMAL,
        STEP_BAD_HEATER,
        STEP_BAD_WINDOW,
    };
    enum Item { ITEM_NO_TAIONKEI = 1, ITEM_NO_KAIRO };
    enum Sticker { kNormal = 1, kTooHot, kRealCold, kDayOff };
    /// The bag behind the door: shut, open with the heat pack, open and empty.
    enum Bag { kBagShut = 1, kBagWithPack, kBagEmpty };

    void startPlayMC() override;
    void playStep() override;

    void registerTaps();
    void registerDrops();

    void intro();
    void onWindow();
    void onDoorClose();
    void onDoorOpen();
    void onKairo();
    void onCabinet(MovieClip& shut, MovieClip& open, MovieClip& shutArea, MovieClip& openArea);

    void takeOwnTemperature();
    void warmOnHeater();
    void warmWithPack();

    void normalTemperature();
    void heaterTooHot();
    void windowCold();
    void dayOff();

    /// Mother comes back, through the door that she opens if it is shut, and reads the thermometer, which
    /// the boy hands her from his futon (unless he holds it up himself): the balloon shows the reading.
    /// True when it did something in this step.
    bool motherReads(MovieClip& reading, bool handedOver);
    /// She opens the door on her way in, if it is shut. True when she did.
    bool motherOpensDoor();
    /// She is dismayed at the fever that the balloon shows, and the balloon then plays out.
    bool motherSeesFever();
    void futonOut();
    void futonIn();
    void shutWindow();

    bool afterWhiteFlg = false;

    // The boy.
    MovieClip& hiHaaHaaMC = actor("_hiHaaHaaMC", Playing);
    MovieClip& hiNiyariMC = actor("_hiNiyariMC", Hidden);
    MovieClip& hiHaaHaaBackMC = actor("_hiHaaHaaBackMC", Hidden);
    MovieClip& hiHandMC = actor("_hiHandMC", Hidden);
    MovieClip& hiKairoStandbyMC = actor("_hiKairoStandbyMC", Hidden);
    MovieClip& hiBadNormalActionMC = actor("_hiBadNormalActionMC", Hidden);
    MovieClip& hiBadHeaterActionMC = actor("_hiBadHeaterActionMC", Hidden);
    MovieClip& hiBadHeaterEndMC = actor("_hiBadHeaterEndMC", Hidden);
    MovieClip& hiBadWindowAction1MC = actor("_hiBadWindowAction1MC", Hidden);
    MovieClip& hiBadWindowAction2MC = actor("_hiBadWindowAction2MC", Hidden);
    MovieClip& hiBadWindowAction3MC = actor("_hiBadWindowAction3MC", Hidden);
    MovieClip& hiBadWindowMC = actor("_hiBadWindowMC", Hidden);
    MovieClip& hiClearMC = actor("_hiClearMC", Hidden);
    MovieClip& hiClear2MC = actor("_hiClear2MC", Hidden);

    // Mother.
    MovieClip& motherTojo1MC = actor("_motherTojo1MC", Still);
    MovieClip& motherTojo2MC = actor("_motherTojo2MC", Hidden);
    MovieClip& motherTaionkeiMC = actor("_motherTaionkeiMC", Hidden);
    MovieClip& motherTaijo1MC = actor("_motherTaijo1MC", Hidden);
    MovieClip& motherTaijo2MC = actor("_motherTaijo2MC", Hidden);
    MovieClip& motherKakuninMC = actor("_motherKakuninMC", Hidden);
    MovieClip& motherAraraMC = actor("_motherAraraMC", Hidden);
    MovieClip& motherBadHeaterMC = actor("_motherBadHeaterMC", Hidden);
    MovieClip& motherClearMC = actor("_motherClearMC", Hidden);

    // Balloons and the white-out.
    MovieClip& hukidashiMC = actor("_hukidashiMC", Hidden);
    MovieClip& schoolHukidashiHiMC = actor("_schoolHukidashiHiMC", Hidden);
    MovieClip& schoolHukidashiMotherMC = actor("_schoolHukidashiMotherMC", Hidden);
    MovieClip& whiteOutMC = actor("_whiteOutMC", Hidden);

    // The room.
    MovieClip& hutonInMC = clip("_hutonInMC");
    MovieClip& hutonOutMC = clip("_hutonOutMC");
    MovieClip& kairoLeftMC = actor("_kairoLeftMC", Hidden);
    MovieClip& windowMC = actor("_windowMC", Still);
    MovieClip& doorOpenMC = clip("_doorOpenMC");
    MovieClip& doorCloseMC = clip("_doorCloseMC");
    MovieClip& kabanMC = actor("_kabanMC", Hidden);
    MovieClip& cabinetMC = clip("_cabinetMC");
    MovieClip& gameMC = clip("_gameMC");

    MovieClip& windowHitAreaMC = clip("_windowHitAreaMC");
    MovieClip& doorShimeruHitAreaMC = clip("_doorShimeruHitAreaMC");
    MovieClip& doorAkeruHitAreaMC = hiddenClip("_doorAkeruHitAreaMC");
    MovieClip& kairoHitAreaMC = hiddenClip("_kairoHitAreaMC");
    MovieClip& kabanHitAreaMC = hiddenClip("_kabanHitAreaMC");
    MovieClip& cabiShitaHitAreaMC = clip("_cabiShitaHitAreaMC");
    MovieClip& cabiShitaOpenHitAreaMC = hiddenClip("_cabiShitaOpenHitAreaMC");
    MovieClip& cabiUeHitAreaMC = clip("_cabiUeHitAreaMC");
    MovieClip& cabiUeOpenHitAreaMC = hiddenClip("_cabiUeOpenHitAreaMC");
    MovieClip& heaterHitAreaMC = clip("_heaterHitAreaMC");
    MovieClip& hiHitAreaMC = clip("_hiHitAreaMC");
    MovieClip& hiKairoHitAreaMC = hiddenClip("_hiKairoHitAreaMC");

    MovieClip& windowOpen = windowMC.clip("_open");
    MovieClip& windowClose = windowMC.clip("_close");
    MovieClip& ueOpen = cabinetMC.clip("_ueOpen");
    MovieClip& ueClose = cabinetMC.clip("_ueClose");
    MovieClip& shitaOpen = cabinetMC.clip("_shitaOpen");
    MovieClip& shitaClose = cabinetMC.clip("_shitaClose");
    MovieClip& readings = hukidashiMC.clip("_in");
    MovieClip& heinetsu = readings.clip("_heinetsu");
    MovieClip& netsu = readings.clip("_netsu");
    MovieClip& kounetsu = readings.clip("_kounetsu");
    MovieClip& hikui = readings.clip("_hikui");
    MovieClip& batsu = schoolHukidashiMotherMC.clip("_batsu");
};

}  // namespace pellimo
