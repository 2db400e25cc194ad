#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace pellimo {

class Main;
class ComicStage;

/// Knows the class of each stage by its tag.
namespace StageRegistry {

/// A new stage, not yet started; null for a tag that has no class.
std::shared_ptr<ComicStage> create(Main& main, std::string_view tag);
/// The tags that have a class.
std::vector<std::string_view> tags();

}  // namespace StageRegistry
}  // namespace pellimo
