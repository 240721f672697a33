/*
 * Runs the character stage with physics switched on and closes a level so that nothing may remain.
 * The cast goes first, then the rest of the layer, and only then are objects, sounds and bodies
 * counted.
 */
#include "characters/PlayedStage.h"

#include "platform/display/Display.h"
#include "platform/physics/Physics.h"

namespace romp {

PlayedStage::PlayedStage(const CastSetting& setting)
    : CharacterStage(setting), objectsWhenEmpty_(runtime.display().objectCount()) {
    runtime.physics().setScale(380);
    runtime.physics().setGravity({0, 9.8});
    runtime.physics().start();
}

void PlayedStage::TearDown() {
    closeLevel();
    EXPECT_THAT(runtime.log().problems(), testing::IsEmpty());
}

void PlayedStage::closeLevel() {
    cast.reset();
    layer->removeChildren();
    // The base class expects an empty layer, so the children must be gone by now. It resets the
    // cast again, which does nothing on an empty one; a test may therefore close a level itself
    // before the teardown does.
    CharacterStage::TearDown();
    EXPECT_EQ(runtime.physics().bodyCount(), 0);
    EXPECT_EQ(runtime.display().objectCount(), objectsWhenEmpty_);
}

bool PlayedStage::hears(std::string_view fileNamePart) {
    return std::ranges::any_of(playing(), [&](const auto& name) { return name.find(fileNamePart) != name.npos; });
}

void PlayedStage::tickToFrame(const Character& character, int frame) {
    tickUntil([&] {
        // The frame must match exactly while the animation runs. One already passed is met only if
        // it plays again.
        const Ref<Animation>& anim = character.getActive().curAnim;
        return anim && anim->state == Animation::State::Run && anim->frame == frame;
    });
}

}  // namespace romp
