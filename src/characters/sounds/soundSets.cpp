/*
 * Puts together the list of sound ids and file names that one cast needs on one kind of ground.
 * The tables say which voices exist and how many clips each has, and the level entries say who
 * walks, who speaks in which moods and what else is heard. A speaker and a mood are joined into a
 * voice name, which is looked up and spread into numbered clips. Ids are what the rest of the game
 * plays by, so several ids may share one file.
 */
#include "characters/sounds/soundSets.h"

#include <algorithm>

namespace romp {
namespace {

using Families = std::vector<SoundFamily>;
using Names = std::vector<std::string_view>;

/// A voice with the clips `name`1, `name`2 and so on, or with the single clip `name` when `count` is 0.
struct VoiceFamily {
    std::string_view name;
    int count = 0;
    std::string_view randTableId{};
    std::string_view filePrefix{};  ///< where the files are not `name`_1.mp3 and so on
};

// A row is found by its whole name, `speaker_mood`. Some rows borrow the files of another:
// "captain_sad" has the ids captain_sad1 and captain_sad2 but reads captain_idleFly_1.mp3 and
// captain_idleFly_2.mp3. The last two give a prefix only to drop the underscore, as in
// granny_jump1.mp3.
constexpr VoiceFamily kVoices[] = {
    {"captain_ahoy", 2, "randTableAhoyCaptain"},
    {"captain_angry", 3, "randTableAngryCaptain"},
    {"captain_arg", 3, "randTableArgCaptain"},
    {"captain_what", 2, "randTableWhatCaptain"},
    {"captain_avast"},
    {"captain_happy", 10, "randTableHappyCaptain"},
    {"captain_hm", 3, "randTableHmCaptain"},
    {"captain_laugh", 3, "randTableLaughCaptain"},
    {"captain_sad", 2, "randTableSadCaptain", "captain_idleFly_"},
    {"captain_point", 4, "randTablePointCaptain"},
    {"captain_scared", 4, "randTableScaredCaptain"},
    {"captain_victory", 5, "randTableVictoryCaptain"},
    {"captain_fart", 2, "randTableFartCaptain"},
    {"captain_idleFly", 4, "randTableIdleFly_captain"},
    {"dufus_angry", 2, "randTableAngryDufus"},
    {"dufus_laugh", 2, "randTableLaughDufus"},
    {"dufus_sad", 4, "randTableSadDufus", "dufus_idleFly_"},
    {"dufus_scared", 3, "randTableScaredDufus"},
    {"dufus_victory", 3, "randTableVictoryDufus"},
    {"dufus_idleFly", 4, "randTableIdleFly_dufus"},
    {"girl_angry", 3, "randTableAngryGirl"},
    {"girl_happy", 2, "randTableHappyGirl"},
    {"girl_hooray", 2, "randTableHoorayGirl"},
    {"girl_laugh", 4, "randTableLaughGirl"},
    {"girl_scared", 6, "randTableScaredGirl"},
    {"girl_victory", 3, "randTableVictoryGirl"},
    {"girl_idleFly", 4, "randTableIdleFly_girl"},
    {"girl_point", 3, "randTablePointGirl"},
    {"granny_ahoy"},
    {"granny_angry", 3, "randTableAngryGranny"},
    {"granny_arg"},
    {"granny_hooray", 2, "randTableHoorayGranny"},
    {"granny_laugh", 3, "randTableLaughGranny"},
    {"granny_scared", 3, "randTableScaredGranny"},
    {"granny_victory", 4, "randTableVictoryGranny"},
    {"granny_idleFly", 4, "randTableIdleFly_granny"},
    {"granny_jump", 3, "randTableJumpGranny", "granny_jump"},
    {"granny_scream", 3, "randTableScreamGranny", "granny_scream"},
};

// Each mood must have its row in `kVoices` under `name`_`mood`; a pair without one adds no sound
// and gives no message.
struct Speaker {
    std::string_view name;
    Names moods;
};

struct LevelSounds {
    CastSounds sounds;
    // The order counts: it decides which footstep recording each walker gets.
    Names walkers;
    bool digging = false;
    std::vector<Speaker> speakers;
    Families noises{};
};

constexpr bool kNoEcho = true;
// The highest number that a footstep file name can carry. Raising it makes the fourth walker ask
// for files such as run_sand4.mp3.
constexpr int kFootstepVariants = 3;

// Ids run on from the name without an underscore, while files have one unless a prefix is given.
// "dufus_laugh" with 2 clips becomes dufus_laugh1 from dufus_laugh_1.mp3 and dufus_laugh2 from
// dufus_laugh_2.mp3.
SoundFamily numbered(const VoiceFamily& voice, bool noEcho = false) {
    const std::string name(voice.name);
    // A single clip keeps its bare name as its id and joins no random table, so "captain_avast"
    // can only be asked for by id.
    if (voice.count == 0) return {{{name, name + ".mp3"}}};
    const std::string prefix = voice.filePrefix.empty() ? name + "_" : std::string(voice.filePrefix);
    SoundFamily family{.sounds = {}, .randTableId = std::string(voice.randTableId)};
    for (int i = 1; i <= voice.count; ++i) {
        family.sounds.push_back({name + std::to_string(i), prefix + std::to_string(i) + ".mp3", noEcho});
    }
    return family;
}

/// A sound whose file has its name.
CharacterSound named(const std::string& id, bool noEcho = false) {
    return {id, id + ".mp3", noEcho};
}

CharacterSound restarting(const std::string& id) {
    return {.id = id, .fileName = id + ".mp3", .stopCurrent = true};
}

// One family without a table id: these sounds do not stand in for one another, and each is played
// by its own id.
Families loose(std::vector<CharacterSound> sounds) {
    return {SoundFamily{std::move(sounds)}};
}

Families jungleNoises() {
    // The scream and dizzy files have no underscore before the number, hence the prefix:
    // native_scream1.mp3. The "native_suspects" files follow the usual pattern,
    // native_suspects_1.mp3.
    return {numbered({"native_scream", 3, "randTableNScream", "native_scream"}),
            numbered({"native_dizzy", 3, "randTableNDizzy", "native_dizzy"}),
            numbered({"native_suspects", 3, "randTableNSuspects"}, kNoEcho),
            {{{"object_hits_ground", "object_ground.mp3"},
              named("native_sleeps", kNoEcho),
              named("native_ground"),
              restarting("girl_trip"),
              restarting("dufus_trip"),
              restarting("girl_jump"),
              restarting("dufus_jump")}}};
}

Families bridgeNoises() {
    // The first two spell out their files because these differ from the ids, if only by a capital
    // letter, which counts where file names are case-sensitive.
    return loose({{"jumpRun_bridge", "jumprun_bridge.mp3", kNoEcho},
                  {"balloon_grab", "balloon_grabed.mp3", kNoEcho},
                  named("balloon_up"),
                  named("balloon_down"),
                  named("captain_falling", kNoEcho),
                  named("girl_falling", kNoEcho),
                  named("dufus_falling", kNoEcho),
                  named("granny_falling", kNoEcho)});
}

std::vector<LevelSounds> levelSounds() {
    // Shared by the casts in which he has just these moods; the bridge lists its own, with
    // "idleFly" added.
    const Speaker dufus{"dufus", {"angry", "laugh", "sad", "scared", "victory"}};
    return {
        {.sounds = CastSounds::Ship,
         .walkers = {"captain", "dufus", "granny"},
         .speakers = {{"captain", {"victory", "happy", "ahoy", "avast", "fart", "sad", "hm", "laugh"}},
                      dufus,
                      {"granny", {"angry", "hooray", "laugh", "victory", "arg"}},
                      {"girl", {"laugh", "angry", "happy", "hooray", "scared", "victory"}}},
         .noises =
             loose({{"dufus_hit_fish", "dufus_fish.mp3", kNoEcho}, {"dufus_hit_bucket", "dufus_bucket.mp3", kNoEcho}})},
        {.sounds = CastSounds::Beach,
         .walkers = {"captain", "dufus"},
         .digging = true,
         .speakers = {{"captain",
                       {"angry", "arg", "what", "avast", "happy", "sad", "hm", "laugh", "point", "victory", "fart"}},
                      dufus},
         .noises = loose({named("dufus_hit_sling", kNoEcho), named("dufus_hit_coc", kNoEcho)})},
        {.sounds = CastSounds::Jungle,
         .walkers = {"girl", "dufus", "granny", "native_side", "native_side2"},
         .digging = true,
         .speakers = {{"girl", {"angry", "happy", "hooray", "laugh", "scared", "victory", "point"}}, dufus},
         .noises = jungleNoises()},
        {.sounds = CastSounds::Bridge,
         .walkers = {"girl", "dufus", "granny", "captain"},
         .speakers = {{"girl", {"idleFly", "happy", "scared", "victory", "laugh", "hooray"}},
                      {"dufus", {"angry", "laugh", "sad", "scared", "idleFly", "victory"}},
                      {"granny", {"idleFly", "jump", "hooray", "laugh", "scared", "victory"}},
                      {"captain",
                       {"ahoy", "avast", "point", "victory", "fart", "sad", "idleFly", "laugh", "happy", "scared"}}},
         .noises = bridgeNoises()},
        {.sounds = CastSounds::Cave,
         .walkers = {"girl", "granny", "captain"},
         .speakers = {{"girl", {"happy", "victory", "hooray", "laugh", "angry", "point", "scared"}},
                      {"granny", {"jump", "scream", "hooray", "ahoy", "victory", "laugh", "arg", "angry", "scared"}},
                      {"captain",
                       {"angry", "arg", "ahoy", "happy", "sad", "laugh", "victory", "fart", "point", "scared"}}}},
        {.sounds = CastSounds::TreasureCave,
         .walkers = {"girl", "dufus", "granny", "captain"},
         .digging = true,
         .speakers = {{"girl", {"happy", "victory", "hooray", "laugh", "angry", "point"}},
                      dufus,
                      {"granny", {"hooray", "victory", "laugh"}},
                      {"captain", {"ahoy", "laugh", "victory", "happy", "fart", "sad"}}},
         .noises = loose({{"object_hits_ground", "object_ground.mp3"}})},
    };
}

/// Characters who walk together get different recordings, as far as those go.
SoundFamily footsteps(const Names& walkers, std::string_view groundType) {
    SoundFamily steps;
    int variant = 0;
    for (const std::string_view walker : walkers) {
        // Stops at the last recording instead of starting over. In the jungle the girl gets 1,
        // Dufus 2 and the granny 3, and both natives share 3 with her.
        variant = std::min(variant + 1, kFootstepVariants);
        for (const std::string gait : {"run_", "walk_"}) {
            const std::string stem = gait + std::string(groundType);
            // The id names the walker and the file only the number: on sand the second walker,
            // "dufus", gets run_sand_dufus from run_sand2.mp3.
            steps.sounds.push_back({stem + "_" + std::string(walker), stem + std::to_string(variant) + ".mp3"});
        }
    }
    return steps;
}

void addVoice(Families& set, const std::string& name) {
    for (const VoiceFamily& voice : kVoices) {
        if (voice.name == name) set.push_back(numbered(voice));
    }
    // The girl's surprise borrows its clips and comes wherever she can be happy.
    if (name == "girl_happy") {
        // This is the third "girl_happy" file, which the row of two clips in `kVoices` leaves out.
        // It has a family of its own, so a draw from the happy table never gives it.
        set.push_back({{{"girl_happySurprised", "girl_happy_3.mp3"}}});
        // Own ids for files that may be loaded under others too: on the bridge girl_idleFly_3.mp3
        // serves both girl_idleFly3 and girl_surprised1.
        set.push_back({{{"girl_surprised1", "girl_idleFly_3.mp3"}, {"girl_surprised2", "girl_happy_1.mp3"}},
                       "randTableSurprisedGirl"});
    }
}

}  // namespace

std::vector<SoundFamily> characterSoundSet(std::optional<CastSounds> sounds, std::string_view groundType) {
    Families set;
    for (const LevelSounds& level : levelSounds()) {
        // An empty `sounds` differs from every level's value, so without a set each entry is
        // skipped and only the scratching after the loop is left.
        if (level.sounds != sounds) continue;
        set.push_back(footsteps(level.walkers, groundType));
        if (level.digging) {
            // The shovel's files are dig1.mp3 to dig3.mp3 under the ids digging1 to digging3,
            // while those of Dufus follow the usual pattern, dufus_dig_1.mp3.
            set.push_back(numbered({"digging", 3, "randTableDigShovel", "dig"}, kNoEcho));
            set.push_back(numbered({"dufus_dig", 3, "randTableDigDufus"}));
        }
        for (const Speaker& speaker : level.speakers) {
            for (const std::string_view mood : speaker.moods) {
                addVoice(set, std::string(speaker.name) + "_" + std::string(mood));
            }
        }
        set.insert(set.end(), level.noises.begin(), level.noises.end());
    }
    set.push_back({{{"scratch", "scratching_short.mp3"}}});
    return set;
}

}  // namespace romp
