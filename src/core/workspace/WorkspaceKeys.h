#pragma once

#include <string>

// Every key the workspace keeps in the preferences, with its default. The
// window restores each control from here when it opens and stores it back
// when it closes. What each key's value means, when it is written and how
// the two blocks are laid out: docs/settings-file.md.
namespace orvanta::workspace_keys {

inline const std::string kWindowLeft = "MWin.Left";         // text; default: where the window is
inline const std::string kWindowTop = "MWin.Top";           // text; default: where the window is
inline const std::string kWindowHeight = "MWin.Height";     // text; default: the laid-out height
inline const std::string kFromEpoch = "fromEpochA";         // epoch text; default ""
inline const std::string kToEpoch = "toEpochA";             // epoch text; default ""
inline const std::string kInFormat = "inFormat";            // descriptor string
inline const std::string kOutFormat = "outFormat";          // descriptor string
inline const std::string kDataEntryMask = "DataEntryMask";  // boolean; default true
inline const std::string kFileFormat = "fileFormat";        // chooser row text
inline const std::string kListFormat = "ListFormat";        // chooser row text
inline const std::string kContentsCount = "nContents";      // 64-bit integer; default 0
inline const std::string kContentsRA = "Contents.RA.";      // + row index; text; default "0"
inline const std::string kContentsDec = "Contents.Dec.";    // + row index; text; default "0"
// Bytes: the rows' positions. Absent in files of earlier versions.
inline const std::string kContentsPositions = "Contents.Positions";
// Bytes: the rows' labels (a star's name). Stored only while a row has a
// label; earlier versions leave it alone.
inline const std::string kContentsLabels = "Contents.Labels";
// Bytes: the rows' motions (proper motions, parallax, radial velocity).
// Stored only while a row has a motion; earlier versions leave it alone.
inline const std::string kContentsMotions = "Contents.Motions";

// Written only once they differ from their defaults (or were stored before),
// so a file of an earlier version is not changed by a run that changes nothing.
inline const std::string kFromFrame = "fromFrame";      // a FrameName(); default FK5
inline const std::string kToFrame = "toFrame";          // as kFromFrame
inline const std::string kExactEpochs = "ExactEpochs";  // boolean; default false
inline const std::string kLastFolder = "LastFolder";    // text; default "": the list files' folder

inline const std::string kDefaultInFormat = "HH MM\t+DD MM\tY\t1\t1";
inline const std::string kDefaultOutFormat = "HH MM SS\t+DD MM SS\tY\t1\t0";
inline constexpr bool kDefaultDataEntryMask = true;
inline const std::string kDefaultListLayout = "Tab-separated";
inline const std::string kDefaultContentsText = "0";
inline const std::string kDefaultFrame = "FK5";
inline constexpr bool kDefaultExactEpochs = false;
inline const std::string kDefaultLastFolder = "";

}  // namespace orvanta::workspace_keys
