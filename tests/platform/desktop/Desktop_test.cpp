/*
 * Drives a whole Desktop on a virtual screen, with pointer, window, sound and file traffic from
 * outside. open starts it on the chosen sound driver and puts a red square on the stage, whose
 * handlers record taps and system events. A test then acts on the screen and calls runsUntil,
 * which steps the desktop until the effect shows.
 */
#include "platform/desktop/Desktop.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include <csignal>
#include <filesystem>

#include "platform/Device.h"
#include "platform/Native.h"
#include "platform/audio/Audio.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/input/Input.h"
#include "support/ScratchFiles.h"
#include "support/VirtualScreen.h"
#include "support/media.h"

namespace romp {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int kRed = 0xff0000;
constexpr int kBlack = 0;

/// A real window on a 1280 by 768 screen, so two units a pixel, with a red square that can be dragged.
struct DesktopTest : testing::Test, test::ScratchFiles {
    // Declared before desktop, so the desktop is destroyed while its screen still exists.
    test::VirtualScreen screen{1280, 768};
    std::unique_ptr<Desktop> desktop;
    Ref<Rectangle> square;
    std::vector<Point> taps;
    std::vector<SystemEvent> events;
    Subscription toneEnd;

    void open(const char* soundDriver) {
#ifdef __SANITIZE_ADDRESS__
        // The graphics driver and the desktop's message bus never free what they allocate as they start.
        const __lsan::ScopedDisabler theirLeaks;
#endif
        // These are set before Desktop::open, since SDL picks its audio driver as its audio
        // starts.
        setenv("SDL_AUDIODRIVER", soundDriver, 1);
        setenv("SDL_DISKAUDIOFILE", (root.path() + "/heard").c_str(), 1);
        setenv("XDG_DATA_HOME", paths.documents.c_str(), 1);
        desktop = Desktop::open("Test window", paths.resources);
        if (!desktop) throw std::runtime_error("no window");

        square = runtime().stage().add<Rectangle>(200, 400, 200, 200);
        square->fill = {1, 0, 0};
        square->onTouch([this](const TouchEvent& touch) {
            // The focus keeps the drag with the square when the pointer jumps outside it, as from
            // pixel 238, 190 to 400, 300.
            if (touch.isBegan()) runtime().input().setFocus(*square, touch.id);
            if (touch.phase == TouchPhase::Moved) square->setPosition(touch.position());
            return true;
        });
        square->onTap([this](const TapEvent& tap) {
            taps.push_back({std::round(tap.x), std::round(tap.y)});
            return true;
        });
        square->keep(runtime().system.connect([this](SystemEvent event) { events.push_back(event); }));
        desktop->step();
    }

    Runtime& runtime() {
        return desktop->runtime();
    }
    void onWindow(const std::string& command) {
        screen.act("search --name 'Test window' " + command);
    }

    // Gives up after 60 seconds, so a lost effect fails the test and does not hang it.
    bool runsUntil(const std::function<bool()>& condition) {
        for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
            desktop->step();
            if (condition()) return true;
        }
        return false;
    }

    void playTone(double seconds, bool& completed) {
        const auto bytes = std::make_shared<const std::string>(test::toneFile("mp3", seconds));
        Audio& audio = runtime().audio();
        // The subscription is kept in a member because the callback would go with it. completed is
        // written by reference, so it must live as long as the wait.
        toneEnd =
            audio.onEnd(audio.play(Sound::fromBytes("tone", bytes)), [&](SoundEnd end) { completed = end.completed; });
    }
};

TEST_F(DesktopTest, ThePointerTapsAndDragsAlsoAfterAResize) {
    open("dummy");
    EXPECT_EQ(runtime().device().pixelWidth, 1280);
    // The visible area is 2560 by 1536 units and starts at x = -256, so pixel 228, 200 is unit 228
    // * 2 - 256 = 200, 200 * 2 = 400, the centre of the square.
    ASSERT_TRUE(runsUntil([&] { return screen.colourAt(228, 200) == kRed; }));

    screen.act("mousemove 238 190 click 3 click 1");
    ASSERT_TRUE(runsUntil([&] { return !taps.empty(); }));
    screen.act("mousedown 1 mousemove 400 300 mousemove 640 384 mouseup 1 mousemove 10 10");
    ASSERT_TRUE(runsUntil([&] { return screen.colourAt(640, 384) == kRed; }));
    EXPECT_EQ(screen.colourAt(228, 200), kBlack);

    // Half as wide and just as high: four units a pixel, between two bars.
    onWindow("windowsize 640 768");
    // The picture is now 640 by 384 pixels under a bar of 192, so this pixel is unit 340 * 4 - 256
    // = 1104, (404 - 192) * 4 = 848, within the square's 924 to 1124 by 668 to 868. The next one
    // checked is at y = 912, below it.
    ASSERT_TRUE(runsUntil([&] { return screen.colourAt(340, 404) == kRed; }));
    EXPECT_EQ(screen.colourAt(320, 420), kBlack);
    screen.act("mousemove 330 394 click 1");
    ASSERT_TRUE(runsUntil([&] { return taps.size() > 1; }));
    EXPECT_THAT(taps, ElementsAre(Point{220, 380}, Point{1064, 808}));
}

