#pragma once

#include <gmock/gmock.h>

#include "platform/Native.h"
#include "playtest/Game.h"
#include "support/HttpsServer.h"

namespace romp::test {

inline const std::string kDataPath = "/more-apps/data/more_apps_info.txt";
inline const std::string kParentsPath = "/rompahoy-for-parents-ios";

/// The whole game, built for a publisher whose server runs on the loopback address. It serves site/apps.json, with
/// its pictures and film, and a parents' page. The test fails for any ERROR or WARNING line.
class PublisherTest : public testing::Test {
protected:
    PublisherTest();
    void TearDown() override;

    /// Starts the game afresh with `options` and waits until the home screen has loaded its promotion.
    void start();
    void goHome();
    /// From the home screen.
    void openMoreApps();
    void openParents();

    /// The text of site/apps.json, with each first of a pair replaced by its second.
    std::string dataText(const std::vector<std::pair<std::string, std::string>>& changes = {}) const;
    int requestsFor(const std::string& path) const;
    /// Every file in or beside the game's writable folders, the saved progress aside.
    std::vector<std::string> filesWritten();

    Player& player() { return game->player(); }
    Settings& settings() { return game->app().toolkit().settings; }
    bool sees(std::string_view name) { return player().findOnScreen(name).has_value(); }
    void tapAndWait(std::string_view name);
    const Native::Record& record() { return game->runtime().native().record(); }
    void loseConnection() { settings().probeHost = "127.0.0.1:1"; }

    HttpsServer server;
    GameOptions options;
    std::optional<Game> game;
};

}  // namespace romp::test
