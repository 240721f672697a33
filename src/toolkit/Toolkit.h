#pragma once

#include <optional>
#include <string_view>

#include "toolkit/Screen.h"
#include "toolkit/Settings.h"
#include "toolkit/common/NetworkProbes.h"
#include "toolkit/common/fonts.h"
#include "toolkit/common/mOut.h"
#include "toolkit/sounds/SoundManager.h"

namespace romp {

class Runtime;

/// What all screens and levels share for the length of a run. The game makes one right after its Runtime and hands it
/// down; the rest of the toolkit is free functions in `common`, which find the runtime through their display object.
class Toolkit {
public:
    /// How many channels are kept for music.
    static constexpr int reservedChannels = 2;

    explicit Toolkit(Runtime& runtime, const BuildSwitches& switches = compiledSwitches());
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    Runtime& runtime;
    Settings settings;
    Screen screen;
    SoundManager sounds;
    NetworkProbes probes;
    /// Absent until `setFonts`.
    std::optional<FontSet> fontsStyle1;

    /// Logs the items as one line, joined by ", ", in builds that enable prints.
    template <class... Items>
    void mOut(const Items&... items) const {
        common::mOut(runtime, items...);
    }

    /// Measures the visible area again.
    void setScreenDims();
    void setFonts(std::string_view languageId) { fontsStyle1 = fontSetFor(languageId); }
    /// The channel of "homeMusic" or "mapMusic".
    int getReservedChannel(std::string_view id) const;
    /// Shows the store's review prompt where there is one and the build allows it.
    void askForReview();

    bool physicsActive() const;
    /// At the application's exit: pauses the physics world.
    void destroyCommon();
};

}  // namespace romp
