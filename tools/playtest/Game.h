#pragma once

#include <memory>

#include "app/App.h"
#include "platform/files/Files.h"
#include "platform/headless/Headless.h"
#include "playtest/driver/Player.h"

namespace romp {

struct GameOptions {
    HeadlessOptions machine;
    AppOptions app;
};

/// One run of the real game without a window, from its start event to its exit event, and a player for it.
class Game {
public:
    explicit Game(const GameOptions& options = {})
        : machine_(options.machine), app_(runtime(), options.app), player_(runtime()) {
        runtime().system.emit(SystemEvent::Start);
    }
    ~Game() { runtime().end(); }

    Runtime& runtime() { return machine_.runtime(); }
    App& app() { return app_; }
    Player& player() { return player_; }

    /// The progress that the next run would start with, once this one has ended other than by a kill.
    GameData savedProgress() { return progressIn(runtime().files()); }
    /// What another run would find on the disk now, saves still on their way aside: the progress that a kill would
    /// leave.
    GameData progressOnDisk() {
        if (!anotherRun_) anotherRun_ = std::make_unique<Files>(runtime().files().folders(), runtime().log());
        return progressIn(*anotherRun_);
    }

private:
    GameData progressIn(Files& files) {
        GameData saved(files, app_.toolkit().settings, app_.catalogue().places());
        saved.loadPersistentData();
        return saved;
    }

    Headless machine_;
    App app_;
    Player player_;
    std::unique_ptr<Files> anotherRun_;
};

}  // namespace romp
