#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/ImageSheet.h"
#include "platform/display/Sprite.h"
#include "sheets/SizeInfo.h"

namespace romp {

class Json;

/// The content of a sheet's data file.
struct SheetData {
    std::string png;
    int sheetContentWidth = 0;
    int sheetContentHeight = 0;
    std::vector<SheetFrame> frames;
    /// From a frame's name to its position, counted from 1.
    std::map<std::string, int, std::less<>> frameIndex;
    std::map<std::string, std::vector<Sequence>, std::less<>> groups;
    std::string defaultGroup;
    std::vector<SizeInfo> sizeInfo;
};

/// Reads and checks the full-size table that the asset build wrote. Throws a std::runtime_error that names the fault.
SheetData parseSheetData(const Json& json);

/// The half-size table: every measure halved and rounded up.
SheetData halved(SheetData data);

}  // namespace romp
