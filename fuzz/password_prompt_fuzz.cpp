// UnZip's password questions, read from the tail of its terminal output. Any tail: no
// crash, and a member found is a piece of the tail. A question as UnZip writes it: the
// member comes back whole, whatever it holds.
#include <string>

#include "fuzz_check.h"
#include "unzip/password_prompt.h"

namespace {

void AnyTail(fuzz::Input& in) {
    const std::string archive = in.Piece(64, '\0');
    const std::string tail = in.Rest();
    if (const auto prompt = unzip::ParsePasswordPrompt(tail, archive)) {
        if (prompt->again) {
            FUZZ_CHECK(prompt->member.empty());
        } else {
            FUZZ_CHECK(!prompt->member.empty());
            FUZZ_CHECK(tail.find(prompt->member) != std::string::npos);
        }
    }
    (void)unzip::PasswordProblem(tail);
}

// "[archive] member password: ", and the question after a wrong answer.
void Question(fuzz::Input& in) {
    const std::string archive = in.Piece(64, '\0');
    const std::string member = in.Rest();
    if (member.empty()) return;
    const auto first =
        unzip::ParsePasswordPrompt("[" + archive + "] " + member + " password: ", archive);
    FUZZ_CHECK(first.has_value());
    // A member that itself ends like the question after a wrong answer reads as that.
    if (!first->again) FUZZ_CHECK(first->member == member);
    const auto again =
        unzip::ParsePasswordPrompt(member + "\npassword incorrect--reenter: ", archive);
    FUZZ_CHECK(again.has_value() && again->again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input any(data, size);
    AnyTail(any);
    fuzz::Input question(data, size);
    Question(question);
    return 0;
}
