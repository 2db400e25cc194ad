#include "stage/STAGE_KABUTOMUSHI.h"

#include "frame/Tutility.h"

namespace pellimo {
namespace {

/// The frame of the peeking boy's clip from which he creeps into the wood.
constexpr int kCreepInFrame = 17;
/// The frame of the reaching boy's clip on which he holds up the beetle.
constexpr int kHoldUpFrame = 59;
/// The frame of the watering boy's clip on which he is left.
constexpr int kWateredFrame = 25;
/// The frame of the meal on which the two are seen sitting down: the first it shows.
constexpr int kSitDownFrame = 2;
/// Steps that find the crying boy in the garden on his last frame before the play ends.
constexpr int kCryHold = 7;
/// Steps that find the boy holding up his beetle on his last frame before the play ends.
constexpr int kClearHold = 4;

constexpr std::string_view kStartLabel = "START";
constexpr std::string_view kGrabLabel = "SE_NYU";
constexpr std::string_view kRainbowLabel = "NIJI_START";
constexpr std::string_view kTraySetLabel = "STOP";
constexpr std::string_view kSeatedLabel = "SUWARU";
constexpr std::string_view kBeeLabel = "HACHI_START";
constexpr std::string_view kDoorShutLabel = "OPEN_START";

const Cue kCues[] = {
    {"SE_NIGERU"},
    {"SE_MIZUYARI"},
    {"SE_MIZUYARI_2", {"SE_MIZUYARI"}},
    {"SE_FUSUMA_CLOSE"},
    {"SE_FUSUMA_OPEN"},
    {"SE_SUWARU"},
    {"SE_NEEDLE_ATTACK"},
    {"SE_BUNBUN"},
    {"SE_PA"},
    {"SE_PA_2", {"SE_PA"}},
    {"SE_PA_3", {"SE_PA"}},
    {"SE_PA_4", {"SE_PA"}},
    {"SE_PA_5", {"SE_PA"}},
    {"SE_FALL_SUIKA"},
    {"SE_SUIKAMOCHI"},
    {"SE_BUNBUN_TANTAI"},
    {"SE_BUNBUN_SHORT"},
    {"SE_GAAN"},
    {"SE_SYAKIN"},
    {"SE_ACHI"},
    {"SE_NYU"},
    {"SE_KATAKATA_FADE"},
    {"SE_PYUI"},
};

}  // namespace

STAGE_KABUTOMUSHI::STAGE_KABUTOMUSHI(Main& main) : ComicStage(main, "KABUTOMUSHI", kCues) {
    tileWarpMode = true;
}

void STAGE_KABUTOMUSHI::_start() {
    // The scenery takes no taps, and hides none from the hit areas over it.
    for (MovieClip* thing : {&uekomiMC, &JouroGetMC, &hachimitsuGetMC}) Tutility::toEnabled(*thing, false);
    kabutoFirstMC.gotoAndStop(kStartLabel);

    onTap(kabutoHitAreaMC, [this] { onKabuto(); });
    onTap(jouroHitAreaMC, [this] { onJouro(); });
    onTap(hachimitsuHitAreaMC, [this] { onHachimitsu(); });
    onTap(suikaHitAreaMC, [this] { onSuika(); });
    onTap(fusumaHidariMC, [this] { onFusuma(fusumaHidariMC); });
    onTap(fusumaMigiMC, [this] { onFusuma(fusumaMigiMC); });
    onTap(hachiNoSuHitAreaMC, [this] { onHachiNoSu(); });
    // Where the field and the flower bed overlap, the field has the water.
    onDrop(ITEM_NO_JOURO, suikaBatakeMC, [this] { waterField(); });
    onDrop(ITEM_NO_JOURO, uekomiMC, [this] { waterFlowers(); });
    onDrop(ITEM_NO_HACHIMITSU, kabutoHitAreaMC, [this] { baitWithHoney(); });
    onDrop(ITEM_NO_SUIKA, kabutoHitAreaMC, [this] { baitWithSlice(); });

    moveBtnVisible(false);
    if (!skipsIntro()) return changeAnimStat(STEP_START);
    moveBtnVisible(true);
    // The boy crouches where the intro leaves him. Put straight on his last frame, he has not passed the
    // frame that shows him.
    hiNozokiSmileMC.gotoAndStop(hiNozokiSmileMC.totalFrames());
    reveal(hiNozokiSmileMC);
}

void STAGE_KABUTOMUSHI::playStep() {
    // A door slides shut by itself, whatever else goes on.
    listenTo(fusumaHidariMC, fusumaMigiMC);
    switch (animStat) {
        case STEP_START: return introduce();
        case STEP_BUNBUN: return settleBees();
        case STEP_OTETSUDAI: return helpGrandpa();
        case STEP_SUIKA_GET: return finishMeal();
        case STEP_BAD_KABUTO: return beetleFlees();
        case STEP_BAD_HACHI_SASHI: return beeStings();
        case STEP_BAD_HACHI_KURU: return beesCome();
        case STEP_CLEAR: return catchBeetle();
    }
}

// The player.

void STAGE_KABUTOMUSHI::onKabuto() {
    if (tileNowNo != kWood) return;
    beginEnding(STEP_BAD_KABUTO);
    hiNozokiSmileMC.visible() ? crouchAnew(hiNozokiSmileMC, hiNozokiHandMC) : peekAgain();
}

void STAGE_KABUTOMUSHI::onJouro() {
    if (tileNowNo == kGarden) pickUp(ITEM_NO_JOURO, JouroGetMC, jouroHitAreaMC);
}

void STAGE_KABUTOMUSHI::onHachimitsu() {
    // The jar stands behind the two at their meal.
    if (tileNowNo == kGarden && !suikaTaberuMC.visible()) {
        pickUp(ITEM_NO_HACHIMITSU, hachimitsuGetMC, hachimitsuHitAreaMC);
    }
}

void STAGE_KABUTOMUSHI::onSuika() {
    if (tileNowNo != kGarden) return;
    changeAnimStat(STEP_SUIKA_GET);
    pickUp(ITEM_NO_SUIKA, suikaHitAreaMC);
}

void STAGE_KABUTOMUSHI::onFusuma(MovieClip& door) {
    if (tileNowNo != kGarden || door.currentLabel() != kDoorShutLabel) return;
    soundContorol("SE_FUSUMA_OPEN");
    playAll(door);
}

void STAGE_KABUTOMUSHI::onHachiNoSu() {
    if (tileNowNo != kGarden) return;
    changeAnimStat(STEP_BUNBUN);
    putAway(hachiFirstMC);
    show(hachiHayaiMC);
    soundContorol("SE_BUNBUN_SHORT");
}

void STAGE_KABUTOMUSHI::waterField() {
    changeAnimStat(STEP_OTETSUDAI);
    moveBtnVisible(false);
    soundContorol("SE_MIZUYARI");
    change(hiFirstMC, hiMizuyariSuikaMC);
    playAll(suikaBatakeMC);
}

void STAGE_KABUTOMUSHI::waterFlowers() {
    beginEnding(STEP_BAD_HACHI_KURU);
    change(hiFirstMC, hiMizuyariHanaMC);
    soundContorol("SE_MIZUYARI");
}

void STAGE_KABUTOMUSHI::baitWithHoney() {
    beginEnding(STEP_BAD_HACHI_SASHI);
    // The jar lands where it was put, at once; a boy who is away creeps back in to watch.
    playAll(esaHachimitsuMC);
    if (!hiNozokiSmileMC.visible()) peekAgain();
}

void STAGE_KABUTOMUSHI::baitWithSlice() {
    beginEnding(STEP_CLEAR);
    playAll(esaSuikaMC);
}

void STAGE_KABUTOMUSHI::peekAgain() {
    hiNozokiSmileMC.gotoAndPlay(kCreepInFrame);
    show(hiNozokiSmileMC);
}

void STAGE_KABUTOMUSHI::crouchAnew(MovieClip& from, MovieClip& to) {
    // There is one boy in the wood: each of his clips takes over from the one before.
    change(from, to);
}

// The intro and the idle garden.

void STAGE_KABUTOMUSHI::introduce() {
    if (!atLastFrame(hiNozokiSmileMC)) return;
    changeAnimStat(STEP_TAIKI);
    moveBtnVisible(true);
}

void STAGE_KABUTOMUSHI::settleBees() {
    if (!atLastFrame(hachiHayaiMC)) return;
    changeAnimStat(STEP_TAIKI);
    putAway(hachiHayaiMC);
    show(hachiFirstMC);
    stopSound("SE_BUNBUN");
}

// Helping grandpa: the rainbow, the harvest and the meal.

void STAGE_KABUTOMUSHI::helpGrandpa() {
    listenTo(suikaTaberuMC, suikaBatakeMC, gchanSuikaMC);
    if (!nijiMC.visible() && passes(hiMizuyariSuikaMC, kRainbowLabel)) {
        playAll(nijiMC);
    } else if (gchanFirstMC.visible() && atLastFrame(nijiMC)) {
        hide(gchanFirstMC, hiMizuyariSuikaMC);
        hiMizuyariSuikaMC.gotoAndStop(kWateredFrame);
        reveal(hiMizuyariSuika2MC);
        show(gchanGuuMC);
        soundContorol("SE_SYAKIN");
    } else if (finished(gchanGuuMC)) {
        change(gchanGuuMC, gchanSuikaMC);
        hide(suikaBatakeMC);
        reveal(suikaToreBatakeMC);
    } else if (finished(gchanSuikaMC)) {
        change(gchanSuikaMC, gchanSuika2MC);
    } else if (finished(gchanSuika2MC)) {
        change(gchanSuika2MC, gchanObonMC);
    } else if (passes(gchanObonMC, kTraySetLabel)) {
        gchanObonMC.clip("_in").gotoAndStop(1);
        change(hiMizuyariSuika2MC, hiMizuyariSuika3MC);
    } else if (finished(gchanObonMC)) {
        hide(hiMizuyariSuika3MC, gchanObonMC);
        // He has put the can back where it stood.
        reveal(JouroGetMC);
        // From the first frame on which the meal shows itself, so that the two never blink out of sight.
        suikaTaberuMC.gotoAndPlay(kSitDownFrame);
        playAll(suikaTaberuMC);
    } else if (passes(suikaTaberuMC, kSeatedLabel)) {
        changeAnimStat(STEP_TAIKI);
        moveBtnVisible(true);
        hide(nijiMC, hiNozokiSmileMC);
        reveal(suikaHitAreaMC);
    }
}

void STAGE_KABUTOMUSHI::finishMeal() {
    listenTo(suikaTaberuMC);
    if (passes(suikaTaberuMC, kSeatedLabel)) {
        playAll(suikaTaberuMC);
        moveBtnVisible(false);
    } else if (atLastFrame(suikaTaberuMC)) {
        hide(suikaTaberuMC);
        reveal(hiFirstMC, saraMC);
        // Grandpa has had his melons watered.
        gchanFirstMC.clip("_wish").setVisible(false);
        show(gchanFirstMC);
        changeAnimStat(STEP_TAIKI);
        reveal(hiNozokiSmileMC);
        moveBtnVisible(true);
    }
}

// The endings.

void STAGE_KABUTOMUSHI::beetleFlees() {
    if (hiNozokiSmileMC.visible() && atLastFrame(hiNozokiSmileMC)) {
        crouchAnew(hiNozokiSmileMC, hiNozokiHandMC);
    } else if (kabutoFirstMC.visible() && passes(hiNozokiHandMC, kGrabLabel)) {
        change(kabutoFirstMC, kabutoBadMC);
        soundContorol("SE_NIGERU");
    } else if (finished(kabutoBadMC)) {
        hide(kabutoBadMC, hiNozokiSmileMC);
        crouchAnew(hiNozokiHandMC, hiNozokiCryMC);
        soundContorol("SE_GAAN");
    } else if (finished(hiNozokiCryMC)) {
        end(EndTag::BAD4, kBeetleFled);
    }
}

void STAGE_KABUTOMUSHI::beeStings() {
    listenTo(hachiBadSasuMC, esaHachimitsuMC);
    // The beetle goes for the honey once it has landed and the boy is crouching in the grass to see it.
    if (passes(kabutoFirstMC, kStartLabel) && atLastFrame(esaHachimitsuMC) && atLastFrame(hiNozokiSmileMC)) {
        playAll(kabutoFirstMC);
    } else if (hiNozokiSmileMC.visible() && atLastFrame(kabutoFirstMC)) {
        crouchAnew(hiNozokiSmileMC, hiNozokiHandTikuMC);
    } else if (passes(hiNozokiHandTikuMC, kBeeLabel)) {
        show(hachiBadSasuMC);
        soundContorol("SE_BUNBUN_TANTAI");
    } else if (hachiBadSasuMC.visible() && atLastFrame(hiNozokiHandTikuMC)) {
        hide(hachiBadSasuMC, hiNozokiSmileMC);
        crouchAnew(hiNozokiHandTikuMC, hiNozokiCryMC);
        soundContorol("SE_GAAN");
    } else if (finished(hiNozokiCryMC)) {
        end(EndTag::BAD4, kStungForHoney);
    }
}

void STAGE_KABUTOMUSHI::beesCome() {
    listenTo(hanasakuMC);
    if (!hanasakuMC.visible() && atLastFrame(hiMizuyariHanaMC)) {
        show(hanasakuMC);
    } else if (hachiFirstMC.visible() && atLastFrame(hanasakuMC)) {
        change(hachiFirstMC, hachiBadKuruMC);
        soundContorol("SE_BUNBUN");
    } else if (hiMizuyariHanaMC.visible() && atLastFrame(hachiBadKuruMC)) {
        hide(hiMizuyariHanaMC, gchanFirstMC);
        reveal(gchanBadMC);
        show(hiBadMizuyariMC);
        soundContorol("SE_ACHI");
    } else if (finished(hiBadMizuyariMC)) {
        soundContorol("SE_KATAKATA_FADE");
        change(hiBadMizuyariMC, hiCryMC);
    }
    endAfterHold(hiCryMC, EndTag::BAD4, kStungAtFlowers, kCryHold);
}

void STAGE_KABUTOMUSHI::catchBeetle() {
    moveBtnVisible(false);
    listenTo(hiNozokiHandMC, esaSuikaMC);
    if (passes(whiteOutMC, kWhiteEndLabel)) hide(whiteOutMC);
    if (passes(kabutoFirstMC, kStartLabel) && atLastFrame(esaSuikaMC)) {
        playAll(kabutoFirstMC);
    } else if (hiNozokiSmileMC.visible() && atLastFrame(kabutoFirstMC)) {
        crouchAnew(hiNozokiSmileMC, hiNozokiHandMC);
    } else if (kabutoFirstMC.visible() && passes(hiNozokiHandMC, kGrabLabel)) {
        // Caught: the beetle is in his fingers.
        hide(kabutoFirstMC);
        hiNozokiHandMC.clip("_kabuto").setVisible(true);
    } else if (finished(hiNozokiHandMC)) {
        hiNozokiHandMC.gotoAndStop(kHoldUpFrame);
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        // Back in the garden, behind the white, he takes his cage off his shoulder.
        jumpRight();
        playAll(hiFirstMC);
    } else if (!hiClearMC.visible() && atLastFrame(hiFirstMC)) {
        soundContorol(kClearCue);
        change(hiFirstMC, hiClearMC);
        hide(gchanFirstMC);
        gchanGuuMC.gotoAndStop(1);
        reveal(gchanGuuMC);
    }
    endAfterHold(hiClearMC, EndTag::CLEAR, kBeetleCaught, kClearHold);
}

}  // namespace pellimo
