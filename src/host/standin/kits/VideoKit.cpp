/*
 * Plays a short film on a card in place of a video advert and reports each stage to the listener.
 * A loaded unit leaves the stock when it is shown, a one-second ticker counts it down to the end
 * frame, and a tap on a close button takes the card away. Reports go through the mailbox, so the
 * listener runs after the kit's own method has returned.
 */
#include "host/standin/kits/VideoKit.h"

#include "host/common/Phone.h"
#include "platform/display/TextField.h"

namespace pellimo {
namespace {

constexpr Milliseconds kSecond = 1000;
/// They take turns.
constexpr std::array kFilms{"phone/onigiriFilm", "phone/penguinFilm", "phone/pancakeFilm"};

}  // namespace

VideoKit::VideoKit(Phone& phone, SystemSheet::Lifecycle lifecycle, Listener listener)
    : phone_(phone),
      lifecycle_(lifecycle),
      listener_(std::move(listener)),
      mailbox_(phone.platform().timers) {}

void VideoKit::report(Unit unit, Report report) {
    // The closure holds a copy, so the listener outlives a kit that it destroys while it runs.
    mailbox_.post([listener = listener_, unit, report] { listener(unit, report); });
}

void VideoKit::load(Unit unit) {
    mailbox_.post([this, unit] { inStock_[std::size_t(unit)] = true; });
    report(unit, Report::Loaded);
}

void VideoKit::show(Unit unit) {
    // The open card is tested first, so a show refused for that reason leaves the unit in stock.
    if (card_ || !std::exchange(inStock_[std::size_t(unit)], false))
        return report(unit, Report::DisplayFailed);
    playing_ = unit;
    secondsLeft_ = unit == Unit::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    openCard();
    ticker_ = phone_.platform().timers.every(kSecond, [this] { countDown(); });
    report(unit, Report::Displayed);
    if (unit == Unit::Rewarded) report(unit, Report::Started);
}

void VideoKit::openCard() {
    card_.emplace(phone_, "PhoneVideo", lifecycle_);
    card_->art().clip("film").add<MovieClip>(phone_.library(), kFilms[filmsShown_++ % kFilms.size()]);
    card_->art().clip("promise").setVisible(playing_ == Unit::Rewarded);
    card_->art().clip("end.reward").setVisible(playing_ == Unit::Rewarded);
    card_->onTap("close", [this] { close(); });
    card_->onTap("end.close", [this] { close(); });
    showTimeLeft();
}

// A rewarded film shows 5 down to 1; the fifth tick reaches 0 and earns the reward.
void VideoKit::countDown() {
    if (--secondsLeft_ > 0) return showTimeLeft();
    ticker_.reset();
    card_->art().gotoAndPlay("end");
    if (playing_ != Unit::Rewarded) return;
    report(playing_, Report::Completed);
    report(playing_, Report::Rewarded);
}

void VideoKit::showTimeLeft() {
    card_->art().textField("countdown.seconds").setText(std::to_string(secondsLeft_));
    card_->art().clip("countdown").gotoAndPlay(1);
}

void VideoKit::close() {
    // The ticker stops first, as countDown draws on the card.
    ticker_.reset();
    card_.reset();
    report(playing_, Report::Hidden);
}

}  // namespace pellimo
