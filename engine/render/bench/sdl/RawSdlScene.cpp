/*
 * Draws the benchmark's sprites, texts and particles with plain SDL calls. Create chooses between
 * a software renderer on a memory surface and an OpenGL renderer on a hidden window, and hands
 * what it made to Raw, which destroys it at the end. Raw's constructor does the loading and
 * rasterising, so that Frame only moves things and copies ready textures. Positions are in world
 * units with y up; Frame turns them into pixels around the screen's centre.
 */
#include "engine/render/bench/sdl/RawSdlScene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/render/bench/BenchScene.h"

namespace Engine::Bench {

namespace {

class Raw final : public RawSdlScene {
public:
    Raw(SDL_Window* w, SDL_Renderer* r, SDL_Surface* s) : _window(w), _renderer(r), _surface(s) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        TTF_Init();
        _font = TTF_OpenFont("/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                             static_cast<int>(kTextSize * kPixelsPerUnit));
        _sprites = Sprites();
        // Sprites that share an asset share one texture, so Frame must set the tint again before
        // each copy.
        for (const auto& sp : _sprites)
            if (!_textures.count(sp.asset)) _textures[sp.asset] = LoadSvg(sp.asset);
        for (const auto& t : Texts()) {
            // Rendered in white, because a colour mod multiplies: white times (255, 255, 153)
            // gives exactly that colour.
            SDL_Surface* surf = TTF_RenderUTF8_Blended(_font, t.text.c_str(), SDL_Color{255, 255, 255, 255});
            _texts.push_back({SDL_CreateTextureFromSurface(r, surf), surf->w, surf->h, t});
            SDL_FreeSurface(surf);
        }
        _dot = Dot();
        // The integer division picks the system: the first kParticlesEach particles start at
        // system 0, the next at system 1. Each velocity is a unit direction times 0.5, so all
        // particles move equally fast.
        for (int i = 0; i < kSystems * kParticlesEach; ++i) {
            const float a = static_cast<float>(i) * 2.399f;
            _particles.push_back(
                {SystemPosition(i / kParticlesEach), {std::cos(a) * 0.5f, std::sin(a) * 0.5f}});
        }
    }
    // The order matters: textures go before the renderer they belong to, the font before TTF_Quit,
    // and the surface only after the software renderer that draws into it.
    ~Raw() override {
        for (auto& [k, t] : _textures)
            SDL_DestroyTexture(t);
        for (auto& t : _texts)
            SDL_DestroyTexture(t.texture);
        SDL_DestroyTexture(_dot);
        TTF_CloseFont(_font);
        TTF_Quit();
        SDL_DestroyRenderer(_renderer);
        if (_window) SDL_DestroyWindow(_window);
        if (_surface) SDL_FreeSurface(_surface);
    }

