#include "engine/render/sdl/SdlRenderDevice.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/SpriteAssets.h"

namespace Engine {

namespace {

// Whether every pixel of `s` but its outer `border` is fully opaque; pictures narrower or lower than
// `minSide` are not looked at. Most pictures stop at their first transparent corner.
bool OpaqueInside(SDL_Surface* s, int border, int minSide) {
    if (s->w < minSide || s->h < minSide) return false;
    const SDL_PixelFormat* f = s->format;
    if (f->Amask == 0) return true;
    if (f->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = border; opaque && y < s->h - border; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = border; x < s->w - border; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

// Two triangles (x0,y0)(x1,y0)(x1,y1) and (x0,y0)(x1,y1)(x0,y1) of one colour: an upright rectangle.
bool IsUprightQuad(const GeometryVertex* q) {
    const float x0 = q[0].position.x, y0 = q[0].position.y, x1 = q[2].position.x, y1 = q[2].position.y;
    auto at = [](const GeometryVertex& v, float x, float y) {
        return v.position.x == x && v.position.y == y;
    };
    if (!(x1 > x0 && y1 > y0) || !at(q[1], x1, y0) || !at(q[3], x0, y0) || !at(q[4], x1, y1) ||
        !at(q[5], x0, y1))
        return false;
    for (int k = 1; k < 6; ++k)
        if (q[k].color.r != q[0].color.r || q[k].color.g != q[0].color.g || q[k].color.b != q[0].color.b ||
            q[k].color.a != q[0].color.a)
            return false;
    return true;
}

constexpr const char* kFontRegular = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
constexpr const char* kFontBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
// SVGs are rasterised at the size drawn once that size has held for a few frames; until then (and for sizes
// that change every frame) at steps of 2^(k/8) pixels: at most 9 % larger than drawn, so a downscaled copy
// stays crisp, and a growing sprite rasterises again only every 9 %.
constexpr float kStepsPerOctave = 8;
constexpr int kMaxRasterSize = 4096;
constexpr size_t kSizesPerSprite = 8;
constexpr std::uint64_t kSteadyFrames = 3;
// Step rasters stand in for a size that is changing: a sprite keeps its latest few (a pulse goes back and
// forth over two or three), not every step an animated scale passes.
constexpr size_t kStepsPerSprite = 3;
constexpr size_t kMaxTexts = 400;
constexpr std::uint64_t kTextKeepFrames = 90;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* ownedWindow,
                                 bool quitVideo, bool presents, std::string description)
    : _renderer(renderer),
      _surface(surface),
      _ownedWindow(ownedWindow),
      _quitVideo(quitVideo),
      _presents(presents),
      _description(std::move(description)) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (TTF_Init() == 0)
        _ttf = true;
    else
        std::fprintf(stderr, "text: SDL_ttf could not start: %s\n", TTF_GetError());
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [name, sizes] : _svgs)
        for (auto& s : sizes.textures)
            DestroySvg(s);
    for (auto& [key, e] : _texts)
        SDL_DestroyTexture(e.texture);
    for (auto& [id, c] : _canvases)
        SDL_DestroyTexture(c.texture);
    if (_dot) SDL_DestroyTexture(_dot);
    for (auto& [key, f] : _fonts)
        TTF_CloseFont(f);
    if (_ttf) TTF_Quit();
    if (_release) {
        SDL_SetRenderTarget(_renderer, nullptr);
        _release(_renderer, _ownedWindow);
        return;
    }
    SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    if (_ownedWindow) SDL_DestroyWindow(_ownedWindow);
    if (_quitVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlRenderDevice::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderDevice::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlRenderDevice::Execute(const std::vector<DrawCommand>& commands) {
    ++_clock;
    // What an opaque picture over the whole target hides is neither drawn nor rasterised.
    bool cover = false;
    const size_t first = FirstShown(commands, cover);
    if (_drawOnlyWhenRead) {
        for (size_t i = first; i < commands.size(); ++i)
            Prepare(commands[i]);
        _pending.assign(commands.begin() + static_cast<std::ptrdiff_t>(first), commands.end());
        _pendingCover = cover;
        _hasPending = true;
    } else {
        for (size_t i = first; i < commands.size(); ++i)
            Draw(commands[i], cover && i == first);
    }
    Evict();
    TrimSprites();
}

void SdlRenderDevice::SetDrawOnlyWhenRead(bool on) {
    DrawPending();
    _drawOnlyWhenRead = on;
}

void SdlRenderDevice::Prepare(const DrawCommand& c) {
    // What Draw would fetch from the caches, with the same arguments.
    if (c.kind == DrawCommand::Kind::Sprite) {
        SvgFor(c.name, c.rect.w * c.rasterScale, c.rect.h * c.rasterScale);
    } else if (c.kind == DrawCommand::Kind::Text) {
        const int size = std::max(1, static_cast<int>(std::lround(c.style.size)));
        const int wrap = c.style.wrap ? std::max(1, static_cast<int>(c.rect.w)) : 0;
        TextFor(c.name, size, c.style.bold, wrap, c.style.hAlign);
    } else if (c.kind == DrawCommand::Kind::Dot) {
        SoftDot();
    }
}

void SdlRenderDevice::DrawPending() {
    if (!_hasPending) return;
    _hasPending = false;
    for (size_t i = 0; i < _pending.size(); ++i)
        Draw(_pending[i], _pendingCover && i == 0);
}

size_t SdlRenderDevice::FirstShown(const std::vector<DrawCommand>& commands, bool& cover) {
    cover = false;
    int w = 0, h = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(_renderer))
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (w <= 0 || h <= 0) return 0;
    for (size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        if (c.kind != DrawCommand::Kind::Sprite || c.rotation != 0 || c.color.a < 1) continue;
        // Large enough that even its border, where the edges blend, lies outside the target.
        if (c.rect.x > 0 || c.rect.y > 0 || c.rect.Right() < static_cast<float>(w) ||
            c.rect.Bottom() < static_cast<float>(h))
            continue;
        SDL_Texture* t = SvgFor(c.name, c.rect.w * c.rasterScale, c.rect.h * c.rasterScale);
        if (!t) continue;
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        if (tw <= 0 || th <= 0) continue;
        const float bx = kOpaqueBorder * c.rect.w / static_cast<float>(tw);
        const float by = kOpaqueBorder * c.rect.h / static_cast<float>(th);
        if (c.rect.x + bx > 0 || c.rect.y + by > 0 || c.rect.Right() - bx < static_cast<float>(w) ||
            c.rect.Bottom() - by < static_cast<float>(h))
            continue;
        for (const SvgTexture& s : _svgs[c.name].textures)
            if (s.texture == t && s.opaque) {
                cover = true;
                return i;
            }
    }
    return 0;
}

void SdlRenderDevice::Present() {
    // A frame no one reads is never drawn.
    _hasPending = false;
    if (!_presents) return;
    SDL_RenderPresent(_renderer);
    if (_flushOnPresent) {
        if (!_glFlush) _glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
        if (_glFlush) _glFlush();
    }
}

void SdlRenderDevice::Draw(const DrawCommand& c, bool cover) {
    switch (c.kind) {
        case DrawCommand::Kind::Clear:
            SDL_SetRenderDrawColor(_renderer, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b),
                                   Channel(c.color.a));
            SDL_RenderClear(_renderer);
            break;
        case DrawCommand::Kind::Sprite: {
            SDL_Texture* t = SvgFor(c.name, c.rect.w * c.rasterScale, c.rect.h * c.rasterScale);
            if (!t) break;
            SDL_SetTextureColorMod(t, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
            SDL_SetTextureAlphaMod(t, Channel(c.color.a));
            // Copied rather than blended (several times cheaper in software) when nothing under it shows: the
            // cover of the whole target, or a picture without a see-through pixel drawn whole and upright (a
            // turned one has see-through corners).
            const bool copy = cover || (c.color.a >= 1.0f && c.rotation == 0 && _opaque.count(t));
            SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            const SDL_FRect dst{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            const SDL_FPoint center{c.pivot.x, c.pivot.y};
            const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
            Copy(t, dst, c.rotation, center, flip);
            break;
        }
        case DrawCommand::Kind::Text: {
            const int size = std::max(1, static_cast<int>(std::lround(c.style.size)));
            const int wrap = c.style.wrap ? std::max(1, static_cast<int>(c.rect.w)) : 0;
            TextEntry* e = TextFor(c.name, size, c.style.bold, wrap, c.style.hAlign);
            if (!e || !e->texture) break;
            float x = c.rect.x, y = c.rect.y;
            if (c.style.hAlign == HAlign::Center) x += (c.rect.w - e->w) * 0.5f;
            if (c.style.hAlign == HAlign::Right) x += c.rect.w - e->w;
            if (c.style.vAlign == VAlign::Middle) y += (c.rect.h - e->h) * 0.5f;
            if (c.style.vAlign == VAlign::Bottom) y += c.rect.h - e->h;
            SDL_SetTextureColorMod(e->texture, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
            SDL_SetTextureAlphaMod(e->texture, Channel(c.color.a));
            const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(e->w),
                                static_cast<float>(e->h)};
            if (c.rotation != 0) {
                const SDL_FPoint center{c.pivot.x - (dst.x - c.rect.x), c.pivot.y - (dst.y - c.rect.y)};
                SDL_RenderCopyExF(_renderer, e->texture, nullptr, &dst, -c.rotation, &center, SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(_renderer, e->texture, nullptr, &dst);
            }
            break;
        }
        case DrawCommand::Kind::Geometry: {
            _scratch.clear();
            const std::vector<GeometryVertex>& v = c.vertices;
            for (size_t i = 0; i < v.size();) {
                // A one-colour upright rectangle (two triangles, as DrawList lays them) is filled as a
                // rectangle: the software renderer's triangles blend pixel by pixel, many times slower
                // than its rectangle fill (a panel's dimming over the whole screen).
                if (i + 6 <= v.size() && IsUprightQuad(&v[i])) {
                    const GeometryVertex& a = v[i];
                    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(_renderer, Channel(a.color.r), Channel(a.color.g),
                                           Channel(a.color.b), Channel(a.color.a));
                    const SDL_FRect r{a.position.x, a.position.y, v[i + 2].position.x - a.position.x,
                                      v[i + 2].position.y - a.position.y};
                    SDL_RenderFillRectF(_renderer, &r);
                    i += 6;
                    continue;
                }
                _scratch.push_back({{v[i].position.x, v[i].position.y},
                                    {Channel(v[i].color.r), Channel(v[i].color.g), Channel(v[i].color.b),
                                     Channel(v[i].color.a)},
                                    {0, 0}});
                ++i;
            }
            if (!_scratch.empty())
                SDL_RenderGeometry(_renderer, nullptr, _scratch.data(), static_cast<int>(_scratch.size()),
                                   nullptr, 0);
            break;
        }
        case DrawCommand::Kind::Dot: {
            SDL_Texture* t = SoftDot();
            if (!t) break;
            SDL_SetTextureColorMod(t, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
            SDL_SetTextureAlphaMod(t, Channel(c.color.a));
            const SDL_FRect dst{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            SDL_RenderCopyF(_renderer, t, nullptr, &dst);
            break;
        }
        case DrawCommand::Kind::Canvas: {
            auto it = _canvases.find(c.canvas);
            if (it == _canvases.end()) break;
            SDL_Texture* t = it->second.texture;
            SDL_SetTextureColorMod(t, Channel(c.color.r), Channel(c.color.g), Channel(c.color.b));
            SDL_SetTextureAlphaMod(t, Channel(c.color.a));
            // A picture without a see-through pixel, drawn whole and upright, is copied rather than
            // blended: on the software renderer blending a backdrop the size of the screen is a good part
            // of a frame. (A turned one has see-through corners.)
            const bool copy = c.color.a >= 1.0f && c.rotation == 0 && _opaque.count(t);
            SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            const SDL_FRect dst{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            const SDL_FPoint center{c.pivot.x, c.pivot.y};
            Copy(t, dst, c.rotation, center, SDL_FLIP_NONE);
            break;
        }
    }
}

void SdlRenderDevice::Copy(SDL_Texture* t, const SDL_FRect& dst, float rotation, SDL_FPoint center,
                           int flip) {
    // An upright, unflipped picture goes by the plain copy: the software renderer's turning copy makes,
    // clears and blends a scratch surface of the picture's drawn size every time, even at no angle.
    if (rotation == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(_renderer, t, nullptr, &dst);
        return;
    }
    // Our rotation is counter-clockwise; SDL turns clockwise on a y-down screen.
    SDL_RenderCopyExF(_renderer, t, nullptr, &dst, -rotation, &center, static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderDevice::Opaque(SDL_Surface* surface) {
    return surface && OpaqueInside(surface, 0, 1);
}

SDL_Surface* SdlRenderDevice::LoadSvg(const std::string& asset, int width) {
    const SpriteInfo& info = SpriteAssets::Get(asset);
    if (!info.ok) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(info.svg.data(), static_cast<int>(info.svg.size()));
    if (!rw) return nullptr;
    // The loader keeps the picture's proportions when only the width is given.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    if (!s) std::fprintf(stderr, "%s: could not be rasterised: %s\n", info.path.c_str(), IMG_GetError());
    return s;
}

SDL_Texture* SdlRenderDevice::SvgFor(const std::string& asset, float pixelW, float pixelH) {
    const SpriteInfo& info = SpriteAssets::Get(asset);
    if (!info.ok) return nullptr;
    // The larger of the two scales decides, so a stretched sprite is never blurred in its long direction.
    const float needW = std::clamp(std::max(pixelW, pixelH * info.size.x / info.size.y), 1.0f,
                                   static_cast<float>(kMaxRasterSize));
    const int exact = std::clamp(static_cast<int>(std::lround(needW)), 1, kMaxRasterSize);
    SvgSizes& sizes = _svgs[asset];
    if (SDL_Texture* t = Cached(sizes, exact)) return t;
    // A size held for a few frames gets a raster of its own: a copy at 1:1 is several times cheaper than a
    // scaled one in the software renderer. A size that changes every frame (a tween) uses the size steps.
    auto c = std::find_if(sizes.candidates.begin(), sizes.candidates.end(),
                          [&](const Candidate& k) { return k.width == exact; });
    if (c != sizes.candidates.end() && c->last + 1 >= _clock) {
        c->last = _clock;
        if (_clock - c->since >= kSteadyFrames) {
            sizes.candidates.erase(c);
            return Rasterise(asset, sizes, exact, false);
        }
    } else {
        if (c != sizes.candidates.end()) sizes.candidates.erase(c);
        if (sizes.candidates.size() >= kSizesPerSprite) sizes.candidates.erase(sizes.candidates.begin());
        sizes.candidates.push_back({exact, _clock, _clock});
    }
    const int step = static_cast<int>(std::ceil(std::log2(needW) * kStepsPerOctave - 1e-3f));
    const int stepW =
        std::clamp(static_cast<int>(std::ceil(std::exp2(step / kStepsPerOctave))), 1, kMaxRasterSize);
    if (SDL_Texture* t = Cached(sizes, stepW)) return t;
    return Rasterise(asset, sizes, stepW, true);
}

SDL_Texture* SdlRenderDevice::Cached(SvgSizes& sizes, int width) {
    for (SvgTexture& s : sizes.textures)
        if (s.width == width) {
            s.lastUse = _clock;
            return s.texture;
        }
    return nullptr;
}

SDL_Texture* SdlRenderDevice::Rasterise(const std::string& asset, SvgSizes& sizes, int width, bool step) {
    // A broken file is remembered as a failed entry, so it is not parsed (and reported) every frame.
    for (const SvgTexture& s : sizes.textures)
        if (s.failed) return nullptr;
    SDL_Surface* surface = LoadSvg(asset, width);
    const bool opaque = surface && OpaqueInside(surface, kOpaqueBorder, kBackdropSide);
    SDL_Texture* t = surface ? SDL_CreateTextureFromSurface(_renderer, surface) : nullptr;
    // Opaque to its very edge (not only inside its border): it may be copied wherever it is drawn upright.
    const bool wholly = t && Opaque(surface);
    if (surface) SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (wholly) _opaque.insert(t);
    // Room for the new one: the least recently drawn step (for a step) or size goes, unless this frame
    // drew it.
    const auto steps = std::count_if(sizes.textures.begin(), sizes.textures.end(),
                                     [](const SvgTexture& k) { return k.step; });
    if (sizes.textures.size() >= kSizesPerSprite || (step && steps >= static_cast<long>(kStepsPerSprite))) {
        auto oldest = sizes.textures.end();
        for (auto k = sizes.textures.begin(); k != sizes.textures.end(); ++k)
            if (k->lastUse < _clock && (!step || k->step || sizes.textures.size() >= kSizesPerSprite) &&
                (oldest == sizes.textures.end() || k->lastUse < oldest->lastUse))
                oldest = k;
        if (oldest != sizes.textures.end()) {
            DestroySvg(*oldest);
            sizes.textures.erase(oldest);
        }
    }
    HeldBlock held;
    if (t) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        held = HeldBlock(Held::SpriteRasters, std::int64_t{w} * h * 4);
        _rasterBytes += held.Bytes();
    }
    sizes.textures.push_back({width, t, _clock, !surface, step, std::move(held), opaque});
    return t;
}

void SdlRenderDevice::DestroySvg(SvgTexture& s) {
    _opaque.erase(s.texture);
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.texture = nullptr;
    _rasterBytes -= s.held.Bytes();
    s.held = {};
}

void SdlRenderDevice::TrimSprites() {
    if (_rasterBytes > _rasterBudget) {
        // Over the budget: the least recently drawn go until it fits (or only this frame's rasters are left).
        struct Entry {
            std::uint64_t lastUse;
            SvgSizes* sizes;
            int width;
        };
        std::vector<Entry> entries;
        for (auto& [name, sizes] : _svgs)
            for (const SvgTexture& s : sizes.textures)
                if (s.texture && s.lastUse < _clock) entries.push_back({s.lastUse, &sizes, s.width});
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        for (const Entry& e : entries) {
            if (_rasterBytes <= _rasterBudget) break;
            std::erase_if(e.sizes->textures, [&](SvgTexture& s) {
                if (s.width != e.width || !s.texture) return false;
                DestroySvg(s);
                return true;
            });
        }
    }
    // Sprites with nothing left are forgotten (a broken file keeps its failed entry).
    std::erase_if(_svgs, [&](const auto& kv) {
        const SvgSizes& sizes = kv.second;
        return sizes.textures.empty() && std::all_of(sizes.candidates.begin(), sizes.candidates.end(),
                                                     [&](const Candidate& c) { return c.last + 1 < _clock; });
    });
}

void SdlRenderDevice::ReleaseNotDrawnSince(std::uint64_t since) {
    for (auto& [name, sizes] : _svgs)
        std::erase_if(sizes.textures, [&](SvgTexture& s) {
            if (s.failed || s.lastUse > since) return false;
            DestroySvg(s);
            return true;
        });
    std::erase_if(_texts, [&](auto& kv) {
        if (kv.second.lastUse > since) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

TTF_Font* SdlRenderDevice::Font(int size, bool bold) {
    if (!_ttf) return nullptr;
    const auto key = std::make_pair(size, bold);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? kFontBold : kFontRegular, size);
    if (!f) std::fprintf(stderr, "text: %s: %s\n", bold ? kFontBold : kFontRegular, TTF_GetError());
    _fonts[key] = f;
    return f;
}

SdlRenderDevice::TextEntry* SdlRenderDevice::TextFor(const std::string& utf8, int size, bool bold, int wrap,
                                                     HAlign align) {
    std::string key = std::to_string(size) + (bold ? "b" : "r") + std::to_string(wrap) + "/" +
                      std::to_string(static_cast<int>(align)) + "/" + utf8;
    auto it = _texts.find(key);
    if (it != _texts.end()) {
        it->second.lastUse = _clock;
        return &it->second;
    }
    TTF_Font* font = Font(size, bold);
    if (!font) return nullptr;
    // Rendered once in white; the colour is applied as a tint when drawn.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (wrap > 0) {
        TTF_SetFontWrappedAlign(font, align == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
        s = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(wrap));
    } else {
        s = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    }
    TextEntry e;
    e.lastUse = _clock;
    if (s) {
        e.texture = SDL_CreateTextureFromSurface(_renderer, s);
        e.w = s->w;
        e.h = s->h;
        SDL_FreeSurface(s);
        if (e.texture) {
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
            e.held = HeldBlock(Held::TextRasters, std::int64_t{e.w} * e.h * 4);
        }
    }
    return &_texts.emplace(std::move(key), std::move(e)).first->second;
}

Vec2 SdlRenderDevice::MeasureText(const std::string& utf8, const TextStyle& style, float wrapWidth) {
    if (utf8.empty()) return {};
    const int size = std::max(1, static_cast<int>(std::lround(style.size)));
    TextEntry* e = TextFor(utf8, size, style.bold,
                           wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth)) : 0, style.hAlign);
    return e ? Vec2{static_cast<float>(e->w), static_cast<float>(e->h)} : Vec2{};
}

void SdlRenderDevice::Evict() {
    if (_texts.size() <= kMaxTexts) return;
    // Texts not drawn for a few seconds go first (a changing counter leaves one entry per value).
    std::erase_if(_texts, [&](auto& kv) {
        if (_clock - kv.second.lastUse < kTextKeepFrames) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

SDL_Texture* SdlRenderDevice::SoftDot() {
    if (_dot) return _dot;
    constexpr int n = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < n; ++y) {
        auto* row = reinterpret_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < n; ++x) {
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Solid in the middle, fading out over the outer half.
            const float a = std::clamp((1 - d) * 2, 0.0f, 1.0f);
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = Channel(a * a * (3 - 2 * a));
        }
    }
    SDL_UnlockSurface(s);
    _dot = SDL_CreateTextureFromSurface(_renderer, s);
    SDL_FreeSurface(s);
    if (_dot) SDL_SetTextureBlendMode(_dot, SDL_BLENDMODE_BLEND);
    return _dot;
}

Image SdlRenderDevice::ReadPixels() {
    DrawPending();
    Image img;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return img;
    img.width = w;
    img.height = h;
    img.channels = 4;
    img.pixels.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) != 0) {
        std::fprintf(stderr, "render: reading pixels failed: %s\n", SDL_GetError());
        return {};
    }
    return img;
}

Image SdlRenderDevice::RenderToImage(const std::vector<DrawCommand>& commands, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    SDL_Texture* target =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        std::fprintf(stderr, "render: no offscreen target of %dx%d: %s\n", width, height, SDL_GetError());
        return {};
    }
    const HeldBlock held(Held::Offscreen, std::int64_t{width} * height * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, target);
    Execute(commands);
    Image img = ReadPixels();
    SDL_SetRenderTarget(_renderer, previous);
    SDL_DestroyTexture(target);
    return img;
}

Image SdlRenderDevice::RasterizeSprite(const std::string& asset, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    SDL_Surface* raw = LoadSvg(asset, width);
    if (!raw) return {};
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    Image img;
    if (rgba) {
        SDL_SetSurfaceBlendMode(raw, SDL_BLENDMODE_NONE);
        SDL_FillRect(rgba, nullptr, 0);
        // Stretched onto the exact size asked (the loader may round the other side).
        SDL_BlitScaled(raw, nullptr, rgba, nullptr);
        img.width = width;
        img.height = height;
        img.channels = 4;
        img.pixels.resize(static_cast<size_t>(width) * height * 4);
        SDL_LockSurface(rgba);
        for (int y = 0; y < height; ++y)
            std::copy_n(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, width * 4,
                        img.pixels.data() + static_cast<size_t>(y) * width * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(raw);
    return img;
}

int SdlRenderDevice::CreateCanvas(int width, int height) {
    SDL_Texture* t =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!t) return 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const int id = _nextCanvas++;
    _canvases[id] = Canvas{t, HeldBlock(Held::Canvases, std::int64_t{width} * height * 4)};
    return id;
}

void SdlRenderDevice::UpdateCanvas(int canvas, const Image& rgba) {
    auto it = _canvases.find(canvas);
    if (it == _canvases.end() || rgba.channels != 4 || rgba.Empty()) return;
    SDL_UpdateTexture(it->second.texture, nullptr, rgba.pixels.data(), rgba.width * 4);
}

void SdlRenderDevice::UpdateCanvasRect(int canvas, const Image& rgba, int x, int y, int w, int h) {
    auto it = _canvases.find(canvas);
    if (it == _canvases.end() || rgba.channels != 4 || rgba.Empty()) return;
    // Clipped to the picture; an empty rectangle uploads nothing.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(rgba.width, x + w), y1 = std::min(rgba.height, y + h);
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    const std::uint8_t* first = rgba.pixels.data() + (static_cast<size_t>(y0) * rgba.width + x0) * 4;
    SDL_UpdateTexture(it->second.texture, &rect, first, rgba.width * 4);
}

void SdlRenderDevice::DestroyCanvas(int canvas) {
    auto it = _canvases.find(canvas);
    if (it == _canvases.end()) return;
    SDL_DestroyTexture(it->second.texture);
    _canvases.erase(it);
}

}  // namespace Engine
