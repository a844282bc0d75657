#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/Text.h"

/// Shows a report of the exception log. It is built hidden, so that even the very first frame can bring it up.
class ExceptionPanel final : public Component {
public:
    void SetExceptionText(std::string_view text) const { m_exceptionText->SetText(text); }
    void OnDismiss() const { Object().SetActive(false); }

    Handle<Text> m_exceptionText;
};
