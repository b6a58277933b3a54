#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rescalc {

// The window's six buttons, by their control names. Command1 and Command2
// calculate (parallel, divider); Command3 clears, Command4 starts the
// calculator, Command5 shows About and Command6 ends the program.
enum class Command : std::uint8_t { Command1, Command2, Command3, Command4, Command5, Command6 };

inline constexpr std::size_t kCommandCount = 6;

inline constexpr std::array<Command, kCommandCount> kAllCommands{
    Command::Command1, Command::Command2, Command::Command3,
    Command::Command4, Command::Command5, Command::Command6};

constexpr std::size_t CommandIndex(Command command) noexcept {
  return static_cast<std::size_t>(command);
}

}  // namespace rescalc