TEST_F(DesktopTest, TwoFingersKeepTheirOwnTouches) {
    open("dummy");
    runtime().input().setMultitouch(true);
    // The virtual screen cannot be touched, so the fingers start from the window's event queue.
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        // SDL gives finger positions as fractions of the window, hence the divisions.
        SDL_Event event{.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x / 1280, .y = y / 768}};
        SDL_PushEvent(&event);
    };
    finger(SDL_FINGERDOWN, 70, 228, 200);
    finger(SDL_FINGERDOWN, 71, 238, 190);
    finger(SDL_FINGERUP, 71, 238, 190);
    // Finger 71 has tapped and lifted by now, yet finger 70 must still drag the square, to 640 * 2
    // - 256 = 1024, 384 * 2 = 768.
    finger(SDL_FINGERMOTION, 70, 640, 384);
    desktop->step();
    EXPECT_THAT(taps, ElementsAre(Point{220, 380}));
    EXPECT_LT(distance(square->position(), {1024, 768}), 0.01);
}

TEST_F(DesktopTest, PuttingTheWindowAwayStopsTheClockAndClosingSendsTheExitEvent) {
    open("dummy");
    onWindow("windowunmap");
    ASSERT_TRUE(runsUntil([&] { return runtime().isSuspended(); }));
    const auto ticks = runtime().clock().ticks();
    desktop->step();
    EXPECT_EQ(runtime().clock().ticks(), ticks);
    onWindow("windowmap");
    ASSERT_TRUE(runsUntil([&] { return !runtime().isSuspended(); }));
    // The time spent unmapped is not made up: resuming runs one tick.
    EXPECT_EQ(runtime().clock().ticks(), ticks + 1);

    // run keeps control until the desktop ends, so the signal has to come from a timer that fires
    // inside it.
    square->after(100, [] { std::raise(SIGTERM); });
    desktop->run();
    using enum SystemEvent;
    EXPECT_THAT(events, ElementsAre(Suspend, Resume, Start, Exit));
}

TEST_F(DesktopTest, SoundReachesTheDevice) {
    open("disk");
    bool completed = false;
    playTone(0.5, completed);
    ASSERT_TRUE(runsUntil([&] {
        const std::string heard = Files({root.path()}, log).read("heard").value_or("");
        // The disk driver writes its output to the file heard. Silence would be zeros, so more
        // than 50,000 other bytes are asked for.
        return completed && std::ranges::count(heard, '\0') + 50'000 < std::ssize(heard);
    }));
}

TEST_F(DesktopTest, WithoutASoundDeviceCompletionsStillComeInRealTime) {
    open("no such driver");
    bool completed = false;
    playTone(0.5, completed);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(runsUntil([&] { return completed; }));
    // The bound leaves 150 ms of slack, as start is read after the tone has begun.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 350ms);
}

TEST_F(DesktopTest, KeepsFilesInTheDataFolderAndHandsLinksToTheOpenerUntouched) {
    open("dummy");
    runtime().files().write("saved", Folder::Documents, "gold");
    EXPECT_EQ(files.read("romp-ahoy/saved", Folder::Documents), "gold");

    // This opener writes its first argument to a file. It runs with no other folder on PATH
    // because it names sh by its full path and printf is built into the shell.
    addResource("xdg-open", "#!/bin/sh\nprintf %s \"$1\" > " + paths.resources + "/opened\n");
    std::filesystem::permissions(paths.resources + "/xdg-open", std::filesystem::perms::owner_all);
    const std::string searchPath = getenv("PATH");
    // A shell would run the $(id) and split the text at & and ;, so the bytes match only if no
    // shell interprets them.
    const std::string link = "https://a.test/?a=$(id)&b='c d';e";
    setenv("PATH", paths.resources.c_str(), 1);
    runtime().native().openUrl(link);
    setenv("PATH", searchPath.c_str(), 1);
    EXPECT_TRUE(runsUntil([&] { return files.read("opened") == link; }));
}

}  // namespace
}  // namespace romp
