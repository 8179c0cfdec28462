#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/image_data.h"

namespace gh {

/// Rasterises UI strings with the UI font, white on transparent (the draw command tints
/// them). Results are cached per string and size and dropped when unused for a while.
class TextRasterizer {
public:
    explicit TextRasterizer(std::string fontPath);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    /// `hAlign`: 0 left, 1 centre, 2 right, for the lines of wrapped text. `wrapPx` 0 breaks
    /// only at newlines. Null when the font cannot be opened or the string is empty.
    ImagePtr Render(const std::string& text, int pixelSize, bool bold, int outlinePx, int wrapPx,
                    int hAlign);
    /// Marks the start of a draw; entries unused for many draws are dropped.
    void NextFrame();
    size_t cachedCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gh
