#pragma once
// The SDL renderer behind both the window and the headless backend: SVG textures per size step, cached
// text, soft particles, paint canvases.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/HeldBytes.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

class SdlRenderDevice final : public RenderDevice {
public:
    /// Takes the renderer; `surface` (software target) and `window` (hidden headless window) are owned too
    /// when given. `quitVideo` pairs an SDL_InitSubSystem done for this device.
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* ownedWindow, bool quitVideo,
                    bool presents, std::string description);
    /// Instead of destroying the renderer and window, hands them to `release` (headless devices reuse them).
    void SetRelease(std::function<void(SDL_Renderer*, SDL_Window*)> release) {
        _release = std::move(release);
    }
    ~SdlRenderDevice() override;

    int Width() const override;
    int Height() const override;
    void Execute(const std::vector<DrawCommand>& commands) override;
    void Present() override;
    Image ReadPixels() override;
    Image RenderToImage(const std::vector<DrawCommand>& commands, int width, int height) override;
    Vec2 MeasureText(const std::string& utf8, const TextStyle& style, float wrapWidth) override;
    Image RasterizeSprite(const std::string& asset, int width, int height) override;
    int CreateCanvas(int width, int height) override;
    void UpdateCanvas(int canvas, const Image& rgba) override;
    void UpdateCanvasRect(int canvas, const Image& rgba, int x, int y, int w, int h) override;
    void DestroyCanvas(int canvas) override;
    std::string Describe() const override { return _description; }
    std::uint64_t DrawMark() const override { return _clock; }
    void ReleaseNotDrawnSince(std::uint64_t mark) override;
    void SetRasterBudget(std::int64_t bytes) override { _rasterBudget = bytes; }
    std::int64_t RasterBytes() const override { return _rasterBytes; }
    /// Asks the driver to carry out each frame's drawing when it is presented: the offscreen driver's
    /// present does not, and the driver then keeps every frame queued (and what it drew with) for ever.
    void SetFlushOnPresent(bool flush) { _flushOnPresent = flush; }
    void SetDrawOnlyWhenRead(bool on) override;

    SDL_Renderer* Renderer() const { return _renderer; }

private:
    struct SvgTexture {
        int width;  // pixels the SVG was rasterised at
        SDL_Texture* texture;
        std::uint64_t lastUse;
        bool failed;
        bool step;  // rasterised at a size step for a changing size, not at a size that held
        HeldBlock held;
        // Opaque everywhere but its outer kOpaqueBorder pixels (a backdrop): over the whole target it
        // hides everything drawn before it.
        bool opaque = false;
    };
    static constexpr int kOpaqueBorder = 2;
    static constexpr int kBackdropSide = 256;  // smaller pictures are never a backdrop
    struct Candidate {
        int width;
        std::uint64_t since, last;  // first and latest Execute that asked for this exact width
    };
    struct SvgSizes {
        std::vector<SvgTexture> textures;
        std::vector<Candidate> candidates;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUse = 0;
        HeldBlock held;
    };
    struct Canvas {
        SDL_Texture* texture = nullptr;
        HeldBlock held;
    };

    void Draw(const DrawCommand& c, bool cover = false);
    void Copy(SDL_Texture* t, const SDL_FRect& dst, float rotation, SDL_FPoint center, int flip);
    void Prepare(const DrawCommand& c);
    size_t FirstShown(const std::vector<DrawCommand>& commands, bool& cover);
    void DrawPending();
    SDL_Texture* SvgFor(const std::string& asset, float pixelW, float pixelH);
    SDL_Texture* Cached(SvgSizes& sizes, int width);
    SDL_Texture* Rasterise(const std::string& asset, SvgSizes& sizes, int width, bool step);
    void DestroySvg(SvgTexture& s);
    void TrimSprites();
    TTF_Font* Font(int size, bool bold);
    TextEntry* TextFor(const std::string& utf8, int size, bool bold, int wrap, HAlign align);
    SDL_Texture* SoftDot();
    void Evict();
    static SDL_Surface* LoadSvg(const std::string& asset, int width);
    /// Every pixel of the surface is fully opaque (false for a format it cannot read).
    static bool Opaque(SDL_Surface* surface);

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;
    SDL_Window* _ownedWindow;
    bool _quitVideo;
    bool _presents;
    bool _ttf = false;
    std::string _description;
    std::uint64_t _clock = 0;  // counts Executes, for least-recently-used eviction

    std::unordered_map<std::string, SvgSizes> _svgs;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    std::unordered_map<std::string, TextEntry> _texts;
    std::unordered_map<int, Canvas> _canvases;
    std::int64_t _rasterBytes = 0;             // sprite rasters held now
    std::unordered_set<SDL_Texture*> _opaque;  // sprite rasters without a see-through pixel
    std::int64_t _rasterBudget = kDefaultRasterBudget;
    bool _flushOnPresent = false;
    bool _drawOnlyWhenRead = false;
    bool _hasPending = false;  // the last Execute's commands, not drawn yet
    std::vector<DrawCommand> _pending;
    bool _pendingCover = false;  // the first pending command covers the whole target
    void (*_glFlush)() = nullptr;
    int _nextCanvas = 1;
    SDL_Texture* _dot = nullptr;
    std::vector<SDL_Vertex> _scratch;
    std::function<void(SDL_Renderer*, SDL_Window*)> _release;
};

}  // namespace Engine
