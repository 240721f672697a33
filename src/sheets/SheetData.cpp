/*
 * Builds a `SheetData` from a sheet's parsed JSON and checks it on the way, so that later code can
 * use frame positions and groups without checking again. The small readers each take one record
 * and throw through `require()` at the first fault; `SheetShelf.cpp` catches that and makes it a
 * log line. The order matters: the sheet's size must be known before its frames are read, and the
 * frames counted before the sequences.
 */
#include "sheets/SheetData.h"

#include <stdexcept>

#include "platform/files/Json.h"

namespace romp {
namespace {

void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

std::string textOf(const Json& record, const std::string& key) {
    const auto text = record[key].string();
    require(text.has_value(), '"' + key + "\" is missing or no text");
    return *text;
}

int countOf(const Json& record, const std::string& key) {
    // Zero passes; a missing, negative or non-integer value does not.
    const auto count = record[key].integer();
    require(count && *count >= 0, '"' + key + "\" is missing or no count");
    return *count;
}

SheetFrame readFrame(const Json& record, const SheetData& sheet) {
    SheetFrame frame{textOf(record, "name"), countOf(record, "x"), countOf(record, "y"), countOf(record, "width"),
                     countOf(record, "height")};
    // Subtracting avoids the overflow that `x + width` could bring with huge values. In a picture
    // 1024 wide, a frame at 1000 may be 24 wide but not 25, and one at 1100 fails with any width.
    require(frame.width <= sheet.sheetContentWidth - frame.x && frame.height <= sheet.sheetContentHeight - frame.y,
            "the frame " + frame.name + " lies outside the picture");
    // The four source measures come together: once `sourceWidth` is there, the other three must be
    // too. Without it the frame keeps its defaults.
    if (!record["sourceWidth"].isNull()) {
        frame.sourceX = countOf(record, "sourceX");
        frame.sourceY = countOf(record, "sourceY");
        frame.sourceWidth = countOf(record, "sourceWidth");
        frame.sourceHeight = countOf(record, "sourceHeight");
    }
    return frame;
}

Sequence readSequence(const Json& record, int frameCount) {
    Sequence sequence{.name = textOf(record, "name"),
                      .time = record["time"].number().value_or(0),
                      .loopCount = record["loopCount"].isNull() ? 0 : countOf(record, "loopCount"),
                      .bounce = record["loopDirection"].string() == "bounce"};
    for (const Json& element : record["frames"].elements()) {
        // An element that is no integer becomes 0 and fails the check below. With 12 frames,
        // positions 1 to 12 pass.
        const int position = element.integer().value_or(0);
        require(position >= 1 && position <= frameCount, "the sequence " + sequence.name + " plays a missing frame");
        sequence.frames.push_back(position);
    }
    // A missing `time` was read as 0, so it is refused here too.
    require(!sequence.frames.empty() && sequence.time > 0, "the sequence " + sequence.name + " has no frames or time");
    return sequence;
}

SizeInfo readSizeInfo(const Json& record) {
    // Only the id is required; what a record leaves out comes from a default `SizeInfo`.
    const SizeInfo standard;
    return {.id = textOf(record, "id"),
            .ribbonType = record["ribbonType"].string().value_or(standard.ribbonType),
            .ribbonScaleX = record["ribbonScaleX"].number().value_or(standard.ribbonScaleX),
            .offX = record["offX"].number().value_or(standard.offX),
            .offY = record["offY"].number().value_or(standard.offY)};
}

}  // namespace

SheetData parseSheetData(const Json& json) {
    SheetData sheet{.png = textOf(json, "png"),
                    .sheetContentWidth = countOf(json, "width"),
                    .sheetContentHeight = countOf(json, "height"),
                    .defaultGroup = json["defaultGroup"].string().value_or("")};
    int frameCount = 0;
    for (const Json& record : json["frames"].elements()) {
        const SheetFrame& frame = sheet.frames.emplace_back(readFrame(record, sheet));
        // Counting up before use gives the first frame position 1. `emplace` leaves an earlier
        // entry in place and answers false, which exposes a duplicate name.
        require(sheet.frameIndex.emplace(frame.name, ++frameCount).second, "two frames are named " + frame.name);
    }
    require(frameCount > 0, "it has no frames");
    for (const auto& [key, records] : json["groups"].members()) {
        std::vector<Sequence>& group = sheet.groups[key];
        for (const Json& record : records.elements()) {
            group.push_back(readSequence(record, frameCount));
        }
    }
    // Groups are optional, but where there are some the default must be among them, since
    // `Sheet::createSprite()` falls back on it.
    require(sheet.groups.empty() || sheet.groups.contains(sheet.defaultGroup), "its default group is missing");
    for (const Json& record : json["sizeInfo"].elements()) {
        sheet.sizeInfo.push_back(readSizeInfo(record));
    }
    return sheet;
}

SheetData halved(SheetData data) {
    // Taking away the rounded-down half rounds up: 7 becomes 4, 6 becomes 3, and a width of 1
    // stays 1 instead of vanishing. Names, positions and sequences hold for both sizes and are
    // left as they are.
    const auto halve = [](auto&... measures) { ((measures -= measures / 2), ...); };
    halve(data.sheetContentWidth, data.sheetContentHeight);
    for (SheetFrame& frame : data.frames) {
        halve(frame.x, frame.y, frame.width, frame.height);
        halve(frame.sourceX, frame.sourceY, frame.sourceWidth, frame.sourceHeight);
    }
    return data;
}

}  // namespace romp
