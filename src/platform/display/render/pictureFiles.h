#pragma once

#include <optional>
#include <string>

#include "platform/display/render/Bitmap.h"

// PNG and JPEG files, told apart by their content. These functions print nothing and may run on any thread.
namespace romp {

/// Reads only the file's header and its last bytes. Nothing for a file that is missing, is no picture or was cut short.
std::optional<PixelSize> readPictureSize(const std::string& file);

/// Nothing for a file that is missing or damaged.
std::optional<Bitmap> readPicture(const std::string& file);

/// The same for a file's bytes, if the picture has no more than `maxPixels`.
std::optional<Bitmap> decodePicture(std::string bytes, int maxPixels);

[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::string& file);

}  // namespace romp
