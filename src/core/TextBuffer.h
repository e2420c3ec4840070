#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace orvanta {

// Collects a short text on the stack and hands it out as one string or as a
// view, so that writing or reading a coordinate costs no allocation beyond its
// result. Texts longer than the inline space (only out-of-range values or
// unusually long fields get there) move to the heap. A view stays valid until
// the next Append.
class TextBuffer {
public:
  void Append(std::string_view text) {
    if (!spilled_ && text.size() <= inline_.size() - size_) {
      CopyInline(text);
    } else {
      AppendSpilled(text);
    }
  }

  void Append(char c) {
    if (!spilled_ && size_ < inline_.size()) {
      inline_[size_++] = c;
    } else {
      AppendSpilled(std::string_view(&c, 1));
    }
  }

  std::string Take() const { return std::string(View()); }

  std::string_view View() const {
    return spilled_ ? std::string_view(spill_) : std::string_view(inline_.data(), size_);
  }

private:
  void AppendSpilled(std::string_view text) {
    if (!spilled_) {
      spill_.assign(inline_.data(), size_);
      spilled_ = true;
    }
    spill_.append(text);
  }

  // A field's pieces are a few bytes each: fixed-size moves (two of them,
  // overlapping as needed) copy those without the call a copy of unknown
  // length costs.
  void CopyInline(std::string_view text) {
    char* to = inline_.data() + size_;
    const char* from = text.data();
    const std::size_t length = text.size();
    if (length >= 8 && length <= 16) {
      std::memcpy(to, from, 8);
      std::memcpy(to + length - 8, from + length - 8, 8);
    } else if (length >= 4 && length < 8) {
      std::memcpy(to, from, 4);
      std::memcpy(to + length - 4, from + length - 4, 4);
    } else if (length >= 2 && length < 4) {
      std::memcpy(to, from, 2);
      std::memcpy(to + length - 2, from + length - 2, 2);
    } else if (length == 1) {
      to[0] = from[0];
    } else if (length > 16) {
      std::memcpy(to, from, length);
    }
    size_ += length;
  }

  std::array<char, 128> inline_;
  std::size_t size_ = 0;
  bool spilled_ = false;
  std::string spill_;
};

}  // namespace orvanta
