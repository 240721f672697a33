/*
 * Turns the names in a sheet's data file into stills, sprites and title layouts. The constructor
 * gets the data through the shelf, and lookups then go by name to a frame position, a group of
 * sequences or a layout row. A name that is not found goes to the shelf, which decides whether it
 * is logged, and the caller still gets a usable fallback.
 */
#include "sheets/Sheet.h"

#include "platform/Runtime.h"
#include "sheets/SheetData.h"
#include "sheets/SheetShelf.h"
#include "toolkit/sprites.h"

namespace romp {
namespace {

constexpr std::string_view kRule = "-----------------------------";

}  // namespace

Sheet::Sheet(Runtime& runtime, std::string name)
    : runtime_(&runtime), name_(std::move(name)), data_(runtime.companion<SheetShelf>().read(name_)) {
    // An empty table stands in for a null one, so no other method has to check `data_`.
    if (!data_) data_ = std::make_shared<const SheetData>();
    if (data_->frames.empty()) return;
    imgSheet_ = std::make_shared<ImageSheet>(runtime, data_->png, data_->frames, data_->sheetContentWidth,
                                             data_->sheetContentHeight);
}

Ref<DisplayObject> Sheet::createSingleObj(const GroupRef& parent, std::string_view id, Point position) const {
    bool isTold = false;
    // This has to run before `isQuiet()` is asked below: telling the lack is what breaks an open
    // visit, and that silences the two extra lines.
    const auto index = findFrame(id, isTold);
    if (!index && isUnreadable()) {
        const auto standIn = parent->addGroup(position);
        standIn->isStandIn = true;
        return standIn;
    }
    // A lack that breaks a visit is told in its one line.
    if (!index && isTold && !isQuiet()) {
        runtime_->log().note("ERROR: in sprite/createSingleObj called from " + name_ +
                             ". An empty group is created.---------------");
        runtime_->log().note(kRule);
    }
    if (!index) return parent->addGroup(position);
    const auto sprite = sprites::createSingleObj(*parent, imgSheet_, *index);
    sprite->setPosition(position);
    return sprite;
}

Ref<DisplayObject> Sheet::createSingleObj(std::string_view id) const {
    return createSingleObj(runtime_->stage(), id);
}

std::function<Ref<DisplayObject>(int)> Sheet::spriteData(std::string id) const {
    // The maker holds a copy of the sheet, so it keeps working after the original has gone. It
    // ignores the number it is given and makes the same still each time.
    return [sheet = *this, id = std::move(id)](int) { return sheet.createSingleObj(id); };
}

Ref<Sprite> Sheet::createSprite(const GroupRef& parent, std::string_view key, Point position) const {
    const auto& groups = data_->groups;
    // A sheet without groups finds neither the key nor the default, and the sprite gets no
    // sequences.
    const auto group = groups.contains(key) ? groups.find(key) : groups.find(data_->defaultGroup);
    const auto sprite =
        sprites::createSprite(*parent, imgSheet_, group == groups.end() ? std::vector<Sequence>{} : group->second);
    sprite->setPosition(position);
    return sprite;
}

Ref<Sprite> Sheet::createSprite(std::string_view key) const {
    return createSprite(runtime_->stage(), key);
}

// Asks without telling the shelf, so a caller can probe for a frame without breaking the visit.
bool Sheet::hasFrame(std::string_view id) const {
    return data_->frameIndex.contains(id);
}

std::optional<int> Sheet::getFrameIndex(std::string_view id) const {
    bool isTold = false;
    return findFrame(id, isTold);
}

std::optional<int> Sheet::findFrame(std::string_view id, bool& isTold) const {
    // `isTold` is left alone here and on the quiet path, so callers set it to false first.
    if (const auto found = data_->frameIndex.find(id); found != data_->frameIndex.end()) return found->second;
    if (isQuiet()) return std::nullopt;
    isTold = shelf().tellLack(name_ + " " + std::string(id),
                              "ERROR: In " + name_ + " there is no sprite frame named\t" + std::string(id));
    return std::nullopt;
}

SizeInfo Sheet::getSizeInfo(std::string_view id) const {
    // The first row with the id wins, as the reader does not refuse duplicates.
    for (const SizeInfo& row : data_->sizeInfo) {
        if (row.id == id) return row;
    }
    if (isQuiet()) return {};
    shelf().tellLack(name_ + " " + std::string(id),
                     "ERROR: In " + name_ + " there is no sizeInfo for \t" + std::string(id));
    return {};
}

SheetShelf& Sheet::shelf() const {
    return runtime_->companion<SheetShelf>();
}

bool Sheet::isQuiet() const {
    return isUnreadable() || shelf().isVisitBroken();
}

}  // namespace romp
