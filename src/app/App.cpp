#include "app/App.h"

#include "platform/Native.h"
#include "platform/Runtime.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"

namespace romp {

App::App(Runtime& runtime, AppOptions options) : toolkit_(runtime, options.switches) {
    runtime.native().hideStatusBar();
    runtime.input().setMultitouch(true);
    if (!options.startLevel.empty()) runtime.log().report("ERROR: there is no level " + options.startLevel);
}

App::~App() {
    // The scenes use what this object owns.
    toolkit_.runtime.scenes().removeAll();
}

}  // namespace romp
