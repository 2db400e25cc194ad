/*
 * Keeps groups in one flat vector as a head followed by its members. endGroup needs the index that
 * beginGroup returned, and inner groups must close first.
 */
#include "platform/display/DrawList.h"

namespace pellimo {

void DrawList::add(GraphicPtr graphic, const Matrix& matrix, double alpha) {
    if (graphic && matrix.invertible()) items_.push_back({std::move(graphic), matrix, alpha});
}

std::size_t DrawList::beginGroup(const Effects& effects, const Matrix& matrix, double alpha) {
    items_.push_back({nullptr, matrix, alpha, std::make_shared<Effects>(effects)});
    return items_.size() - 1;
}

void DrawList::endGroup(std::size_t head) {
    const std::size_t members = items_.size() - head - 1;
    if (members == 0) {
        items_.pop_back();
    } else if (members == 1 && *items_[head].effects == Effects{}) {
        // One graphic can fade by itself.
        items_.back().alpha *= items_[head].alpha;
        // The head is second to last: group alpha 0.5 on member alpha 0.5 leaves one item at 0.25.
        items_.erase(items_.end() - 2);
    } else {
        items_[head].groupEnd = items_.size();
    }
}

}  // namespace pellimo
