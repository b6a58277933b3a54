#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rescalc {

// The window's seven text fields, by their control names. Text1 to Text3
// belong to the parallel group, Text4 to Text7 to the divider group.
enum class Field : std::uint8_t { Text1, Text2, Text3, Text4, Text5, Text6, Text7 };

inline constexpr std::size_t kFieldCount = 7;

inline constexpr std::array<Field, kFieldCount> kAllFields{Field::Text1, Field::Text2, Field::Text3,
                                                           Field::Text4, Field::Text5, Field::Text6,
                                                           Field::Text7};

constexpr std::size_t FieldIndex(Field field) noexcept { return static_cast<std::size_t>(field); }

// What a field holds: R1A, R1B, the result, R1 and R2 are resistances,
// VCC and VREF voltages. A unit typed into a field must be of its kind.
enum class Quantity : std::uint8_t { Resistance, Voltage };

constexpr Quantity QuantityOf(Field field) noexcept {
  return field == Field::Text6 || field == Field::Text7 ? Quantity::Voltage : Quantity::Resistance;
}

}  // namespace rescalc
