/*
 * Leads the player through three panels, one visible at a time. Each opening starts at the first;
 * the "fun" answer goes on to the second, and every other path ends at the third, which holds the
 * close button. Answers are saved through Pro and reported as events.
 */
#include "pop/ReviewPop.h"

#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/Tutility.h"
#include "save/Pro.h"
#include "services/MyFireBase.h"
#include "sound/SoundMaster.h"

namespace pellimo {

ReviewPop::ReviewPop(Main& main) : DialogPopUp(main, "ReviewPop", {.closeButton = "_in._step3._closeBtn"}) {
    addButton(_step1.clip("_omoshiroBtn"), [this] { onFun(); });
    addButton(_step1.clip("_maaMaaBtn"), [this] { onSoSo(); });
    addButton(_step1.clip("_tumaranaBtn"), [this] { onBoring(); });
    addButton(_step2.clip("_reviewBtn"), [this] { onReview(); });
    addButton(_step2.clip("_yameruBtn"), [this] { onNoThanks(); });
}

void ReviewPop::_open() {
    DialogPopUp::_open();
    Tutility::toEnabled(_in, true);
    main.soundMaster->playSE("SE_BUTTON");
    showPanel(_step1);
    send("open_review");
}

void ReviewPop::_close() {
    DialogPopUp::_close();
    Tutility::toEnabled(_in, false);
}

void ReviewPop::onFun() {
    showPanel(_step2);
    send("review_omosiro");
    // Saved before the second panel is answered, so neither choice there has to touch the flag.
    main.pro->setReviewFlg(ReviewStat::Never);
}

void ReviewPop::onSoSo() {
    showPanel(_step3);
    // The value stored may differ from the one passed in, which is why it is read back below.
    main.pro->setReviewFlg(ReviewStat::AskLater);
    // Only a final answer is reported.
    if (main.pro->getReviewFlg() != ReviewStat::AskLater) send("review_maamaa");
}

void ReviewPop::onBoring() {
    showPanel(_step3);
    send("review_tumaranai");
    main.pro->setReviewFlg(ReviewStat::Never);
}

void ReviewPop::onReview() {
    MyUtil::_review(main);
    showPanel(_step3);
    send("review_ok");
}

void ReviewPop::onNoThanks() {
    showPanel(_step3);
    send("review_no");
}

void ReviewPop::showPanel(const MovieClip& shown) {
    // Panels are compared by address, so `shown` has to be one of these three or all of them end
    // up hidden.
    for (auto* panel : {&_step1, &_step2, &_step3}) panel->setVisible(panel == &shown);
}

void ReviewPop::send(const std::string& event) {
    // Without the service object the event is silently dropped.
    if (main.myFireBase) main.myFireBase->send(event);
}

}  // namespace pellimo
