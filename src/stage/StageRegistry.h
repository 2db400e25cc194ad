#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace pellimo {

class Main;
class ComicStage;

/// Knows the class of each stage by its tag.
namespace StageRegistry {

/// A new stage, not yet started. Every tag of the stage table has a class; any other throws.
std::shared_ptr<ComicStage> create(Main& main, std::string_view tag);
/// The tags that have a class.
std::vector<std::string_view> tags();

}  // namespace StageRegistry
}  // namespace pellimo
