/*
 * Downloads imageUrl once the component starts, turns the answer into a sprite and tells the owner
 * through onEnded.
 */
#include "progress/news/WebSprite2.h"

#include "engine/widgets/SpriteFiles.h"
#include "platform/online/Http.h"

void WebSprite2::LoadNewImageFromWeb() {
    platform::SendHttp({.url = imageUrl}, [self = Handle<WebSprite2>(this)](const platform::HttpResponse& response) {
        if (!self) return;
        if (response.error.empty()) self->runtimeTexture = SpriteFromPicture("WebSprite", response.body);
        // A failed request and a body that is no picture both leave the sprite empty, so one test
        // covers them. The owner tells success from failure by the same field.
        if (!self->runtimeTexture) {
            LogError("The news image cannot be shown: {}", response.error.empty() ? "no picture" : response.error);
        }
        self->onEnded();
    });
}
