#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/renderer/CairoGraphic.h"

namespace pellimo {

/// One drawing. It keeps its text, and the drawing parsed from it once it has been painted: parsing takes
/// several times as long as painting does.
class SvgDrawing final : public CairoGraphic {
public:
    /// `elements` is what belongs inside the `<svg>`; the file and line serve for messages.
    SvgDrawing(std::string elements, std::string file, int line)
        : elements_(std::move(elements)), file_(std::move(file)), line_(line) {}

    Rect bounds() const override;
    bool covers(Point point) const override;
    void paint(cairo_t* cairo) const override;

private:
    auto parse(const Rect& viewBox) const;
    Rect measure() const;
    void paintWithin(cairo_t* cairo, const Rect& box) const;
    void render(void* handle, cairo_t* cairo, const Rect& box) const;

    std::string elements_;
    std::string file_;
    int line_;
    mutable std::once_flag measured_;
    mutable Rect bounds_;
    /// A coarse map of where there is paint, row by row; made at the first touch.
    mutable std::vector<bool> inked_;
    /// Painted by one thread at a time; another paints from a parse of its own meanwhile.
    mutable std::mutex parsedLock_;
    mutable std::shared_ptr<void> parsed_;
};

}  // namespace pellimo
