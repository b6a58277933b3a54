#pragma once

// Helpers shared by the fuzz targets: turning the fuzzer's bytes into the
// UTF-16 text a field holds, and failing loudly when a property breaks.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rescalc::fuzz {

// Stops the run with a message; libFuzzer then saves the input as a crash.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
  std::abort();
}

#define FUZZ_CHECK(condition) \
  ((condition) ? void() : ::rescalc::fuzz::Fail(#condition, __FILE__, __LINE__))

// Each byte as one UTF-16 unit (Latin-1 widened).
inline std::u16string BytesAsUnits(const std::uint8_t* data, std::size_t size) {
  return {data, data + size};
}

// The bytes as UTF-16LE units; an odd last byte is left out.
inline std::u16string BytesAsUtf16Le(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  text.reserve(size / 2);
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  return text;
}

// The bytes as UTF-8, leniently: a three-byte form of a surrogate gives
// that lone surrogate (as WTF-8 does), and a byte that starts no valid
// sequence gives the lone low surrogate U+DC00 + byte. So every sequence of
// UTF-16 units can be written, and readable seeds stay readable.
inline std::u16string DecodeLenientUtf8(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  text.reserve(size);
  std::size_t i = 0;
  const auto continuation = [&](std::size_t at) { return at < size && (data[at] & 0xC0) == 0x80; };
  while (i < size) {
    const std::uint8_t b = data[i];
    std::uint32_t cp = 0;
    std::size_t length = 0;
    if (b < 0x80) {
      cp = b;
      length = 1;
    } else if (b >= 0xC2 && b <= 0xDF && continuation(i + 1)) {
      cp = ((b & 0x1Fu) << 6) | (data[i + 1] & 0x3Fu);
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF && continuation(i + 1) && continuation(i + 2)) {
      cp = ((b & 0x0Fu) << 12) | ((data[i + 1] & 0x3Fu) << 6) | (data[i + 2] & 0x3Fu);
      length = cp >= 0x800 ? 3 : 0;
    } else if (b >= 0xF0 && b <= 0xF4 && continuation(i + 1) && continuation(i + 2) &&
               continuation(i + 3)) {
      cp = ((b & 0x07u) << 18) | ((data[i + 1] & 0x3Fu) << 12) | ((data[i + 2] & 0x3Fu) << 6) |
           (data[i + 3] & 0x3Fu);
      length = cp >= 0x10000 && cp <= 0x10FFFF ? 4 : 0;
    }
    if (length == 0) {
      text.push_back(static_cast<char16_t>(0xDC00 + b));
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      text.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      text.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      text.push_back(static_cast<char16_t>(cp));
    }
    i += length;
  }
  return text;
}

}  // namespace rescalc::fuzz
