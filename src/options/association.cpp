#include "options/association.h"

#include <QCoreApplication>
#include <algorithm>
#include <new>
#include <optional>

#include "desktop/desktop.h"
#include "look/error_box.h"
#include "util/translation.h"
#include "state/program.h"
#include "util/display_text.h"

namespace options {

namespace {

// A type's entry as stored: none when it is missing or empty; `failed` when the list is
// there but could not be read (the user has been told).
struct StoredValue {
    std::optional<std::string> value;
    bool failed = false;
};

StoredValue ReadStoredValue(QWidget* owner, const std::string& path, const std::string& mimeType) {
    StoredValue result;
    if (mimeType.empty()) return result;
    try {
        const desktop::AssociationEntry entry = desktop::QueryAssociation(path, mimeType);
        if (entry.state == desktop::EntryState::Unreadable) {
            look::ShowError(owner,
                            util::BytesOf(QCoreApplication::translate("Association",
                                                                      "\nQuery profile data.\n")),
                            true);
            result.failed = true;
        } else if (entry.state == desktop::EntryState::Found && !entry.value.empty()) {
            result.value = entry.value;
        }
    } catch (const std::bad_alloc&) {
        look::ShowError(
            owner,
            util::BytesOf(QCoreApplication::translate("Association", "\nNot enough memory.\n")),
            true);
        result.failed = true;
    }
    return result;
}

}  // namespace

std::vector<std::string> ZipPatternTypes() {
    std::vector<std::string> types;
    for (const char* pattern : kZipPatterns) types.push_back(desktop::MimeTypeOfPattern(pattern));
    return types;
}

std::vector<std::string> DistinctTypes(const std::vector<std::string>& types) {
    std::vector<std::string> distinct;
    for (const std::string& type : types)
        if (!type.empty() && std::find(distinct.begin(), distinct.end(), type) == distinct.end())
            distinct.push_back(type);
    return distinct;
}

std::vector<std::string> HandleList(const std::string& value) {
    std::vector<std::string> handles;
    size_t pos = 0;
    while (pos < value.size()) {
        size_t end = value.find(';', pos);
        if (end == std::string::npos) end = value.size();
        std::string handle = value.substr(pos, end - pos);
        while (!handle.empty() && (handle.front() == ' ' || handle.front() == '\t'))
            handle.erase(handle.begin());
        while (!handle.empty() && (handle.back() == ' ' || handle.back() == '\t'))
            handle.pop_back();
        if (!handle.empty()) handles.push_back(handle);
        pos = end + 1;
    }
    return handles;
}

std::string HandleValue(const std::vector<std::string>& handles, bool trailingSeparator) {
    std::string value;
    for (size_t i = 0; i < handles.size(); ++i) {
        if (i > 0) value += ';';
        value += handles[i];
    }
    if (trailingSeparator && !value.empty()) value += ';';
    return value;
}

void PutFirst(std::vector<std::string>& handles, const std::string& handle) {
    auto at = std::find(handles.begin(), handles.end(), handle);
    if (at == handles.end()) {
        handles.insert(handles.begin(), handle);
    } else {
        std::rotate(handles.begin(), at, at + 1);
    }
}

void MakeDefaultForType(QWidget* owner, const std::string& mimeType) {
    const std::string path = desktop::MimeAppsPath();
    const StoredValue stored = ReadStoredValue(owner, path, mimeType);
    // An entry that exists but could not be read is left as it is: writing only our
    // handle would drop every other program associated with the type.
    if (stored.failed) return;
    std::vector<std::string> handles =
        stored.value ? HandleList(*stored.value) : std::vector<std::string>{};

    const std::string handle = desktop::FindDesktopEntry(kObjectId);
    if (handle.empty()) {
        look::ShowError(owner,
                        util::Fill(QCoreApplication::translate(
                                       "Association", "Desktop object \"%1\" not found.\n "),
                                   {kObjectId}),
                        true);
        return;
    }
    PutFirst(handles, handle);
    // Written back in the form it had ("a;b" stays without the closing ';').
    const bool trailing = !stored.value || stored.value->back() == ';';
    const std::string value = HandleValue(handles, trailing);
    // Already so: the file is left alone (the ZIP patterns share one type, and only the
    // first of them needs to rewrite it).
    if (stored.value == value) return;
    if (mimeType.empty() || desktop::WriteAssociation(path, mimeType, value) != 0)
        look::ShowError(owner,
                        util::BytesOf(QCoreApplication::translate(
                            "Association", "\nError writing zip association data.\n ")),
                        true);
}

}  // namespace options
