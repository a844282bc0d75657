#pragma once

#include <optional>

#include "ui/Filling.h"

/// The jar's hit points at the foot of the jar, wherever that stands. Its object is anchored to the bottom left.
class CookieJarHealthFloater final : public Component {
public:
    /// Follows that object, or stands at that point of the world, in place of following the jar.
    void SetAttachPoint(SceneObject& attachPoint);
    void SetAttachPoint(Vec3 worldPoint);
    void UpdatePosition();

    Handle<Text> m_cookieJarHP;
    /// Hidden while there is nothing to follow.
    Handle<SceneObject> m_label;

private:
    void OnCreate() override;
    void OnUpdate() override { UpdatePosition(); }

    void HandleCookieJarHealthChanged(int newHP);
    std::optional<Vec3> FollowedPoint() const;

    Handle<SceneObject> m_attachPoint;
    std::optional<Vec3> m_worldAttachPoint;
};
