#pragma once
// The service registry: each process-wide service is a component created on first use, by
// class name, on one persistent object ("GameSingleton"), and every later caller gets the same
// instance. Main thread only.
//
//   DataStoreAgent* DataStoreAgent::Instance() {
//       if (!s_instance) s_instance = GameSingleton::GetInstance<DataStoreAgent>("DataStoreAgent");
//       return s_instance.get();   // s_instance is an Engine::ComponentRef<DataStoreAgent>
//   }
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class GameSingleton : public Engine::Component {
  public:
    static constexpr const char* m_Name = "GameSingleton";

    // The service registered under `Name`, created (Awake already run) when it is not there
    // yet or the registered one has been destroyed. Null, with the warning
    // "Singleton Type ERROR! (<Name>)", when no component class has that name.
    static Engine::Component* GetInstance(std::string_view Name);
    template <class T>
    static T* GetInstance(std::string_view Name) {
        return dynamic_cast<T*>(GetInstance(Name));
    }
    // False without a container; otherwise whether a live service is registered under Name.
    static bool IsCreatedInstance(std::string_view Name);
    // Destroys the service registered under Name (at the end of the frame) and forgets it.
    static void RemoveInstance(std::string_view Name);
    // Whether the quit notification has arrived (cleared when services are created again).
    static bool IsDestroying() { return m_IsDestroying; }
    // The persistent object carrying the services, null before the first request and after quit.
    static Engine::GameObject* Container() { return m_Container.get(); }

    void OnApplicationQuit() override;

  private:
    static inline Engine::ObjectRef m_Container;
    static inline std::map<std::string, Engine::ComponentRef<>, std::less<>> m_SingletonMap;
    static inline bool m_IsDestroying = false;
};