    void Frame() override {
        ++_frame;
        SDL_SetRenderDrawColor(_renderer, 31, 111, 181, 255);
        SDL_RenderClear(_renderer);
        const float size = kSpriteScale * kPixelsPerUnit;
        for (size_t i = 0; i < _sprites.size(); ++i) {
            const auto& sp = _sprites[i];
            SDL_Texture* t = _textures[sp.asset];
            // Moves each sprite sideways by up to 0.1 units. The index shifts the phase, so
            // neighbours are out of step; one swing takes 2π / 0.05, about 126 frames.
            const float wobble = std::sin(static_cast<float>(_frame + i) * 0.05f) * 0.1f;
            // The rectangle starts at its top left corner, hence the half size taken off both
            // ways; y is subtracted because the screen's y runs down. A sprite at (0, 0) without
            // wobble is centred on the screen.
            const SDL_FRect dst{kWidth / 2.0f + (sp.position.x + wobble) * kPixelsPerUnit - size / 2,
                                kHeight / 2.0f - sp.position.y * kPixelsPerUnit - size / 2, size, size};
            SDL_SetTextureColorMod(t, static_cast<Uint8>(sp.tint.r * 255),
                                   static_cast<Uint8>(sp.tint.g * 255), static_cast<Uint8>(sp.tint.b * 255));
            SDL_SetTextureAlphaMod(t, 255);
            const SDL_FPoint c{size / 2, size / 2};
            SDL_RenderCopyExF(_renderer, t, nullptr, &dst, 0, &c,
                              sp.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        for (auto& t : _texts) {
            SDL_SetTextureColorMod(t.texture, 255, 255, 153);
            SDL_SetTextureAlphaMod(t.texture, 255);
            // Whole pixels keep the text at 1:1: a texture 51 pixels wide would otherwise start
            // 25.5 pixels left of its centre and be smeared by the linear filter.
            const SDL_FRect dst{std::round(kWidth / 2.0f + t.spec.position.x * kPixelsPerUnit - t.w / 2.0f),
                                std::round(kHeight / 2.0f - t.spec.position.y * kPixelsPerUnit - t.h / 2.0f),
                                static_cast<float>(t.w), static_cast<float>(t.h)};
            SDL_RenderCopyF(_renderer, t.texture, nullptr, &dst);
        }
        const float dot = 0.2f * kPixelsPerUnit;
        for (auto& p : _particles) {
            // A fixed step per call, whatever time has passed: 0.5 / 30 is about 0.017 units a
            // frame, so runs of equal length draw the same picture.
            p.position = p.position + p.velocity * (1.0f / 30);
            SDL_SetTextureColorMod(_dot, 200, 240, 255);
            SDL_SetTextureAlphaMod(_dot, 255);
            const SDL_FRect dst{kWidth / 2.0f + p.position.x * kPixelsPerUnit - dot / 2,
                                kHeight / 2.0f - p.position.y * kPixelsPerUnit - dot / 2, dot, dot};
            SDL_RenderCopyF(_renderer, _dot, nullptr, &dst);
        }
        if (_window) SDL_RenderPresent(_renderer);
    }

private:
    SDL_Texture* LoadSvg(const std::string& asset) {
        std::ifstream in(AssetPaths::AssetsDir() / "sprites" / (asset + ".svg"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        // The stream reads straight from the string's memory, so `svg` must outlive it.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        // Rasterised at the drawn size, as the engine does.
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, static_cast<int>(kSpriteScale * kPixelsPerUnit), 0);
        SDL_RWclose(rw);
        SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
        return t;
    }
    // A white square with alpha 200, shrunk to 0.2 units when drawn; Frame's alpha mod of 255
    // leaves that alpha as it is.
    SDL_Texture* Dot() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 200));
        SDL_Texture* t = SDL_CreateTextureFromSurface(_renderer, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
        return t;
    }

    // `w` and `h` are the rendered size in pixels. The texture is a bare pointer, freed by Raw's
    // destructor and not by this struct.
    struct Text {
        SDL_Texture* texture;
        int w, h;
        TextSpec spec;
    };
    struct Particle {
        Vec2 position, velocity;
    };
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Surface* _surface;
    TTF_Font* _font = nullptr;
    std::vector<SpriteSpec> _sprites;
    std::map<std::string, SDL_Texture*> _textures;
    std::vector<Text> _texts;
    std::vector<Particle> _particles;
    SDL_Texture* _dot = nullptr;
    long _frame = 0;
};

}  // namespace

std::unique_ptr<RawSdlScene> RawSdlScene::Create(bool software) {
    // SDL reads this hint when a texture is created, so it must be set before Raw's constructor
    // runs.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (software) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        return std::make_unique<Raw>(nullptr, SDL_CreateSoftwareRenderer(s), s);
    }
    // The engine's headless device has already started video on the offscreen driver.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* w = SDL_CreateWindow("raw", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* r =
        w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    // Also reached when the window could not be made, since `r` is then null; the caller gets
    // nullptr.
    if (!r) {
        std::fprintf(stderr, "raw: no renderer: %s\n", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<Raw>(w, r, nullptr);
}

}  // namespace Engine::Bench
