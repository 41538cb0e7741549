// The one place that fills the seams lower layers leave open for an upper one: the network
// layer's script calls, the content services' `require` and bridge, the windows' load scopes,
// the update machine's SDK and root-object facts, and the bindings of every new script state.
#pragma once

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

// Windows: load scopes and templates through the resource loader, the root object's restart
// state, and the bridge call that closes the kept windows.
void InstallWindowServices();

}  // namespace KVL

namespace kvlclient {

// Everything above, plus the framework's scene reloader, the built-in templates of the start-up
// windows, the package resources and the binding registry. Idempotent; the client calls it after
// registering the types and before loading the first scene.
void InstallServices();

}  // namespace kvlclient
