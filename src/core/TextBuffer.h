#pragma once

#include <array>
#include <cstddef>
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
    if (spilled_) {
      spill_.append(text);
    } else if (text.size() <= inline_.size() - size_) {
      text.copy(inline_.data() + size_, text.size());
      size_ += text.size();
    } else {
      spill_.assign(inline_.data(), size_);
      spill_.append(text);
      spilled_ = true;
    }
  }

  void Append(char c) { Append(std::string_view(&c, 1)); }

  std::string Take() const { return std::string(View()); }

  std::string_view View() const {
    return spilled_ ? std::string_view(spill_) : std::string_view(inline_.data(), size_);
  }

private:
  std::array<char, 128> inline_;
  std::size_t size_ = 0;
  bool spilled_ = false;
  std::string spill_;
};

}  // namespace orvanta
