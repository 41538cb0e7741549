// The engine's callback types that scripts construct in the reopened engine class tables:
// what the bound engine members take for a camera's render callback, the application's
// low-memory, advertising-identifier and log callbacks, an audio clip's sample reader and
// position callbacks and the canvases' before-render callback.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/lua/Bridge.h"
#include "host/lua/Values.h"
#include "host/object/RectTransform.h"
#include "host/render/Camera.h"

namespace EngineDelegates {
struct CameraCallbackTag;
using CameraCallback =
    host::lua::Delegate<CameraCallbackTag, void(std::shared_ptr<host::Camera> camera)>;
struct LowMemoryCallbackTag;
using LowMemoryCallback = host::lua::Delegate<LowMemoryCallbackTag, void()>;
struct AdvertisingIdentifierCallbackTag;
using AdvertisingIdentifierCallback =
    host::lua::Delegate<AdvertisingIdentifierCallbackTag,
                        void(std::string advertisingId, bool trackingEnabled, std::string error)>;
// type: the log level's number (0 error, 1 assert, 2 warning, 3 information, 4 exception).
struct LogCallbackTag;
using LogCallback = host::lua::Delegate<LogCallbackTag, void(std::string condition,
                                                             std::string stackTrace, int32_t type)>;
struct SampleReaderCallbackTag;
using SampleReaderCallback =
    host::lua::Delegate<SampleReaderCallbackTag, void(host::lua::Array<float> data)>;
struct SamplePositionCallbackTag;
using SamplePositionCallback =
    host::lua::Delegate<SamplePositionCallbackTag, void(int32_t position)>;
struct BeforeRenderCallbackTag;
using BeforeRenderCallback = host::lua::Delegate<BeforeRenderCallbackTag, void()>;
// A UI transform whose driven properties must be applied again.
struct DrivenPropertiesCallbackTag;
using DrivenPropertiesCallback =
    host::lua::Delegate<DrivenPropertiesCallbackTag,
                        void(std::shared_ptr<host::RectTransform> driven)>;
// The character an input field takes for addedChar typed at charIndex of text; 0 refuses it.
// Characters are UTF-16 code units, as the engine's are.
struct InputValidationTag;
using InputValidation =
    host::lua::Delegate<InputValidationTag,
                        uint16_t(std::string text, int32_t charIndex, uint16_t addedChar)>;
}  // namespace EngineDelegates

HOST_LUA_DELEGATE(EngineDelegates::CameraCallback, "HostEngine.Camera.CameraCallback")
HOST_LUA_DELEGATE(EngineDelegates::LowMemoryCallback, "HostEngine.Application.LowMemoryCallback")
HOST_LUA_DELEGATE(EngineDelegates::AdvertisingIdentifierCallback,
                  "HostEngine.Application.AdvertisingIdentifierCallback")
HOST_LUA_DELEGATE(EngineDelegates::LogCallback, "HostEngine.Application.LogCallback")
HOST_LUA_DELEGATE(EngineDelegates::SampleReaderCallback,
                  "HostEngine.AudioClip.SampleReaderCallback")
HOST_LUA_DELEGATE(EngineDelegates::SamplePositionCallback,
                  "HostEngine.AudioClip.SamplePositionCallback")
HOST_LUA_DELEGATE(EngineDelegates::BeforeRenderCallback, "HostEngine.Canvas.BeforeRenderCallback")
HOST_LUA_DELEGATE(EngineDelegates::DrivenPropertiesCallback,
                  "HostEngine.RectTransform.ReapplyDrivenProperties")
HOST_LUA_DELEGATE(EngineDelegates::InputValidation, "HostEngine.UI.InputField.OnValidateInput")
