/*
 * Picks the camera to draw with and converts between world space and screen pixels. Cameras are
 * found through a shared roster, which the constructor joins and WhenEnabled joins again. The
 * conversions use the node's position and rotation but not its scale, and FocalLength ties them to
 * the screen's height.
 */
#include "platform/rendering/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/application/Application.h"
#include "platform/rendering/Roster.h"

// Listed at once, so that creation hooks find the main camera whatever their order.
Camera::Camera() {
    // The tangent starts at 0 and FocalLength divides by it, so it is worked out first.
    SetFieldOfView(_fieldOfView);
    Roster<Camera>::Add(*this);
}

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = degrees;
    _halfViewTangent = std::tan(glm::radians(_fieldOfView) / 2);
}

Camera* Camera::Current() {
    Camera* current = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        // On equal priority the later one in the roster wins.
        if (camera->IsActiveAndEnabled() && (!current || camera->priority >= current->priority)) current = camera;
    }
    return current;
}

Camera* Camera::Main() {
    for (Camera* camera : Roster<Camera>::All()) {
        if (camera->isMain && !camera->Node().IsDoomed()) return camera;
    }
    return Current();
}

int Camera::PixelWidth() const {
    return Screen::Width();
}

int Camera::PixelHeight() const {
    return Screen::Height();
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(Node().Rotation()) * (world - Node().Position());
    // A point level with the camera would divide by zero. The depth handed back stays the true
    // one.
    const float depth = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    return {Screen::Size() / 2.0f + Vec2(local) * FocalLength() / depth, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 slope = (Vec2(screen) - Screen::Size() / 2.0f) / FocalLength();
    return Node().Position() + Node().Rotation() * (Vec3(slope, 1) * screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Its local z is 1, so scaling by nearPlane lands on the near plane; normalizing must wait
    // until after that.
    const Vec3 direction = Node().Rotation() * Vec3((screen - Screen::Size() / 2.0f) / FocalLength(), 1);
    return {Node().Position() + direction * nearPlane, glm::normalize(direction)};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Node().Rotation())), -Node().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), nearPlane, farPlane);
}

void Camera::WhenEnabled() {
    Roster<Camera>::Add(*this, true);
}

float Camera::FocalLength() const {
    // With 1080 rows and 60 degrees this is 540 / 0.577, about 935 pixels.
    return Screen::Size().y / 2 / _halfViewTangent;
}
