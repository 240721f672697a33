#include "sheets/SheetShelf.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/files/Json.h"
#include "sheets/SheetData.h"

namespace romp {
namespace {

std::string pathOf(const std::string& name) {
    return "sheets/" + name + ".json";
}

Ref<const SheetData> load(Runtime& runtime, const std::string& path) {
    const auto json = Json::load(runtime.files(), path);
    if (!json) return nullptr;
    try {
        SheetData data = parseSheetData(*json);
        return std::make_shared<const SheetData>(runtime.display().isHalfSize() ? halved(std::move(data)) : data);
    } catch (const std::runtime_error& fault) {
        runtime.log().report("ERROR: cannot use " + path + ": " + fault.what());
        return nullptr;
    }
}

}  // namespace

Ref<const SheetData> SheetShelf::read(const std::string& name) {
    const std::string path = pathOf(name);
    if (visits_.empty()) return load(runtime_, path);
    SheetVisit& visit = *visits_.back();
    if (const auto found = visit.read_.find(name); found != visit.read_.end()) return found->second;
    auto data = load(runtime_, path);
    visit.read_.emplace(name, data);
    visit.isBroken_ |= !data;
    // Told last, for an owner that may end the visit there.
    if (!data && visit.onUnreadable_) visit.onUnreadable_(path);
    return data;
}

bool SheetShelf::isVisitBroken() const {
    return !visits_.empty() && visits_.back()->isBroken_;
}

SheetVisit::SheetVisit(Runtime& runtime, std::function<void(const std::string&)> onUnreadable)
    : shelf_(runtime.companion<SheetShelf>()), onUnreadable_(std::move(onUnreadable)) {
    shelf_.visits_.push_back(this);
}

SheetVisit::~SheetVisit() {
    std::erase(shelf_.visits_, this);
}

}  // namespace romp
