#pragma once
// Reading a PNG file back (photos checked by the robot, tests).
#include <string>

#include "engine/render/Image.h"

namespace Engine {

/// The picture of a PNG file as 8-bit RGB (channels 3) and whether the file itself had an alpha channel;
/// an empty Image when the file cannot be read.
Image ReadPngFile(const std::string& path, bool* hadAlpha = nullptr);

}  // namespace Engine
