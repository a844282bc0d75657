/*
 * Hands a sign-in attempt to a sheet that loads on top and keeps the sheet's texts and button in
 * step with it. Show parks the attempt in a shared slot, OnCreate takes it out, and OnUpdate polls
 * it until it has ended and the scene can go.
 */
#include "progress/online/SignInSheet.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "platform/online/SignInAttempt.h"

namespace {

struct NextSheet {
    std::shared_ptr<platform::SignInAttempt> attempt;
};

}  // namespace

void SignInSheet::Show(std::shared_ptr<platform::SignInAttempt> attempt) {
    // An open sheet keeps its own attempt; the newcomer is cancelled and never reaches the slot.
    if (Scenes::IsLoaded(kSceneName)) return attempt->Cancel();
    Shared<NextSheet>().attempt = std::move(attempt);
    Scenes::LoadOnTop(kSceneName);
}

void SignInSheet::OnCreate() {
    m_attempt = std::move(Shared<NextSheet>().attempt);
    const bool isAccount = m_attempt && m_attempt->provider() == platform::SignInProvider::Account;
    m_title->SetText(isAccount ? "Account Sign-In" : "Social Sign-In");
}

void SignInSheet::OnUpdate() {
    if (!m_attempt || m_attempt->HasEnded()) return Scenes::Unload(kSceneName);
    m_status->SetText(m_attempt->IsCheckingCode() ? "Checking..." : m_attempt->complaint());
    m_submitButton->interactable = !m_attempt->IsCheckingCode() && !m_code->text().empty();
}

void SignInSheet::Submit() {
    m_attempt->Submit(m_code->text());
}

void SignInSheet::Cancel() {
    if (m_attempt) m_attempt->Cancel();
}
