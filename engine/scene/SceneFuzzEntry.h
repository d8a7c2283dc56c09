#pragma once
// The loader's entry for fuzzers: any bytes, as if they were a scene file.
#include <cstddef>
#include <cstdint>

namespace Engine {

class ComponentRegistry;

/// Loads the bytes as a scene into a fresh world, activates it, runs one frame and instantiates every
/// template it holds. Never fails on bad input; returns 0 (libFuzzer's convention). Component types come
/// from `registry`, or the current registry when null.
int LoadSceneFromBytes(const std::uint8_t* data, std::size_t size,
                       const ComponentRegistry* registry = nullptr);

}  // namespace Engine
