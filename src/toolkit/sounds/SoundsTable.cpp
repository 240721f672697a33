/*
 * Loads a group of sounds as SoundRecords and passes calls to them by id. Loading has two stages:
 * loadSounds creates the records and completeSoundTable gives them their slots, and until the
 * second is done findUsable finds nothing. The manager is held weakly, so once it has gone the
 * calls do nothing and lookups come back empty.
 */
#include "toolkit/sounds/SoundsTable.h"

#include <utility>

#include "platform/display/DisplayObject.h"
#include "toolkit/sounds/SoundRecord.h"

namespace romp {

SoundsTable::SoundsTable(SoundManager& manager) : manager_(manager.self_) {}

SoundsTable::SoundsTable(SoundManager& manager, std::string_view dir, const SoundsInit& soundsInit)
    : SoundsTable(manager) {
    loadSounds(dir, soundsInit);
}

SoundsTable::~SoundsTable() {
    unloadSounds();
}

void SoundsTable::loadSounds(std::string_view dir, const SoundsInit& soundsInit, bool loadSoundsOnly) {
    if (!manager() || manager()->option_ == SoundOption::Mute) return;
    for (const SoundInit& init : soundsInit) {
        // A sound's own dir replaces the common one, and no separator is added: "sfx/" and
        // "pop.wav" give "sfx/pop.wav".
        const std::string path = (init.dir.empty() ? std::string(dir) : init.dir) + init.fileName;
        records_.push_back(std::make_shared<SoundRecord>(*manager(), init, path));
    }
    // This also shuts off sounds completed earlier until the whole table is completed again.
    isIncomplete_ = true;
    if (!loadSoundsOnly) completeSoundTable();
}

void SoundsTable::completeSoundTable() {
    if (!manager() || manager()->option_ == SoundOption::Mute) return;
    for (const auto& record : records_) {
        record->complete();
    }
    isIncomplete_ = false;
}

void SoundsTable::unloadSounds() {
    stopAllSounds();
    // records_ is already empty when the old records are destroyed, so code run by their
    // destruction finds no half-cleared list.
    std::exchange(records_, {});
}

ChannelInfo SoundsTable::playSound(std::string_view id, PlayParams params) {
    // This reference keeps the record alive while play runs the caller's startUnderCondition.
    const auto record = findUsable(id);
    if (!record || manager()->option_ == SoundOption::Mute) return {};
    if (params.isNarration && !manager()->narration_) return {};
    return record->play(std::move(params));
}

void SoundsTable::stopSound(std::string_view id, const StopParams& params) {
    if (const auto record = findUsable(id)) record->stop(params);
}

void SoundsTable::stopAllSounds() {
    if (!manager()) return;
    // Incomplete records need no check, as they have no slots to stop.
    for (const auto& record : records_) {
        record->stop({});
    }
}

bool SoundsTable::isSoundPlaying(std::string_view id) const {
    const auto record = findUsable(id);
    return record && record->isPlaying();
}

void SoundsTable::setVolume(std::string_view id, double volume, double fadeTime) {
    if (const auto record = findUsable(id)) record->setVolume(volume, fadeTime);
}

SoundManager* SoundsTable::manager() const {
    const auto manager = manager_.lock();
    return manager ? *manager : nullptr;
}

// If two sounds share an id, the one loaded first is found.
Ref<SoundRecord> SoundsTable::find(std::string_view id) const {
    for (const auto& record : records_) {
        if (record->id() == id) return record;
    }
    return nullptr;
}

Ref<SoundRecord> SoundsTable::findUsable(std::string_view id) const {
    return manager() && !isIncomplete_ ? find(id) : nullptr;
}

Ref<SoundsTable> attachSounds(DisplayObject& owner, SoundManager& manager, std::string_view dir,
                              const SoundsInit& soundsInit) {
    auto table = std::make_shared<SoundsTable>(manager, dir, soundsInit);
    // The owner keeps a second handle whose deleter unloads the table instead of deleting it. When
    // the owner drops it the sounds stop, even if others still hold the table, which then finds no
    // sounds.
    owner.keep(Ref<SoundsTable>(table.get(), [table](SoundsTable*) { table->unloadSounds(); }));
    return table;
}

}  // namespace romp
