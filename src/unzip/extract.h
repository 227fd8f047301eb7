// Extraction: one UnZip run per record, on a worker thread that walks the container.
#pragma once

#include <string>

namespace unzip {

struct ExtractJob {
    std::string options;      // -qqo, -qqn, -qqoj or -qqnj
    std::string archivePath;  // a copy of ArchivePath
    std::string destination;  // a copy of ExtractTarget, ending in '/'
};

std::string BuildExtractOptions(int overwrite, int folderNames);
void ExtractSelected(ExtractJob job);
void ExtractAll(ExtractJob job);
// Starts ExtractSelected or ExtractAll on a worker thread; false when it cannot.
bool StartExtraction(ExtractJob job, bool selectedOnly);
void UnzipExtract(const std::string& options, const std::string& archivePath,
                  const std::string& memberPath, std::string& destination);
void ShowExtracting(const std::string& memberPath);

}  // namespace unzip
