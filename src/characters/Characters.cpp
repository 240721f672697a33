/*
 * Owns the characters of a level visit and what they share, and drives their animation. Each
 * posture enrols itself here through its character, and on every tick of the runtime `poseAll`
 * applies a frame to those that are visible.
 */
#include "characters/Characters.h"

#include <algorithm>

#include "characters/animation/poseApplier.h"
#include "platform/Runtime.h"
#include "sheets/Sheet.h"
#include "toolkit/Toolkit.h"

namespace romp {

// `enterFrame_` is declared last: it connects once all the other members are built and is the
// first to be destroyed, so no tick reaches a cast that is half made or half gone.
Characters::Characters(Toolkit& toolkit, const CastSetting& setting)
    : toolkit_(toolkit),
      setting_(setting),
      commonGraphics_(toolkit),
      player_(toolkit.runtime),
      sounds_(toolkit, setting.sounds, nameOf(setting.ground)),
      enterFrame_(toolkit.runtime.enterFrame.connect([this] { poseAll(); })) {}

Characters::~Characters() = default;

Character& Characters::create(CharacterType type, const PostureParams& params) {
    Character& character = *characters_.emplace_back(std::make_unique<Character>(*this, type));
    character.create(params);
    return character;
}

Character* Characters::find(CharacterType type) const {
    const auto found = std::ranges::find(characters_, type, [](const auto& character) { return character->type; });
    return found == characters_.end() ? nullptr : found->get();
}

Runtime& Characters::runtime() const {
    return toolkit_.runtime;
}

const Sheet& Characters::sheet(const std::string& name) {
    // The first request leaves an empty slot, which the next line fills. References stay valid as
    // the map grows.
    auto& sheet = sheets_[name];
    if (!sheet) sheet = std::make_unique<Sheet>(runtime(), name);
    return *sheet;
}

void Characters::poseAll() {
    // By index, since a frame event may add postures.
    for (size_t i = 0; i < postureList_.size(); ++i) {
        if (postureList_[i]->isVisible()) applyAnimFrame(*postureList_[i]);
    }
}

}  // namespace romp
