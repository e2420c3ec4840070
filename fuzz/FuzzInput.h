#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Takes choices off the front of a fuzzer's input and leaves the rest as text.
class FuzzInput {
public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : text(reinterpret_cast<const char*>(data), size) {}

  unsigned choice(unsigned count) {
    if (text.empty() || count == 0) return 0;
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte % count;
  }
  std::string_view rest() const { return text; }

private:
  std::string_view text;
};
