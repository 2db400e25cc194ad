#include "stage/STAGE_KESYOU.h"

#include <array>

namespace pellimo {
namespace {

/// She lets herself be pulled at twice; the third pull is one too many.
constexpr int kPullsTillTrip = 3;
/// Steps that find the clean face on its last frame before the play ends.
constexpr int kCleanFaceHold = 4;
/// The splash from which the soap is washed off.
constexpr std::string_view kLastSplash = "SE_MIZUKAKE_4";
/// The moment of a pull at which he still holds the stretched hem.
constexpr std::string_view kYank = "yank";

const Cue kCues[] = {
    {"SE_MIZUCHORO"},
    {"SE_KAWAOTO"},
    {"SE_KOWA"},
    {"SE_KIRAN"},
    {"SE_KASA"},
    {"SE_ACHI"},
    {"SE_LION_KIZUKU"},
    {"SE_TAP"},
    {"SE_TAP_2", {"SE_TAP"}},
    {"SE_NYU"},
    {"SE_GAAN"},
    {"SE_MANUKE"},
    {"SE_JAGUCHI"},
    {"SE_SMALL_DOOR"},
    {"SE_FUTASHIME"},
    {"SE_SUIDOU"},
    {"SE_MIZUKAKE", {"SE_MIZUBASYA2"}},
    {"SE_MIZUKAKE_2", {"SE_MIZUBASYA2"}},
    {"SE_MIZUKAKE_3", {"SE_MIZUBASYA2"}},
    {"SE_MIZUKAKE_4", {"SE_MIZUBASYA2"}},
    {"SE_PYUI"},
    {"SE_KUI"},
    {"SE_KUI_2", {"SE_KUI"}},
};

}  // namespace

STAGE_KESYOU::STAGE_KESYOU(Main& main) : ComicStage(main, "KESYOU", kCues) {
    initItemArr(ITEM_NO_SEKKEN);
    tileWarpMode = true;
}

void STAGE_KESYOU::_start() {
    onTap(fukuMaHitAreaMC, [this] { onFukuMa(); });
    onTap(sekkenHitAreaMC, [this] { onSekken(); });
    onTap(ikumouHitAreaMC, [this] { onIkumou(); });
    onTap(suidouHitAreaMC, [this] { onSuidou(); });
    const auto hidari = [this] { onHidari(); };
    onTap(hidariAkeHitAreaMC, hidari);
    onTap(hidariShimeHitAreaMC, hidari);
    const auto migi = [this] { onMigi(); };
    onTap(migiAkeHitAreaMC, migi);
    onTap(migiShimeHitAreaMC, migi);
    onTap(ameHitAreaMC, [this] { onAme(); });
    onDrop(ITEM_NO_SEKKEN, araMaHitAreaMC, [this] { washWithSoap(); });
    onDrop(ITEM_NO_AME, hiHitAreaMC, [this] { offerCandy(); });

    if (!skipsIntro()) return changeAnimStat(STEP_START);
    hide(hiFirstMC, maFirstMC);
    hiYubisashiMC.gotoAndStop(hiYubisashiMC.totalFrames());
    pointAgain();
}

void STAGE_KESYOU::playStep() {
    switch (animStat) {
        case STEP_START: return introduce();
        case STEP_IYAIYA: return refuse();
        case STEP_BAD_KOKERU: return tripOverDress();
        case STEP_MOVE_NEXT: return undressForCandy();
        case STEP_BAD_IKUMOU: return growHair();
        case STEP_BAD_MIZU: return washWithWater();
        case STEP_CLEAR: return soapFace();
        case STEP_CLEAR_2: return comeUpClean();
    }
}

// The player.

void STAGE_KESYOU::onFukuMa() {
    changeAnimStat(STEP_IYAIYA);
    hide(hiYubisashiMC, maFirstTaikiMC);
    // The pull is on the clip's own timeline; what is inside it holds only the candy, and stays as it is.
    iyaiyaMC.setVisible(true);
    iyaiyaMC.gotoAndPlay(1);
    if (++iyaCount == kPullsTillTrip) endFooterDown();
}

void STAGE_KESYOU::onSekken() {
    pickUp(ITEM_NO_SEKKEN, sekkenHitAreaMC, migiTobiraMC.clip("_sekken"));
}

void STAGE_KESYOU::onIkumou() {
    soundContorol("SE_FUTASHIME");
    beginEnding(STEP_BAD_IKUMOU);
    playAll(ikumouMC);
}

void STAGE_KESYOU::onSuidou() {
    beginEnding(STEP_BAD_MIZU);
    soundContorol("SE_JAGUCHI");
    playAll(suidouMC);
}

void STAGE_KESYOU::onHidari() {
    swingDoor(hidariTobiraMC, hidariShimeHitAreaMC, hidariAkeHitAreaMC);
    // The bottle stands on the shelf, and only falls when it is tapped.
    ikumouMC.setVisible(hidariTobiraMC.visible());
    ikumouHitAreaMC.setVisible(hidariTobiraMC.visible());
}

void STAGE_KESYOU::onMigi() {
    swingDoor(migiTobiraMC, migiShimeHitAreaMC, migiAkeHitAreaMC);
    sekkenHitAreaMC.setVisible(migiTobiraMC.visible() && migiTobiraMC.clip("_sekken").visible());
}

void STAGE_KESYOU::swingDoor(MovieClip& open, MovieClip& whileOpen, MovieClip& whileShut) {
    soundContorol("SE_SMALL_DOOR");
    const bool opening = !open.visible();
    // Each opening swings the door from the start.
    opening ? show(open) : hide(open);
    whileOpen.setVisible(opening);
    whileShut.setVisible(!opening);
}

void STAGE_KESYOU::onAme() {
    getItem(ITEM_NO_AME);
    hide(ameHitAreaMC);
    for (MovieClip* holder : std::array{&iyaiyaMC, &iyaiya2MC, &hiYubisashiMC, &hiBadYubisashiMC}) {
        holder->clip("_in.ame").setVisible(false);
    }
}

void STAGE_KESYOU::offerCandy() {
    changeAnimStat(STEP_MOVE_NEXT);
    change(hiYubisashiMC, hiAmeMC);
}

void STAGE_KESYOU::washWithSoap() {
    changeAnimStat(STEP_CLEAR);
    change(maSecondMC, maKaoArauMC);
}

// The first scene.

void STAGE_KESYOU::introduce() {
    listenTo(hiYubisashiMC);
    if (finished(maFirstMC)) {
        hide(maFirstMC);
        // Her pose, held: it is never played.
        maFirstTaikiMC.setVisible(true);
        change(hiFirstMC, hiFirst2MC);
        soundContorol("SE_ACHI");
    } else if (finished(hiFirst2MC)) {
        change(hiFirst2MC, hiYubisashiMC);
    } else if (atLastFrame(hiYubisashiMC)) {
        changeAnimStat(STEP_TAIKI);
    }
}

void STAGE_KESYOU::pointAgain() {
    // He stands where his pointing ended, with his wish over his head: their cross mother, then the candy
    // that would make her wash. Hiding him stopped the wish, and a retry finds it at rest, so it turns again
    // from the mother, as the bubble of his pull last showed it.
    hiYubisashiMC.setVisible(true);
    hiYubisashiMC.clip("_wish").gotoAndPlay(1);
    maFirstTaikiMC.setVisible(true);
}

void STAGE_KESYOU::refuse() {
    listenTo(iyaiyaMC);
    if (iyaCount >= kPullsTillTrip) {
        // The third pull never gets her refusal: she yanks the dress away while he still holds the hem.
        if (!passes(iyaiyaMC, kYank)) return;
        hide(iyaiyaMC);
        changeAnimStat(STEP_BAD_KOKERU);
        soundContorol("SE_ACHI");
        return show(iyaiya2MC);
    }
    if (!atLastFrame(iyaiyaMC)) return;
    hide(iyaiyaMC);
    changeAnimStat(STEP_TAIKI);
    pointAgain();
}

void STAGE_KESYOU::tripOverDress() {
    listenTo(iyaiya2MC, maBadFukuKokeMC, motherBadMC);
    if (finished(iyaiya2MC)) {
        hide(iyaiya2MC);
        // He has given up on a tidy sister; the mother will soon be in the room herself.
        hiYubisashiMC.clip("_wish").setVisible(false);
        hiYubisashiMC.setVisible(true);
        show(maBadFukuKokeMC);
    }
    if (passes(maBadFukuKokeMC, "hi_action")) {
        soundContorol("SE_ACHI");
        change(hiYubisashiMC, hiBadYubisashiMC);
    } else if (!motherBadMC.visible() && atLastFrame(maBadFukuKokeMC)) {
        show(motherBadMC);
    } else if (atLastFrame(motherBadMC)) {
        end(EndTag::BAD, kTrippedOverDress);
    }
}

void STAGE_KESYOU::undressForCandy() {
    listenTo(hiAmeMC, maFukuNugiMC);
    if (passes(hiAmeMC, "ma_start")) {
        change(maFirstTaikiMC, maFukuNugiMC);
    } else if (passes(maFukuNugiMC, "white")) {
        whiteOut(whiteOutMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        hide(maFukuNugiMC, hiAmeMC);
        jumpRight();
        // They are in the washroom, as they were when the white came down.
        hiSecondMC.setVisible(true);
        maSecondMC.setVisible(true);
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        hide(whiteOutMC);
        changeAnimStat(STEP_TAIKI);
    }
}

// The washroom.

void STAGE_KESYOU::growHair() {
    listenTo(maBadIkumouNobiruMC);
    if (maSecondMC.visible() && atLastFrame(ikumouMC)) {
        soundContorol("SE_MIZUCHORO");
        change(maSecondMC, maBadIkumouKakaruMC);
    } else if (finished(maBadIkumouKakaruMC)) {
        stopSound("SE_MIZUCHORO");
        change(maBadIkumouKakaruMC, maBadIkumouNobiruMC);
    } else if (hiSecondMC.visible() && atLastFrame(maBadIkumouNobiruMC)) {
        soundContorol("SE_ACHI");
        change(hiSecondMC, hiBadSecondMC);
    } else if (finished(hiBadSecondMC)) {
        soundContorol("SE_KOWA");
        change(maBadIkumouNobiruMC, maBadIkumouMC);
        change(hiBadSecondMC, hiBadSecondHikuMC);
    } else if (passes(maBadIkumouMC, "end")) {
        end(EndTag::BAD, kHairGrew);
    }
}

void STAGE_KESYOU::washWithWater() {
    listenTo(suidouMC, maKaoArauMC);
    if (maSecondMC.visible() && atLastFrame(suidouMC)) {
        change(maSecondMC, maKaoArauMC);
    } else if (finished(maKaoArauMC)) {
        change(maKaoArauMC, maBadMizuMC);
    } else if (passes(maBadMizuMC, "hi_action")) {
        soundContorol("SE_ACHI");
        change(hiSecondMC, hiBadSecondMC);
    } else if (passes(maBadMizuMC, "end")) {
        end(EndTag::BAD, kMakeUpRan);
    }
}

void STAGE_KESYOU::soapFace() {
    if (maKaoArauMC.visible()) listenTo(maKaoArauMC);
    listenTo(maSekkenMC);
    if (finished(maKaoArauMC)) {
        hide(maKaoArauMC);
        maKaoArauMC.gotoAndStop(kLastSplash);
        show(maSekkenMC);
    } else if (finished(maSekkenMC)) {
        soundContorol("SE_MIZUKAKE");
        changeAnimStat(STEP_CLEAR_2);
        hide(maSekkenMC);
        // She rinses from the last splash on.
        show(maKaoArauMC);
    }
}

void STAGE_KESYOU::comeUpClean() {
    listenTo(maClearMC, maKaoArauMC);
    if (finished(maKaoArauMC)) {
        hide(maKaoArauMC, hiSecondMC);
        show(maClearMC, hiClearMC);
    } else {
        clearAfter(maClearMC, kFaceWashed, kCleanFaceHold);
    }
}

}  // namespace pellimo
