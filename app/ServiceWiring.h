// Points the seams the lower layers leave open (the network layer's script calls, the content
// services' `require` and bridge, the script bundle's source) at the real script host and
// resource loader.
#pragma once

namespace HostQuarnFramework::Runtime {
class SoundComponent;
}

namespace KVL {

// The channel helpers' script calls onto LuaComponent.CallMethod / InvokeMethod<bool>, and the
// web-request results onto WebRequestMan.RequestBack.
void InstallNetworkScriptCalls();
// The content services' `require` (the root object's kept one), their typed channel onto
// LuaBridge.call and their forgiving channel onto LuaComponent.CallMethod.
void InstallContentScriptCalls();
// The preloaded objects' parent (the entity component's object) and the web-request proxy the
// start sequence touches; a hook another layer already set is kept.
void InstallRootObjectServices();
// Sound assets for the framework's sound module: audio clips from the active resource loader.
void InstallSoundAssetLoader(HostQuarnFramework::Runtime::SoundComponent& sound);
// The script bundle through the active resource loader.
void InstallScriptBundleSource();

// Windows: load scopes and templates through the resource loader, the root object's restart
// state, and the bridge call that closes the kept windows.
void InstallWindowServices();

}  // namespace KVL
