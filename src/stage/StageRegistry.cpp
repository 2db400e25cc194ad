#include "stage/StageRegistry.h"

#include "game/STAGE_BASE.h"

namespace pellimo::StageRegistry {
namespace {

struct Entry {
    std::string_view tag;
    std::shared_ptr<STAGE_BASE> (*create)(Main&);
};

template <typename Stage>
std::shared_ptr<STAGE_BASE> make(Main& main) {
    return std::make_shared<Stage>(main);
}

/// One line for each stage, in the order of the stage table: `{"TV", make<STAGE_TV>},`.
const std::vector<Entry> kStages{};

}  // namespace

std::shared_ptr<STAGE_BASE> create(Main& main, std::string_view tag) {
    for (const Entry& entry : kStages) {
        if (entry.tag == tag) return entry.create(main);
    }
    return nullptr;
}

std::vector<std::string_view> tags() {
    std::vector<std::string_view> all;
    for (const Entry& entry : kStages) all.push_back(entry.tag);
    return all;
}

}  // namespace pellimo::StageRegistry
