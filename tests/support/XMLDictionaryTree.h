#pragma once

#include <pugixml.hpp>

#include <string>

#include "core/settings/Dictionary.h"

// The settings file as a document tree, laid out by its own text nodes (a
// line end and TABs before each element) and serialised without added
// whitespace: the model the streamed writer must match byte for byte, and
// the tests' writer of property lists, which the program only reads.
namespace orvanta::testing {

// What follows "<!DOCTYPE " in a property list's document type line.
inline constexpr const char* kPlistDoctype = R"(plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" )"
                                             R"("http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

// The tree of the file: plist false, "xmldict" version "1.1", which keeps
// every kind of value; plist true, property list "plist" version "1.0",
// where nil, colours, file references and other objects become the boolean
// false. Throws std::bad_alloc when pugixml cannot make a node.
pugi::xml_document ExportXMLTree(const Dictionary& dictionary, bool plist);

// That tree serialised: the complete file text.
std::string ExportXMLTreeText(const Dictionary& dictionary, bool plist);

}  // namespace orvanta::testing
