#include "host/standin/StandInSite.h"

#include "host/standin/HousePages.h"
#include "host/standin/TransferPaths.h"

namespace pellimo {
namespace {

/// The answers that the game reads itself.
constexpr std::pair<const char*, const char*> kFixedAnswers[] = {
    {"/api_v1/get_max.php",
     "max_re_ios=house-rewarded-ios&max_in_ios=house-interstitial-ios"
     "&max_re_and=house-rewarded-android&max_in_and=house-interstitial-android"},
    // No link of ours needs to stay in its view, but while the list is empty the game keeps them all there.
    {"/api_v1/ad_ng_list.php", "/inside-the-advert/\r\n"},
    {"/install/nupo_install.php", "ok"},
    {"/firebase/get_firebase_stat.php", "1"},
    {"/tenjin/get_tenjin_stat.php", "1"},
    {"/APN/regist.php", "ok"},
};

SiteRequest translate(const std::string& target, const HttpRequest& request) {
    const std::size_t mark = target.find('?');
    SiteRequest asked{.path = target.substr(0, mark),
                      .query = mark == std::string::npos ? "" : target.substr(mark + 1),
                      .posted = request.method == HttpRequest::Method::Post};
    for (const auto& field : decodeForm(asked.query).value_or(FormFields{})) asked.fields.insert(field);
    asked.fields.insert(request.form.begin(), request.form.end());
    return asked;
}

}  // namespace

void addAllPaths(Site& site) {
    addTransferPaths(site);
    addHousePages(site);
    for (const auto& [path, answer] : kFixedAnswers)
        site.serve(path, [answer](const SiteRequest&) { return SiteReply{answer}; });
}

HttpResponse askDirectly(const Site& site, const HttpRequest& request) {
    using enum HttpResponse::Outcome;
    const std::string origin = "http://" + site.address();
    if (!request.url.starts_with(origin + "/")) return {};
    SiteReply reply = site.answer(translate(request.url.substr(origin.size()), request));
    // The site's own pages never redirect, so a redirection is a failure here even for a web view.
    return {isSuccessStatus(reply.status) ? Complete : NetworkError, reply.status, std::move(reply.body)};
}

}  // namespace pellimo
