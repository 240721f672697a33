/*
 * Loads the sounds of a level's families and keeps their ids and random tables for later lookup. A
 * request to play first settles on one id, by a draw or by name, and then hands it to the sounds
 * table.
 */
#include "characters/sounds/CharacterSounds.h"

#include "characters/sounds/soundSets.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"

namespace romp {

CharacterSounds::CharacterSounds(Toolkit& toolkit, std::optional<CastSounds> sounds, std::string_view groundType)
    : toolkit_(toolkit), soundsTable_(toolkit.sounds) {
    SoundsInit soundsInit;
    for (const SoundFamily& family : characterSoundSet(sounds, groundType)) {
        std::vector<std::string> ids;
        for (const CharacterSound& sound : family.sounds) {
            ids.push_back(sound.id);
            names_.insert(sound.id);
            soundsInit.push_back(
                {.id = sound.id, .fileName = sound.fileName, .noEcho = sound.noEcho, .stopCurrent = sound.stopCurrent});
        }
        // The first family with a given table id keeps it; a later one would still have its sounds
        // loaded, but not its table.
        if (!family.randTableId.empty()) randTables_.try_emplace(family.randTableId, toolkit.runtime, std::move(ids));
    }
    soundsTable_.loadSounds(common::charactersDir + "mySounds/", soundsInit);
}

ChannelInfo CharacterSounds::playSoundFromCharTable(const CharSoundParams& params) {
    const std::string id = chooseSound(params.id, params.randTableId);
    // Nothing starts here, so `onCompleteFunc` is not called either.
    if (id.empty()) return {};
    return soundsTable_.playSound(id, {.loops = params.loops,
                                       .fadeIn = params.fadeIn,
                                       .delay = params.delay,
                                       .onCompleteFunc = params.onCompleteFunc});
}

void CharacterSounds::stopSoundFromCharTable(std::string_view id, std::optional<double> fadeOut) {
    if (isSoundPlaying(id)) soundsTable_.stopSound(id, {.fadeOut = fadeOut});
}

std::string CharacterSounds::giveRandomValueSound(std::string_view randTableId) {
    const auto found = randTables_.find(randTableId);
    if (found != randTables_.end()) return found->second.giveRandomValue();
    toolkit_.mOut("ERROR: in M.giveRandomValue randomTable does not exist or is invalid. tb=", randTableId);
    return {};
}

const RandomTable<>* CharacterSounds::randTable(std::string_view randTableId) const {
    const auto found = randTables_.find(randTableId);
    // The pointer stays good for the life of this object, since no table is removed after the
    // constructor.
    return found == randTables_.end() ? nullptr : &found->second;
}

std::string CharacterSounds::chooseSound(std::string_view id, std::string_view randTableId) {
    // Each call with a known table uses up a draw, even if the sound is then not played.
    std::string chosen = randTableId.empty() ? std::string() : giveRandomValueSound(randTableId);
    if (chosen.empty()) chosen = id;
    // An unknown table with an empty `id` logs twice: the error from the draw and then this
    // warning.
    if (chosen.empty()) toolkit_.mOut("WARNING: in CH.playSoundFromCharTable id is nil ");
    return chosen;
}

}  // namespace romp
