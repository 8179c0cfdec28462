/*
 * Turns UI strings into white RGBA images through SDL_ttf and remembers them, so a string that is
 * redrawn unchanged costs a map lookup. Render looks in the cache first, then takes an open face
 * from Impl, rasterises, converts the surface and stores the result stamped with the current
 * frame. NextFrame advances that frame counter and clears out stale entries, so it has to run once
 * per draw for the ageing to mean anything.
 */
#include "engine/ui/text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/log.h"

namespace gh {

namespace {
constexpr uint64_t kKeepFrames = 240;  // a string unused this long is dropped
// The font map is keyed by pixel size, so a growing label asks for a new face at each step.
constexpr size_t kMaxFonts = 24;       // sizes animate; keep the set of open faces small
}  // namespace

struct TextRasterizer::Impl {
    std::string regularPath;
    std::string boldPath;
    bool ttfStarted = false;
    bool warned = false;
    uint64_t frame = 0;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts;
    struct Entry {
        ImagePtr image;
        uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, Entry> cache;

    // Faces are closed before TTF_Quit, because SDL_ttf must still be running when a font is
    // freed.
    ~Impl() {
        CloseFonts();
        if (ttfStarted) TTF_Quit();
    }
    void CloseFonts() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        fonts.clear();
    }
    TTF_Font* Font(int px, bool bold, int outline) {
        auto key = std::make_tuple(px, bold, outline);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        // A full set is closed as a whole rather than by age. A font pointer from an earlier call
        // may therefore dangle after this one, so fetch it anew for each raster.
        if (fonts.size() >= kMaxFonts) CloseFonts();
        bool synthetic = bold && boldPath.empty();
        TTF_Font* f = TTF_OpenFont((bold && !synthetic ? boldPath : regularPath).c_str(), px);
        if (!f) {
            if (!warned) Log::Warn(std::string("UI font could not be opened: ") + TTF_GetError());
            warned = true;
            return nullptr;
        }
        // Style and outline stay set on the face, which is why both are part of the key.
        if (synthetic) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        if (outline > 0) TTF_SetFontOutline(f, outline);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        fonts[key] = f;
        return f;
    }
};

TextRasterizer::TextRasterizer(std::string fontPath) : impl_(std::make_unique<Impl>()) {
    impl_->regularPath = std::move(fontPath);
    // The bold face sits beside the regular one; without it SDL_ttf emboldens.
    const std::string& p = impl_->regularPath;
    // For example "ui.ttf" leads to "ui-Bold.ttf", which is opened once here just to see whether
    // it exists.
    if (p.size() > 4 && p.compare(p.size() - 4, 4, ".ttf") == 0) {
        std::string bold = p.substr(0, p.size() - 4) + "-Bold.ttf";
        if (SDL_RWops* rw = SDL_RWFromFile(bold.c_str(), "rb")) {
            SDL_RWclose(rw);
            impl_->boldPath = bold;
        }
    }
    impl_->ttfStarted = TTF_Init() == 0;
    if (!impl_->ttfStarted) Log::Warn(std::string("text rendering unavailable: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() = default;

ImagePtr TextRasterizer::Render(const std::string& text, int pixelSize, bool bold, int outlinePx,
                                int wrapPx, int hAlign) {
    if (text.empty() || !impl_->ttfStarted) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    outlinePx = std::clamp(outlinePx, 0, 64);
    wrapPx = std::max(wrapPx, 0);
    // Built after clamping, so out-of-range requests share an entry with their clamped value.
    // "Play" at 32 px, bold, centred, without outline or wrap ends in "32:1:0:0:1".
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize) + ':' + std::to_string(bold) + ':' +
           std::to_string(outlinePx) + ':' + std::to_string(wrapPx) + ':' + std::to_string(hAlign);
    if (auto it = impl_->cache.find(key); it != impl_->cache.end()) {
        it->second.lastUse = impl_->frame;
        return it->second.image;
    }
    TTF_Font* font = impl_->Font(pixelSize, bold, outlinePx);
    if (!font) return nullptr;
    // Set on each raster, since one face serves all alignments.
    TTF_SetFontWrappedAlign(font, hAlign == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : hAlign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                : TTF_WRAPPED_ALIGN_RIGHT);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapPx));
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    auto img = std::make_shared<ImageData>();
    img->width = rgba->w;
    img->height = rgba->h;
    img->rgba.resize(size_t(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width x 4, while ImageData is tightly
    // packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(img->rgba.data() + size_t(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    impl_->cache[key] = {img, impl_->frame};
    return img;
}

void TextRasterizer::NextFrame() {
    ++impl_->frame;
    // The sweep runs every 60 frames: an entry last used at frame 10 survives frame 240 (age 230)
    // and goes at 300 (age 290).
    if (impl_->frame % 60 != 0) return;
    std::erase_if(impl_->cache,
                  [&](const auto& kv) { return impl_->frame - kv.second.lastUse > kKeepFrames; });
}

size_t TextRasterizer::cachedCount() const {
    return impl_->cache.size();
}

}  // namespace gh
