// The components that do nothing but be drawn join their rosters here.

#include "platform/rendering/Roster.h"

#include "platform/rendering/BlobShadow.h"
#include "platform/rendering/OcclusionPortal.h"
#include "platform/rendering/Outline.h"
#include "platform/rendering/SpriteRenderer.h"

void BlobShadow::WhenCreated() {
    Roster<BlobShadow>::Add(*this);
}

void OcclusionPortal::WhenCreated() {
    Roster<OcclusionPortal>::Add(*this);
}

void Outline::WhenCreated() {
    Roster<Outline>::Add(*this);
}

void RenderZone::WhenCreated() {
    Roster<RenderZone>::Add(*this);
}

void SpriteRenderer::WhenCreated() {
    Roster<SpriteRenderer>::Add(*this);
}
