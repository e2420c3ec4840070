#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvanta {

// The file a path names once every symbolic link met on the way is
// followed, in its folders as in its last component (a relative link counts
// from its own folder; a dangling link gives the path it points to). A link
// in a sticky, world-writable folder (such as /tmp) is followed only when
// its owner is the user or the folder's owner, as the kernel's
// protected-symlinks rule does, so that a link another user planted, to a
// file or to a folder, cannot redirect a write onto someone's file. nullopt
// with `refusal` set when a link is refused or the chain is too long.
std::optional<std::filesystem::path> FollowLinksSafely(const std::filesystem::path& file,
                                                       std::string& refusal);

}  // namespace orvanta
