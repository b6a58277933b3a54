#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rescalc {

// The window's seven text fields, by their control names. Text1 to Text3
// belong to the parallel group, Text4 to Text7 to the divider group. The
// second names say which quantity each holds, for the code that works on
// quantities rather than on the window's controls.
enum class Field : std::uint8_t {
  Text1,
  Text2,
  Text3,
  Text4,
  Text5,
  Text6,
  Text7,
  R1A = Text1,   // first resistor of the parallel pair
  R1B = Text2,   // second resistor of the parallel pair
  R = Text3,     // the pair's resistance, labelled 结果
  R1 = Text4,    // divider resistor from VCC to the tap
  R2 = Text5,    // divider resistor from the tap to ground
  Vcc = Text6,   // voltage across the whole divider
  Vref = Text7,  // voltage at the tap
};

inline constexpr std::size_t kFieldCount = 7;

inline constexpr std::array<Field, kFieldCount> kAllFields{Field::Text1, Field::Text2, Field::Text3,
                                                           Field::Text4, Field::Text5, Field::Text6,
                                                           Field::Text7};

constexpr std::size_t FieldIndex(Field field) noexcept { return static_cast<std::size_t>(field); }

// What a field holds: R1A, R1B, the result, R1 and R2 are resistances,
// VCC and VREF voltages. A unit typed into a field must be of its kind.
enum class Quantity : std::uint8_t { Resistance, Voltage };

constexpr Quantity QuantityOf(Field field) noexcept {
  return field == Field::Vcc || field == Field::Vref ? Quantity::Voltage : Quantity::Resistance;
}

}  // namespace rescalc
