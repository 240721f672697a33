#pragma once

#include "support/ScratchFiles.h"
#include "support/ToolkitTest.h"
#include "support/media.h"

namespace romp::test {

/// A toolkit whose resources hold "snd/a.wav" and "snd/b.wav", each one second long.
class SoundsFixture : ScratchFiles, public ToolkitTest {
protected:
    SoundsFixture() : ToolkitTest({.resources = paths.resources}) {
        static const std::string tone = toneFile("wav", 1, 8000);
        addResource("snd/a.wav", tone);
        addResource("snd/b.wav", tone);
        toolkit.sounds.initSounds(Toolkit::reservedChannels);
    }
};

}  // namespace romp::test
