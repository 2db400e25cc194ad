#include "stage/STAGE_ZIGOKU.h"

namespace pellimo {
namespace {

/// The start button stands on the tiles in front of the shower, below the boy's feet.
constexpr double kStartButtonDrop = 60;

/// The frames of the small door in front of the lever.
constexpr int kDoorShut = 1;
constexpr int kDoorOpen = 2;

/// The lever goes down from "STOP_START" and comes to rest on "STOP_END" with the water off; it goes up from
/// "WATAR_START" and rests on "WATAR_END" with the water running.
constexpr std::string_view kLeverUp = "STOP_START";
constexpr std::string_view kLeverDown = "STOP_END";
constexpr std::string_view kLeverRaised = "WATAR_START";
constexpr std::string_view kLeverBackUp = "WATAR_END";

/// Played from here the steam rises; standing here it shows none yet. From the other it fades away.
constexpr std::string_view kSteamIn = "YUGE_IN";
constexpr std::string_view kSteamOut = "YUGE_OUT";

/// The teacher's warning: the boy starts, and is then sent back.
constexpr std::string_view kBoyStartled = "hi_bikkuri";
constexpr std::string_view kBoySentBack = "hi_back";

/// The running water, a sound that loops until it is stopped.
constexpr std::string_view kWater = "SE_MIZU";

/// The clear stays on its last picture for five steps.
constexpr int kClearHold = 5;
/// A bad ending ends on its first step on the last picture.
constexpr int kBadHold = 1;
/// What the poolside shows of the boy who went through the icy water unsent.
constexpr std::string_view kDashedThrough = "_nureru";

const Cue kCues[] = {
    {"SE_MIZU"},
    {"SE_LEVER"},
    {"SE_PIRA"},
    {"SE_WHISTLE"},
    {"SE_POSUTO"},
    {"SE_KATAKATA_FADE"},
    {"SE_KATAKATA", {"SE_KATAKATA_FADE"}},
    {"SE_SMALL_DOOR"},
    {"SE_JAGUCHI"},
    {"SE_TUN"},
    {"SE_LION_KIZUKU"},
    {"SE_GAAN"},
    {"SE_PYUI"},
};

}  // namespace

STAGE_ZIGOKU::STAGE_ZIGOKU(Main& main) : ComicStage(main, "ZIGOKU", kCues) {}

void STAGE_ZIGOKU::_start() {
    onTap(posterHitAreaMC, [this] { onPoster(); });
    onTap(tobiraAkeruHitAreaMC, [this] { onTobiraAkeru(); });
    onTap(tobiraShimeruHitAreaMC, [this] { onTobiraShimeru(); });
    onTap(leverHitAreaMC, [this] { onLever(); });
    onTap(kasaHitAreaMC, [this] { onKasa(); });
    onTap(haisuikoHitAreaMC, [this] { onHaisuiko(); });
    onTap(hiKasaHitAreaMC, [this] { onHiKasa(); });
    onDrop(ITEM_NO_BARUBU, barubuHitAreaMC, [this] { fitValve(); });
    onDrop(ITEM_NO_KASA, hiHitAreaMC, [this] { giveUmbrella(); });
    posChangeStartBtn(kStartButtonDrop);

    changeAnimStat(STEP_START);
    if (skipsIntro()) {
        hide(mobuFirstMC, hiFirstMC);
        hiFirstTaikiMC.setVisible(true);
        changeAnimStat(STEP_TAIKI);
        soundContorol(kWater);
    }
}

void STAGE_ZIGOKU::startPlayMC() {
    playAll(mobuFirstMC);
    soundContorol(kWater);
}

void STAGE_ZIGOKU::playStep() {
    switch (animStat) {
        case STEP_START: introPlays(); break;
        case STEP_TAIKI: listenTo(haisuikoToziAnimMC); break;
        case STEP_POSTER_HAGARERU: posterPeels(); break;
        case STEP_HAISUIKO_AKU: drainOpens(); break;
        case STEP_BARUBU_HAMARU: valveFits(); break;
        case STEP_LEVER: leverMoves(); break;
        case STEP_BAD_KASA: underTheUmbrella(); break;
        case STEP_BAD_NUREZU: throughTheDryShower(); break;
        case STEP_BAD_NURERU: throughTheColdWater(); break;
        case STEP_CLEAR: throughTheWarmShower(); break;
    }
    greyStartWhileBusy();
}

/// The class goes through first, and then it is the boy's turn.
void STAGE_ZIGOKU::introPlays() {
    startBtnVisible(false);
    listenTo(mobuFirstMC);
    if (mobuFirstMC.visible() && atLastFrame(mobuFirstMC)) {
        change(mobuFirstMC, hiFirstMC);
    } else if (finished(hiFirstMC)) {
        changeAnimStat(STEP_TAIKI);
        startBtnVisible(true);
        hide(hiFirstMC);
        hiFirstTaikiMC.setVisible(true);
    }
}

void STAGE_ZIGOKU::onPoster() {
    soundContorol("SE_PIRA");
    hide(posterHitAreaMC);
    changeAnimStat(STEP_POSTER_HAGARERU);
    playAll(posterMC);
}

/// The sheet has fluttered away out of the room by its last picture, and the notice it covered shows.
void STAGE_ZIGOKU::posterPeels() {
    if (!atLastFrame(posterMC)) return;
    changeAnimStat(STEP_TAIKI);
    hide(posterMC);
}

void STAGE_ZIGOKU::onTobiraAkeru() {
    soundContorol("SE_SMALL_DOOR");
    hide(tobiraAkeruHitAreaMC);
    tobiraShimeruHitAreaMC.setVisible(true);
    leverHitAreaMC.setVisible(true);
    leverTobiraMC.gotoAndStop(kDoorOpen);
}

/// The lever stays as it was left.
void STAGE_ZIGOKU::onTobiraShimeru() {
    soundContorol("SE_SMALL_DOOR");
    tobiraAkeruHitAreaMC.setVisible(true);
    hide(tobiraShimeruHitAreaMC, leverHitAreaMC);
    leverTobiraMC.gotoAndStop(kDoorShut);
}

void STAGE_ZIGOKU::onLever() {
    const std::string_view at = leverMC.currentLabel();
    if (at != kLeverBackUp && at != kLeverUp && at != kLeverDown) return;
    soundContorol("SE_LEVER");
    changeAnimStat(STEP_LEVER);
    leverMC.gotoAndPlay(at == kLeverDown ? kLeverRaised : kLeverUp);
}

void STAGE_ZIGOKU::leverMoves() {
    if (passes(leverMC, kLeverDown)) {
        changeAnimStat(STEP_TAIKI);
        soundContorol("SE_JAGUCHI");
        stopSound(kWater);
        hide(waterMC);
        if (barubuMC.onLastFrame()) steamFrom(kSteamOut);
    } else if (passes(leverMC, kLeverBackUp)) {
        changeAnimStat(STEP_TAIKI);
        soundContorol("SE_JAGUCHI");
        soundContorol(kWater);
        show(waterMC);
        if (barubuMC.onLastFrame()) steamFrom(kSteamIn);
    }
}

/// The first tap opens the drain, and the second takes the valve out of it; the lid then drops back.
void STAGE_ZIGOKU::onHaisuiko() {
    if (!haisuikoMC.onLastFrame()) {
        changeAnimStat(STEP_HAISUIKO_AKU);
        playAll(haisuikoMC);
        return;
    }
    hide(haisuikoHitAreaMC, barubuInDrainMC);
    getItem(ITEM_NO_BARUBU);
    change(haisuikoMC, haisuikoToziAnimMC);
}

void STAGE_ZIGOKU::drainOpens() {
    listenTo(haisuikoMC);
    if (atLastFrame(haisuikoMC)) changeAnimStat(STEP_TAIKI);
}

void STAGE_ZIGOKU::fitValve() {
    changeAnimStat(STEP_BARUBU_HAMARU);
    soundContorol("SE_JAGUCHI");
    show(barubuMC);
}

/// Once the valve is on, hot water joins the cold, and the steam rises as soon as the water runs.
void STAGE_ZIGOKU::valveFits() {
    if (!atLastFrame(barubuMC)) return;
    waterRuns() ? steamFrom({}) : steamWaits();
    changeAnimStat(STEP_TAIKI);
}

void STAGE_ZIGOKU::steamFrom(std::string_view label) {
    label.empty() ? show(yugeMC) : replayFrom(yugeMC, label);
}

void STAGE_ZIGOKU::steamWaits() {
    yugeMC.gotoAndStop(kSteamIn);
    yugeMC.setVisible(true);
}

void STAGE_ZIGOKU::giveUmbrella() {
    moveOn(hiFirstTaikiMC, hiKasaStandByMC);
    hide(hiHitAreaMC);
    hiKasaHitAreaMC.setVisible(true);
}

void STAGE_ZIGOKU::onHiKasa() {
    if (!holdsUmbrella()) return;
    getItem(ITEM_NO_KASA);
    putAway(hiKasaStandByMC);
    hiFirstTaikiMC.setVisible(true);
    hiHitAreaMC.setVisible(true);
    hide(hiKasaHitAreaMC);
}

/// The first of these that holds decides how he goes through.
bool STAGE_ZIGOKU::startPressed() {
    if (holdsUmbrella()) {
        beginEnding(STEP_BAD_KASA);
        endsAs(kasaBoy_.way);
        replay(hiKasaStandByMC);
    } else if (!waterRuns()) {
        beginEnding(STEP_BAD_NUREZU);
        endsAs(dryBoy_.way);
        hide(hiFirstTaikiMC);
        replay(hiNikoStandByMC);
    } else if (!valveFitted()) {
        beginEnding(STEP_BAD_NURERU);
        endsAs(kDashedThrough);
        replay(hiFirstTaikiMC);
    } else {
        beginEnding(STEP_CLEAR);
        hide(hiFirstTaikiMC);
        replay(hiNikoStandByMC);
    }
    return true;
}

void STAGE_ZIGOKU::endsAs(std::string_view way) {
    for (MovieClip* clip : {&hiBadBackMC, &hiBadBuruMC}) {
        if (DisplayObject* part = clip->find(way)) part->setVisible(true);
    }
}

void STAGE_ZIGOKU::goOutToThePool(MovieClip& walker) {
    hide(walker);
    whiteOut(whiteOutMC);
    stopSound(kWater);
}

void STAGE_ZIGOKU::underTheUmbrella() {
    sentBack(kasaBoy_);
}

void STAGE_ZIGOKU::throughTheDryShower() {
    sentBack(dryBoy_);
}

/// He comes out dry, and the teacher sends him back through the shower.
void STAGE_ZIGOKU::sentBack(const SentBack& boy) {
    listenTo(teacherChuiMC, hiBadBuruMC);
    if (finished(boy.standBy)) {
        change(boy.standBy, boy.go);
    } else if (finished(boy.go)) {
        goOutToThePool(boy.go);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        show(haikeiPoolSideMC, haikeiPartsPoolSideMC, teacherFirstMC);
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        show(boy.comesOut);
    } else if (teacherFirstMC.visible() && atLastFrame(boy.comesOut)) {
        soundContorol("SE_TUN");
        change(boy.comesOut, boy.stands);
        change(teacherFirstMC, teacherChuiMC);
    } else if (passes(teacherChuiMC, kBoyStartled)) {
        change(boy.stands, boy.startled);
    } else if (passes(teacherChuiMC, kBoySentBack)) {
        change(boy.startled, hiBadBackMC);
    } else if (finished(hiBadBackMC)) {
        change(hiBadBackMC, hiBadBuruMC);
    }
    endAfterHold(hiBadBuruMC, EndTag::BAD, boy.sticker, kBadHold);
}

void STAGE_ZIGOKU::throughTheColdWater() {
    listenTo(hiSonomamaGoMC, hiBadBuruMC);
    if (finished(hiFirstTaikiMC)) {
        change(hiFirstTaikiMC, hiSonomamaGoMC);
    } else if (finished(hiSonomamaGoMC)) {
        goOutToThePool(hiSonomamaGoMC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        show(haikeiPoolSideMC, haikeiPartsPoolSideMC, teacherFirstMC);
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        show(hiBadBuruMC);
    }
    endAfterHold(hiBadBuruMC, EndTag::BAD, kFrozen, kBadHold);
}

/// Its fanfare is on the boy's own clip.
void STAGE_ZIGOKU::throughTheWarmShower() {
    listenTo(hiClearDeruMC, teacherGoodMC);
    if (finished(hiNikoStandByMC)) {
        change(hiNikoStandByMC, hiClearGoMC);
    } else if (finished(hiClearGoMC)) {
        change(hiClearGoMC, hiClearGo2MC);
    } else if (finished(hiClearGo2MC)) {
        goOutToThePool(hiClearGo2MC);
    } else if (passes(whiteOutMC, kWhiteLabel)) {
        show(haikeiPoolSideMC, haikeiPartsPoolSideMC, teacherGoodMC);
    } else if (passes(whiteOutMC, kWhiteEndLabel)) {
        show(hiClearDeruMC);
    }
    endAfterHold(hiClearDeruMC, EndTag::CLEAR, kHotSpring, kClearHold);
}

}  // namespace pellimo
