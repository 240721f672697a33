/*
 * Checks the text console, which turns command lines into input and answers in JSON, and the
 * monkey, which plays at random from a seed. Both act on a headless game whose one full-screen
 * sheet records the touches, taps, keys and system events that reach it. The tests compare that
 * record, the game clock and the console's answers.
 */
#include "playtest/driver/Console.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/audio/Audio.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/headless/Headless.h"
#include "platform/input/Input.h"
#include "playtest/driver/Monkey.h"
#include "playtest/driver/Player.h"
#include "support/ScratchFiles.h"
#include "support/media.h"

namespace romp {
namespace {

using testing::ElementsAre;

/// A screen that writes down all that happens to it.
struct Recorder : test::ScratchFiles {
    Headless machine{{.resources = paths.resources}};
    Runtime& runtime = machine.runtime();
    Player player{runtime};
    std::vector<std::string> events;
    std::set<int> fingers;
    size_t mostFingers = 0;

    Recorder() {
        runtime.input().setMultitouch(true);
        const auto sheet = runtime.stage().add<Rectangle>(1024, 768, 2048, 1536);
        sheet->onTouch([this](const TouchEvent& touch) {
            // The phase is used as an index, so these names must stay in the order of the enum's
            // values.
            constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
            events.push_back(kPhases[static_cast<int>(touch.phase)] +
                             Json(Json::Array{touch.id, touch.x, touch.y}).dump());
            // A finger leaves the set when its touch ends or is cancelled, so the set's size is
            // the number of fingers down now.
            touch.isOver() ? void(fingers.erase(touch.id)) : void(fingers.insert(touch.id));
            mostFingers = std::max(mostFingers, fingers.size());
            return true;
        });
        sheet->onTap([this](const TapEvent&) { return events.emplace_back("tap"), true; });
        sheet->keep(runtime.input().key.connect([this](const KeyEvent& key) { events.push_back(key.keyName); }));
        sheet->keep(runtime.system.connect([this](SystemEvent) { events.push_back("system"); }));
    }
};

struct ConsoleTest : testing::Test, Recorder {
    Console console{runtime, player};
};

TEST_F(ConsoleTest, TouchesTakeOneTickEachAndWaitsWholeTicks) {
    for (const char* line :
         {"down 10 20.5 7", " move  300 20\t7\r", "up 300 20 7", "key back", "tap 5 6", "wait 1000"}) {
        EXPECT_EQ(console.answer(line)["ok"], true) << line;
    }
    EXPECT_EQ(console.answer("state")["time"], 1200);
    EXPECT_THAT(events, ElementsAre("began[7,10,20.5]", "moved[7,300,20]", "ended[7,300,20]", "back", "back",
                                    "began[1,5,6]", "ended[1,5,6]", "tap"));
}

TEST_F(ConsoleTest, ABadCommandAnswersAnErrorAndTakesNoTime) {
    for (const char* line : {"", "dance", "wait", "wait -1", "wait 1e99", "wait 5s", "tap 1", "tap nan 1", "tap 1 2 3",
                             "down 1 2 x", "key enter", "find", "shot", "shot /no/such/folder/a.png", "\xff"}) {
        // The answer is written out and parsed again, so even the byte \xff, which is not valid
        // UTF-8, must lead to well-formed JSON.
        EXPECT_TRUE(Json::parse(console.answer(line).dump()).value()["error"].string()) << line;
    }
    EXPECT_EQ(runtime.nowMs(), 0);
}

TEST_F(ConsoleTest, FindsVisibleObjectsWhereTheyAreOnScreen) {
    const auto group = runtime.stage().addGroup({100, 200});
    group->scale(-2, 2);
    group->alpha = 0.5;
    for (int i = 0; i < 3; ++i) {
        group->add<Rectangle>(10, 20, 30, 40)->myName = "gold coin";
    }
    group->child(1)->isVisible = false;
    group->child(2)->alpha = 0;
    // Mirrored and doubled, the child at (10, 20) lands at 100 - 20 = 80 and 200 + 40 = 240. Its
    // width is still reported as a positive 60, and the alpha is the group's. The hidden child and
    // the one with alpha 0 are left out.
    EXPECT_EQ(console.answer("find gold coin").dump(),
              R"({"found":[{"x":80,"y":240,"width":60,"height":80,"alpha":0.5}]})");
    group->isVisible = false;
    EXPECT_EQ(console.answer("find gold coin").dump(), R"({"found":[]})");
    EXPECT_THROW(player.tapOn("gold coin"), PlayerStuck);
}

TEST_F(ConsoleTest, StateTellsOfSoundsAndOfUnprintedErrors) {
    addResource("sounds/ding.mp3", test::toneFile("mp3", 0.5));
    runtime.audio().play(runtime.audio().load("sounds/ding.mp3"));
    runtime.log().note("WARNING: rocks ahead");
    // The tone lasts 500 ms, so it still sounds after 460 and is over once 60 more have passed.
    console.answer("wait 460");
    EXPECT_EQ(console.answer("state")["sounds"].dump(), R"(["ding.mp3"])");
    console.answer("wait 60");
    EXPECT_EQ(console.answer("state")["sounds"].dump(), "[]");
    EXPECT_EQ(console.answer("state")["errors"].dump(), R"(["WARNING: rocks ahead"])");
}

TEST(Monkey, UsesEveryKindOfInputAndRepeatsItselfForASeed) {
    int closed = 0;
    // Each run gets a fresh game, so runs share nothing but the count of those that closed theirs.
    const auto play = [&](std::uint64_t seed) {
        Recorder screen;
        Monkey(screen.runtime, screen.player, seed).play(5 * 60'000);
        // It plays all its time, unless it has the game closed while it is put aside.
        const bool hasClosed = screen.player.hasExited();
        EXPECT_EQ(screen.runtime.nowMs() < 5 * 60'000, hasClosed) << seed;
        EXPECT_EQ(screen.runtime.isSuspended(), hasClosed) << seed;
        closed += hasClosed;
        EXPECT_GE(screen.mostFingers, 3u) << seed;
        return screen.events;
    };
    const std::vector<std::string> events = play(1);
    for (const char* kind : {"tap", "moved", "cancelled", "back", "system"}) {
        EXPECT_TRUE(std::ranges::any_of(events, [&](auto& event) { return event.starts_with(kind); })) << kind;
    }
    // Compared inside EXPECT_TRUE so that a failure does not print two very long lists.
    EXPECT_TRUE(play(1) == events);
    EXPECT_FALSE(play(2) == events);
    for (std::uint64_t seed = 3; seed <= 8; ++seed) {
        play(seed);
    }
    EXPECT_GT(closed, 0);
    // Nine runs are counted, since seed 1 is played twice, so at least two must last the full five
    // minutes.
    EXPECT_LT(closed, 8);
}

}  // namespace
}  // namespace romp
