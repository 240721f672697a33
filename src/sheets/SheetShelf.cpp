#include "sheets/SheetShelf.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/render/TextureCache.h"
#include "platform/files/Files.h"
#include "platform/files/Json.h"
#include "sheets/SheetData.h"

namespace romp {
namespace {

std::string pathOf(const std::string& name) {
    return "sheets/" + name + ".json";
}

/// The sheet's data, or the line that says why there are none and what tells that fault from others of the file.
struct Loaded {
    Ref<const SheetData> data;
    std::string fault;
    std::string kind;
};

Loaded load(Runtime& runtime, const std::string& path) {
    const auto text = runtime.files().read(path);
    const auto json = text ? Json::parse(*text) : std::nullopt;
    // A file that is replaced while the game runs, such as by an update, may be damaged otherwise.
    std::string kind = std::to_string(text ? std::hash<std::string>()(*text) : 0);
    if (!json) return {nullptr, "ERROR: cannot read the JSON file " + path, std::move(kind)};
    try {
        SheetData data = parseSheetData(*json);
        return {std::make_shared<const SheetData>(runtime.display().isHalfSize() ? halved(std::move(data)) : data)};
    } catch (const std::runtime_error& fault) {
        return {nullptr, "ERROR: cannot use " + path + ": " + fault.what(), std::move(kind)};
    }
}

}  // namespace

Ref<const SheetData> SheetShelf::read(const std::string& name) {
    const std::string path = pathOf(name);
    if (visits_.empty()) {
        auto [data, fault, kind] = load(runtime_, path);
        if (!data) tell(path, fault, fault + "\n" + kind);
        return data;
    }
    SheetVisit& visit = *visits_.back();
    if (const auto found = visit.read_.find(name); found != visit.read_.end()) return found->second;
    auto [data, fault, kind] = load(runtime_, path);
    visit.read_.emplace(name, data);
    if (!data) tell(path, fault, fault);
    return data;
}

bool SheetShelf::isVisitBroken() const {
    return !visits_.empty() && visits_.back()->isBroken_;
}

bool SheetShelf::tellLack(const std::string& what, const std::string& line) {
    return tell(what, line, line);
}

bool SheetShelf::tell(const std::string& what, const std::string& line, const std::string& kind) {
    if (visits_.empty()) {
        if (!toldOutside_.insert(kind).second) return false;
        runtime_.log().report(line);
        return true;
    }
    SheetVisit& visit = *visits_.back();
    if (visit.isBroken_) return false;
    runtime_.log().report(line);
    visit.breakOff(what);
    return true;
}

SheetVisit::SheetVisit(Runtime& runtime, std::function<void(const std::string&)> onLacking)
    : shelf_(runtime.companion<SheetShelf>()), onLacking_(std::move(onLacking)) {
    shelf_.visits_.push_back(this);
    // The cache has logged the picture's line already, once a run.
    pictures_ = runtime.display().textures().unreadable.connect([this](const std::string& picture) {
        if (shelf_.visits_.back() == this && !isBroken_) breakOff(picture);
    });
}

SheetVisit::~SheetVisit() {
    std::erase(shelf_.visits_, this);
}

void SheetVisit::breakOff(const std::string& what) {
    isBroken_ = true;
    // Told last, for an owner that may end the visit there.
    if (onLacking_) onLacking_(what);
}

}  // namespace romp
