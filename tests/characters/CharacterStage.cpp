/*
 * Puts characters on a headless runtime, moves its clock on tick by tick, and reads back which
 * pictures, sounds and logged problems result. The waiting helpers are loops over `runtime.tick()`
 * that differ only in when they stop. Teardown destroys the cast first and counts the leftovers
 * afterwards, so whatever a character fails to take with it fails the test.
 */
#include "characters/CharacterStage.h"

#include <filesystem>

#include "platform/audio/Audio.h"
#include "platform/time/Tweens.h"

namespace romp {
namespace {

std::string shortName(const DisplayObject& picture) {
    return std::filesystem::path(picture.pictureName()).stem();
}

}  // namespace

CharacterStage::CharacterStage(const CastSetting& setting) : layer(runtime.stage().addGroup()) {
    openLevel(setting);
}

void CharacterStage::TearDown() {
    cast.reset();
    tick(2);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(runtime.timers().count(), 0);
    EXPECT_EQ(runtime.tweens().count(), 0);
    EXPECT_THAT(playing(), testing::IsEmpty());
}

Character& CharacterStage::add(CharacterType type, PostureParams params) {
    const Side shown = params.side;
    params.insertTo = layer;
    params.at = kHome;
    Character& character = cast->create(type, params);
    // The side asked for is created first and its opposite second: for `Side::Left` the second
    // call makes `Side::Right`. A front posture stays alone.
    if (shown != Side::Front) {
        params.side = shown == Side::Right ? Side::Left : Side::Right;
        character.create(params);
    }
    character.setActive(shown);
    return character;
}

void CharacterStage::tick(int count) {
    for (int i = 0; i < count; ++i) {
        runtime.tick();
    }
}

void CharacterStage::wait(double ms) {
    for (const double endMs = runtime.nowMs() + ms; !runtime.clock().hasReached(endMs);) {
        runtime.tick();
    }
}

int CharacterStage::tickUntil(const std::function<bool()>& condition, int maxTicks) {
    int ticks = 0;
    // The condition is checked before each tick, so one that already holds answers 0. It is
    // evaluated once more after the loop, so a condition with side effects must bear the extra
    // call.
    for (; !condition() && ticks < maxTicks; ++ticks) {
        runtime.tick();
    }
    EXPECT_TRUE(condition()) << "still waiting after " << ticks << " ticks";
    return ticks;
}

std::vector<std::string> CharacterStage::playing() {
    std::vector<std::string> names;
    for (const std::string& path : runtime.audio().playingPaths()) {
        names.push_back(std::filesystem::path(path).filename());
    }
    return names;
}

bool CharacterStage::logged(std::string_view text) {
    return std::ranges::any_of(runtime.log().problems(), [text](auto& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> visiblePictures(DisplayObject& object) {
    if (!object.isVisible) return {};
    // A hidden object hides its whole subtree, and an object with a picture of its own counts as a
    // leaf.
    if (!object.pictureName().empty()) return {shortName(object)};
    std::vector<std::string> names;
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            std::ranges::copy(visiblePictures(*child), std::back_inserter(names));
        }
    }
    return names;
}

Ref<DisplayObject> findPicture(const Ref<DisplayObject>& object, std::string_view name) {
    // Depth first, with the object itself tested before its children; visibility plays no part.
    if (shortName(*object) == name) return object;
    if (const Group* group = object->asGroup()) {
        for (const auto& child : group->children()) {
            if (auto found = findPicture(child, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace romp
