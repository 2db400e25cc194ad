#pragma once

#include <filesystem>

#include "playtest/RouteRunner.h"
#include "stagehand/Montage.h"

namespace pellimo {

/// Films a route while it runs, and keeps the moments that tell its story: the opening, each action and
/// what came of it, the ending and the result.
class Storyboard {
public:
    Storyboard(Player& player, RouteRunner& runner);

    /// After the route: adds the ending and, if there was one, lets the result come up.
    void finish(bool passed);
    /// With `perPage` above 0 it writes NAME-1.png, NAME-2.png and so on, with larger pictures.
    void save(const std::filesystem::path& file, std::size_t perPage) const;

private:
    struct Shot {
        BitmapDataPtr picture;
        std::string caption;
    };

    BitmapDataPtr photograph(std::optional<Point> finger = std::nullopt) const;
    void film();
    void onAction(Point finger);
    void cutReel(const std::string& caption, std::size_t most);

    Player& player_;
    std::string line_;
    /// Every frame since the last action.
    std::vector<BitmapDataPtr> reel_;
    std::vector<Shot> shots_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace pellimo
