#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "characters/Characters.h"
#include "platform/headless/Headless.h"
#include "toolkit/Toolkit.h"

namespace romp {

/// The casts of the levels, as far as these tests need them.
inline const CastSetting kShipCast{.sounds = CastSounds::Ship};
inline const CastSetting kBeachCast{.sounds = CastSounds::Beach,
                                    .ground = GroundType::Sand,
                                    .aimLine = {.color = Color::grey(0), .normalAlpha = 0.3},
                                    .wonderEndsWithShrug = true};
inline const CastSetting kJungleCast{
    .sounds = CastSounds::Jungle, .ground = GroundType::Sand, .aimLine = {.color = Color::grey(0.8)}};
inline const CastSetting kBridgeCast{.sounds = CastSounds::Bridge};
inline const CastSetting kCaveCast{.sounds = CastSounds::Cave};
inline const CastSetting kTreasureCaveCast{.sounds = CastSounds::TreasureCave, .ground = GroundType::Sand};

/// A bare stage with the real rigs, reactions and sounds on the virtual clock. When the test ends, the cast is
/// destroyed and must leave no display object, tween, timer or sound behind.
class CharacterStage : public testing::Test {
protected:
    static constexpr Point kHome{1000, 1300};

    explicit CharacterStage(const CastSetting& setting = kTreasureCaveCast);
    void TearDown() override;

    /// Replaces the cast by that of another level.
    void openLevel(const CastSetting& setting) { cast.emplace(toolkit, setting); }

    /// A character at `kHome` with its front posture if `params.side` says so, else with both side postures. It shows
    /// `params.side` and plays nothing yet.
    Character& add(CharacterType type, PostureParams params = {});

    void tick(int count = 1);
    /// Ticks until that much time has passed.
    void wait(double ms);
    /// Ticks until the condition holds, and answers how often; fails the test after `maxTicks`.
    int tickUntil(const std::function<bool()>& condition, int maxTicks = 900);

    /// The file names of the sounds that are playing.
    std::vector<std::string> playing();
    /// Whether a problem with this text was logged.
    bool logged(std::string_view text);

    Headless headless;
    Runtime& runtime = headless.runtime();
    Toolkit toolkit{runtime};
    Ref<Group> layer;
    std::optional<Characters> cast;
};

/// The names of the pictures that can be seen in an object, back to front, without folder or ending.
std::vector<std::string> visiblePictures(DisplayObject& object);
/// The first picture of that name in an object, seen or not.
Ref<DisplayObject> findPicture(const Ref<DisplayObject>& object, std::string_view name);

}  // namespace romp
