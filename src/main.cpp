#include <cstdlib>

#include "app/App.h"
#include "platform/desktop/Desktop.h"

int main() {
    const auto desktop = romp::Desktop::open("Romp Ahoy");
    if (!desktop) return EXIT_FAILURE;
    romp::App app(desktop->runtime());
    desktop->run();
    return EXIT_SUCCESS;
}
