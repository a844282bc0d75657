#pragma once

#include <string_view>

namespace engine {

/// The identity of a message, which is the address of its constant.
class MessageId {
public:
    constexpr explicit MessageId(std::string_view name) : m_name(name) {}
    MessageId(const MessageId&) = delete;
    MessageId& operator=(const MessageId&) = delete;

    constexpr std::string_view Name() const { return m_name; }

private:
    std::string_view m_name;
};

/// A named message to a scene object: `inline constexpr Message<int> kTilePressed{"TilePressed"};`
/// Components receive it through Component::Listen().
template <class Payload = void>
class Message : public MessageId {
public:
    using MessageId::MessageId;
};

}  // namespace engine
