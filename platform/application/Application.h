/// Facts about the running program and the screen it is on. They hold with no window too.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/NamedEnum.h"
#include "platform/math/Shapes.h"

NAMED_ENUM(PlatformKind, Desktop, Android, Ios);

namespace Application {

/// Four numbers: "0.1.0.0".
std::string Version();
std::string Identifier();
PlatformKind Platform();
void SetPlatform(PlatformKind kind);
/// True while an engine exists and is not shutting down.
bool IsPlaying();

bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

/// The frame loop sleeps to keep to it.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

void Quit();
bool IsQuitRequested();

/// Hands an http or https address to `OnOpenUrl`; anything else is refused with a warning.
void OpenUrl(const std::string& url);
/// The window listens and starts the browser.
Event<const std::string&>& OnOpenUrl();

bool HasFocus();
/// The window calls these two, and the components are told.
void SetFocus(bool focused);
void SetPaused(bool paused);

} // namespace Application

namespace Screen {

constexpr int NeverSleep = -1;
constexpr int SystemSleepTimeout = -2;

/// In pixels; 1280 by 720 until set.
int Width();
int Height();
Vec2 Size();
/// Also makes the whole screen the safe area.
void SetSize(int width, int height);
Rect SafeArea();
void SetSafeArea(Rect area);

int SleepTimeout();
void SetSleepTimeout(int seconds);

} // namespace Screen
