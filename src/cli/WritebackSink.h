#pragma once

#include <cstdio>

#include "core/lists/ListRecordWriter.h"

namespace orvanta::cli {

// ListRecordWriter::StreamSink, but on a regular file it has the system
// start writing each few megabytes to disk as they come, so that the flush
// to disk before the file is put in place waits for the last few only
// instead of the whole file, while the other threads have nothing to do.
ListRecordWriter::Sink WritebackSink(std::FILE* stream);

}  // namespace orvanta::cli
