// The listing thread and the parsers that turn UnZip's member lines into records.
#pragma once

#include <string>

#include "mainwin/entry_record.h"
#include "platform/message_box.h"

namespace unzip {

// Thread procedure: lists the archive into the container, totals, titles, recall.
void ListZip(std::string archivePath);
// Starts ListZip on a worker thread with its own copy of the path; false when it cannot.
bool StartListZip(const std::string& archivePath);
void ReadListFile(platform::Window* owner, const std::string& listPath);

// One line of the short (Mode 1) or verbose (Mode 2) listing as a record.
mainwin::EntryRecord ParseMode1Line(const std::string& line);
mainwin::EntryRecord ParseMode2Line(const std::string& line);

}  // namespace unzip
