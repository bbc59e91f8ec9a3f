#include "core/runtime/GameSingleton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

Engine::Component* GameSingleton::GetInstance(std::string_view Name) {
    Engine::GameObject* container = m_Container.get();
    if (!container || container->IsDestroying()) {
        container = Engine::GameObject::Create(m_Name);
        Engine::DontDestroyOnLoad(container);
        container->AddComponent<GameSingleton>();
        m_Container = container;
        m_IsDestroying = false;
    }
    auto it = m_SingletonMap.find(Name);
    // A registered service that has been destroyed since (a scene tore it down, a quit) is
    // replaced rather than handed out dead.
    if (it != m_SingletonMap.end() && it->second && !it->second->IsDestroying()) return it->second.get();
    if (!Engine::ComponentRegistry::Has(Name)) {
        Engine::Log::Warning("Singleton Type ERROR! (" + std::string(Name) + ")");
        return nullptr;
    }
    Engine::Component* service = container->AddComponent(Name);
    if (!service) return nullptr;
    m_SingletonMap.insert_or_assign(std::string(Name), Engine::ComponentRef<>(service));
    return service;
}

bool GameSingleton::IsCreatedInstance(std::string_view Name) {
    if (!m_Container) return false;
    auto it = m_SingletonMap.find(Name);
    return it != m_SingletonMap.end() && it->second && !it->second->IsDestroying();
}

void GameSingleton::RemoveInstance(std::string_view Name) {
    if (!m_Container) return;
    auto it = m_SingletonMap.find(Name);
    if (it == m_SingletonMap.end()) return;
    Engine::Destroy(it->second.get());
    m_SingletonMap.erase(it);
}

void GameSingleton::OnApplicationQuit() {
    // Deferred: this runs inside a callback of the container's own component. The quit
    // notification finishes pending destroys before it returns.
    if (Engine::GameObject* container = m_Container.get()) Engine::Destroy(container);
    m_Container.Reset();
    m_IsDestroying = true;
}
