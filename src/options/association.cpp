#include "options/association.h"

#include <algorithm>
#include <new>

#include "desktop/desktop.h"
#include "desktop/message_box.h"
#include "look/error_box.h"
#include "state/program.h"

namespace options {

ProfileData ReadProfileData(QWidget* owner, const std::string& application, const std::string& key,
                            const std::string& profile) {
    ProfileData result;
    // The association entries of the shell are the default applications of a MIME type.
    if (application != kAssocApplication) return result;
    const std::string mimeType = desktop::MimeTypeOfPattern(key);
    if (mimeType.empty()) return result;
    try {
        const desktop::AssociationEntry entry = desktop::QueryAssociation(profile, mimeType);
        if (entry.state == desktop::EntryState::Unreadable) {
            look::ShowError(owner, "\nQuery profile data.\n", true);
            result.failed = true;
        } else if (entry.state == desktop::EntryState::Found && !entry.value.empty()) {
            result.data = entry.value;
        }
    } catch (const std::bad_alloc&) {
        look::ShowError(owner, "\nNot enough memory.\n", true);
        result.failed = true;
    }
    return result;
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

void MakeDefaultForFilter(QWidget* owner, const std::string& filter) {
    const std::string profile = desktop::MimeAppsPath();
    const ProfileData entry = ReadProfileData(owner, kAssocApplication, filter, profile);
    // An entry that exists but could not be read is left as it is: writing only our
    // handle would drop every other program associated with the pattern.
    if (entry.failed) return;
    std::vector<std::string> handles =
        entry.data ? HandleList(*entry.data) : std::vector<std::string>{};

    const std::string handle = desktop::QueryObject(kObjectId);
    if (handle.empty()) {
        look::ShowError(owner, state::Format("Desktop object \"%s\" not found.\n ", kObjectId),
                        true);
        return;
    }
    PutFirst(handles, handle);
    // Written back in the form it had ("a;b" stays without the closing ';').
    const bool trailing = !entry.data || entry.data->back() == ';';
    const std::string mimeType = desktop::MimeTypeOfPattern(filter);
    if (mimeType.empty() ||
        desktop::WriteAssociation(profile, mimeType, HandleValue(handles, trailing)) != 0)
        look::ShowError(owner, "\nError writing zip association data.\n ", true);
}

}  // namespace options
