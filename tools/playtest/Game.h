#pragma once

#include "app/App.h"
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
    ~Game() { runtime().system.emit(SystemEvent::Exit); }

    Runtime& runtime() { return machine_.runtime(); }
    App& app() { return app_; }
    Player& player() { return player_; }

    /// The progress that the next run would start with.
    GameData savedProgress() {
        GameData saved(runtime().files(), app_.toolkit().settings, app_.catalogue().places());
        saved.loadPersistentData();
        return saved;
    }

private:
    Headless machine_;
    App app_;
    Player player_;
};

}  // namespace romp
