/*
 * Loads the ship's effects and the crew's lines, and plays those lines so that a member never
 * talks over himself. The constructor fills the sounds table and, for each numbered series, a bag
 * that yields its ids. Playing a line first empties the member's slot in `mouths_`, then records
 * the new channel there. The slot is cleared when the line ends or is stopped, so a filled slot
 * means a voice is sounding. The victory cheer runs on top of this through timers kept in
 * `chorus_`.
 */
#include "levelkits/sea/ShipSounds.h"

#include "platform/Runtime.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"

namespace romp {

/// Numbered variants of one line: the ids are `baseID` and a number, the files `fileNameID`, "_" and that number.
struct ShipSounds::Series {
    const char* baseID;
    int num;
    // Key of the bag in `bags_`; `giveRandomValue` looks it up with `at`, which throws for a key
    // that no loaded series has entered.
    const char* randTableId;
    // Set only where the files are named differently from the ids: "captain_sad1" is read from
    // "captain_idleFly_1.mp3".
    const char* fileNameID = baseID;
};

ShipSounds::ShipSounds(Toolkit& toolkit, bool throws) : toolkit_(toolkit), sounds_(toolkit.sounds) {
    constexpr Series kVoices[] = {
        {"captain_victory", 3, "randTableVictoryCaptain"}, {"captain_laugh", 2, "randTableLaughCaptain"},
        {"captain_happy", 5, "randTableHappyCaptain"},     {"captain_angry", 3, "randTableAngryCaptain"},
        {"captain_scared", 4, "randTableScaredCaptain"},   {"captain_sad", 2, "randTableSadCaptain", "captain_idleFly"},
        {"captain_arg", 3, "randTableArgCaptain"},         {"dufus_victory", 3, "randTableVictoryDufus"},
        {"dufus_laugh", 2, "randTableLaughDufus"},         {"dufus_angry", 2, "randTableAngryDufus"},
        {"dufus_scared", 3, "randTableScaredDufus"},       {"granny_hooray", 2, "randTableHoorayGranny"},
        {"granny_laugh", 3, "randTableLaughGranny"},       {"granny_victory", 4, "randTableVictoryGranny"},
        {"granny_scared", 3, "randTableScaredGranny"},     {"granny_angry", 3, "randTableAngryGranny"},
    };
    const std::string seaDir = common::levelsDir + "seaCommon/mySounds/";
    const std::string voicesDir = common::charactersDir + "mySounds/";

    sounds_.loadSounds(seaDir, {{"ship_lands_s", "shipwave_small.mp3"},
                                {"ship_lands_m", "shipwave_med.mp3"},
                                {"ship_lands_l", "shipwave_large.mp3"},
                                {"ship_jump", "ship_jump.mp3"},
                                {"ship_crash", "ship_crash.mp3"},
                                {"bomb_collect", "bomb_collect.mp3"},
                                {"bomb_shoot", "bomb_shoot.mp3"},
                                {"rock_explode", "rock_explode.mp3"}});
    for (const Series& series : kVoices)
        loadSoundSeries(series, voicesDir);
    sounds_.loadSounds(voicesDir, {{"captain_anchor", "captain_weigh_anchor.mp3"}, {"granny_arg", "granny_arg.mp3"}});
    // Without `throws` the bag "randTableDufusThrow" does not exist, so only a level that passed
    // true may ask for it. The grunts lie in the sea folder, unlike the other voices.
    if (throws) {
        loadSoundSeries({"dufus_throws", 3, "randTableDufusThrow"}, seaDir);
        sounds_.loadSounds(voicesDir, {{"captain_avast", "captain_avast.mp3"}});
    }
}

void ShipSounds::loadSoundSeries(const Series& series, std::string_view dir) {
    std::vector<std::string> ids;
    for (int i = 1; i <= series.num; ++i) {
        ids.push_back(series.baseID + std::to_string(i));
        // The number follows the id directly but the file name after an underscore: the second
        // laugh is "captain_laugh2", from "captain_laugh_2.mp3". The inner brackets make a
        // std::string first, since two plain C strings cannot be added.
        sounds_.loadSounds(dir, {{ids.back(), series.fileNameID + ("_" + std::to_string(i)) + ".mp3"}});
    }
    bags_[series.randTableId] = common::createRandomTable(toolkit_.runtime, std::move(ids));
}

const std::optional<ShipSounds::MouthChannelData>& ShipSounds::mouthChannelData(ShipChar member) const {
    return mouths_[static_cast<size_t>(member)];
}

ChannelInfo ShipSounds::playShipCharSoundGroup(ShipVoiceParams params) {
    auto& voice = mouth(params.char_);
    if (voice) toolkit_.sounds.stopSound(voice->channel);
    voice.reset();

    // `voice` refers to the slot inside this object, so the object must still exist when the sound
    // ends. The slot is cleared before the caller's callback runs: a callback that starts the
    // member's next line would otherwise have its fresh entry wiped.
    const auto onEnd = [&voice, onComplete = std::move(params.onCompleteFunc)] {
        voice.reset();
        call(onComplete);
    };
    ChannelInfo info = sounds_.playSound(params.id, {.loops = params.loops.value_or(0),
                                                     .fadeIn = params.fadeIn,
                                                     .forceChannel = toolkit_.sounds.getSafeChannell(),
                                                     .onCompleteFunc = onEnd});
    if (info) {
        voice = {info.channel(), params.stopWhenAnimEnds.value_or(params.loops.has_value()), params.endWithFadeOut};
    } else {
        // The slot was emptied above and stays so, which leaves the member counted as silent; the
        // caller can test the returned info.
        toolkit_.mOut("WARNING: In playShipCharSoundGroup channelInfo.channel is nil ", params.id);
        toolkit_.mOut("Possible reasons: the sound is not loaded, the sound has noEcho=true, delay is passed");
    }
    return info;
}

void ShipSounds::stopShipCharSoundGroup(ShipChar member, std::optional<double> fadeOut) {
    // Taking the entry out first leaves the member silent at once, even while the sound still
    // fades. A `fadeOut` given here wins over the one stored with the voice, and a silent member
    // is left alone.
    if (const auto voice = std::exchange(mouth(member), {})) {
        toolkit_.sounds.stopSound(voice->channel, fadeOut ? fadeOut : voice->endWithFadeOut);
    }
}

void ShipSounds::playShipVictorySounds() {
    constexpr int kRepeats = 10;
    const auto cheer = [this](ShipChar member, double intervalMs, std::vector<std::string> bags) {
        // The bag is picked anew at each call, so victory cries and laughs mix within one chorus.
        const auto line = [this, member, bags = std::move(bags)] {
            playShipCharSoundGroup({.char_ = member, .id = giveRandomValue(toolkit_.runtime.random().pick(bags))});
        };
        // The first line comes at once and the timer adds ten more, so the captain's last starts
        // after 10 * 2000 ms = 20 s, the dufus's after 18 s and the granny's after 15 s.
        line();
        chorus_.add(toolkit_.runtime.timers().every(intervalMs, line, kRepeats));
    };
    // Drops the timers of an earlier chorus, so that a second call does not run two at once.
    chorus_.clear();
    cheer(ShipChar::Captain, 2000, {"randTableVictoryCaptain", "randTableLaughCaptain"});
    cheer(ShipChar::Dufus, 1800, {"randTableVictoryDufus", "randTableLaughDufus"});
    // Victory is listed twice to weight the pick: two of the three entries lead to it.
    cheer(ShipChar::Granny, 1500, {"randTableVictoryGranny", "randTableLaughGranny", "randTableVictoryGranny"});
}

}  // namespace romp
