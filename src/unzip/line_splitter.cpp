#include "unzip/line_splitter.h"

#include "unzip/dialect.h"

namespace unzip {

void LineSplitter::Add(const char* data, size_t size) {
    pending_.append(data, size);
    size_t start = 0;
    for (size_t nl; (nl = pending_.find('\n', start)) != std::string::npos; start = nl + 1)
        Emit(pending_.substr(start, nl - start));
    pending_.erase(0, start);
}

void LineSplitter::Finish() {
    if (!pending_.empty()) Emit(std::move(pending_));
    pending_.clear();
}

void LineSplitter::Emit(std::string&& line) {
    if (dialect_ == LineDialect::None)
        line_(std::move(line));
    else
        line_(RewriteListingLine(line, dialect_));
}

}  // namespace unzip
