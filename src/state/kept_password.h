// The password of the archive the window shows, kept in memory only: its bytes are
// overwritten when it is replaced or forgotten, and when its owner ends.
#pragma once

#include <string>

namespace state {

class KeptPassword {
  public:
    KeptPassword() = default;
    ~KeptPassword();
    KeptPassword(const KeptPassword&) = delete;
    KeptPassword& operator=(const KeptPassword&) = delete;

    // The password kept for `archive`, empty when there is none: copied straight to where
    // it goes, so no temporary copy is left unwiped.
    const std::string& For(const std::string& archive) const;
    // Keeps `password` for `archive` in place of any other; the given string is wiped.
    void Keep(const std::string& archive, std::string&& password);
    // Overwrites and drops the kept password.
    void Forget();

  private:
    std::string archive_;
    std::string password_;
    const std::string none_;  // what For answers for any other archive
};

}  // namespace state
