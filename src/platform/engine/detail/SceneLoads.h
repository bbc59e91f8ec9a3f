#pragma once
// The frame loop's side of SceneManager. Internal to the engine library.
namespace Engine {

struct SceneLoads {
    // Advances background loads and performs a load asked for during the frame.
    static void EndOfFrame();
    static void Reset();
};

}  // namespace Engine
