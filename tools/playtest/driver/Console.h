#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/files/Json.h"

namespace romp {

class Player;
class Runtime;

/// The playtest tool's command language: one line in, one JSON answer out. See tools/playtest/README.md.
class Console {
public:
    Console(Runtime& runtime, Player& player) : runtime_(runtime), player_(player) {}

    Json answer(std::string_view line);

private:
    Json touch(const std::string& command, std::span<const std::string> words);
    Json find(std::string_view name) const;
    Json state() const;
    Json done() const;

    Runtime& runtime_;
    Player& player_;
};

}  // namespace romp
