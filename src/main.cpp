/*
 * Opens the desktop and runs the app on its runtime; with no desktop it returns a failure code.
 */
#include <cstdlib>
#include <string>

#include "app/App.h"
#include "platform/desktop/Desktop.h"
#include "toolkit/config.h"

int main() {
    const auto desktop = romp::Desktop::open(std::string(romp::config::appName).c_str());
    if (!desktop) return EXIT_FAILURE;
    romp::App app(desktop->runtime());
    desktop->run();
    return EXIT_SUCCESS;
}
