#pragma once
// Effect and coin templates kept as objects: a template resource ("Fx/jinbi") is built once per
// run into an inactive object kept across scene loads, so code that copies an object (the
// effect helpers, Instantiate) can copy it. A template that does not load is null (logged once
// by the resource layer).
#include <string_view>

#include "platform/engine/GameObject.h"

namespace FxTemplates {

// The template object of `path`, built on first use; null when there is no such template (or
// for an empty path), asked of the resources only once per run.
// It is shared by every copy made from it: change it only on purpose (a spawner that gives it a
// component its copies need).
Engine::GameObject* Get(std::string_view path);
// A shown copy of `path` (or of `original`) under `parent`; null when there is none.
Engine::GameObject* Spawn(std::string_view path, Engine::GameObject* parent);
Engine::GameObject* Spawn(const Engine::GameObject* original, Engine::GameObject* parent);

}  // namespace FxTemplates
