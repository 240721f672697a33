#pragma once

#include <array>

#include "characters/Character.h"

namespace romp::fishing {

class Ship;
struct FishingContext;

enum class Cheer { Any, Victory };

/// The four pirates in their places on the ship, and the faces and voices with which they comment on things.
class Crew {
public:
    Crew(FishingContext& context, const Ship& ship);
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew();

    Character& captain;
    Character& dufus;
    Character& girl;
    Character& granny;

    /// The girl at once, and one or more of the others within a moment.
    void crewCheer(Cheer cheer);
    /// Forgets a face or voice that the pirate was about to make.
    void cancelComment(const Character& pirate) { commentTimer(pirate).cancel(); }
    /// The one who laughs when something hits the dufus.
    Character& pickOnlooker() const;
    /// No more farts, which could still be heard once the crew is out of sight.
    void mindManners();

private:
    Timer& commentTimer(const Character& pirate) { return commentTimers_.at(static_cast<size_t>(pirate.type)); }
    /// Answers whether the next pirate joins in.
    bool cheerAlone(Character& pirate, Cheer cheer);
    void onFart();

    FishingContext& context_;
    std::array<Timer, 4> commentTimers_;
};

}  // namespace romp::fishing
