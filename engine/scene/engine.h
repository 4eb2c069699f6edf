#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace engine {

class PhysicsWorld;

/// The world: the loaded scene's objects, the persistent ones, the frame loop, routines and
/// physics. One exists at a time (Engine::Current); tests make and drop whole worlds.
///
/// One frame (Step) runs, in order: the due physics steps (each: pending Start calls, every
/// FixedUpdate, the physics world step, then the contact and trigger calls), pending Start calls,
/// every Update, the routines that are due, every LateUpdate, the render callbacks, then the
/// destruction of what was destroyed during the frame, and last a requested scene change.
class Engine {
public:
    /// Builds a scene's root objects into the world; answers false when there is no such scene.
    using SceneLoader = std::function<bool(Engine&, const std::string& sceneName)>;
    /// Tells whether a scene can be built, without building it into the world.
    using SceneChecker = std::function<bool(const std::string& sceneName)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The live world, or nullptr.
    static Engine* Current();

    /// Advances one frame by the given real seconds; game time advances by that times timeScale.
    void Step(float realDeltaSeconds);
    /// Steps frames of a fixed length; real time is virtual too, so the run is repeatable.
    void RunFrames(int64_t frames, float frameSeconds = 0.02f);

    /// Hands a detached tree to the world (under parent, or as a scene root). Awake and OnEnable
    /// of its active components run now; Start comes before their first step or frame call.
    GameObject* Adopt(std::unique_ptr<GameObject> root, GameObject* parent = nullptr);
    /// A new empty object in the scene.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

    /// Marks an object (with its children) for destruction at the end of the frame, or after
    /// the given seconds of game time.
    void Destroy(GameObject* object, float delaySeconds = 0.0f);
    void Destroy(Component* component);
    /// Puts the components of an object (and of its children) at the back of the frame's
    /// lists, so a reused object takes its turn where a new one would. Not from inside a pass
    /// of Update, LateUpdate or FixedUpdate.
    void MoveToBack(GameObject* object);
    /// Keeps a root object alive across scene changes (a child's root is kept instead).
    void DontDestroyOnLoad(GameObject* object);

    /// The first active object with this name, searching every root depth first.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components)
            if (c->IsActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : components)
            if (c->IsActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& SceneRoots() const { return sceneRoots; }
    const std::vector<std::unique_ptr<GameObject>>& PersistentRoots() const { return persistentRoots; }

    /// Scenes: a change is carried out at the end of the current frame (or now, between frames,
    /// with LoadSceneNow). It destroys every non-persistent object, sets game time running at
    /// normal speed and announces the new scene.
    void SetSceneLoader(SceneLoader loader) { sceneLoader = std::move(loader); }
    /// With a checker, a change from a loaded scene to one that cannot be built is refused: the
    /// current scene stays as it is and the failure listeners are told.
    void SetSceneChecker(SceneChecker checker) { sceneChecker = std::move(checker); }
    void LoadScene(const std::string& name);
    bool LoadSceneNow(const std::string& name);
    void ReloadScene() { LoadScene(activeScene); }
    const std::string& ActiveSceneName() const { return activeScene; }
    /// Called with the old and new scene names after every scene change.
    int AddSceneChangedListener(std::function<void(const std::string&, const std::string&)> listener);
    void RemoveSceneChangedListener(int token);
    /// Called with the scene's name when a change to it was refused (the old scene stays).
    int AddSceneFailedListener(std::function<void(const std::string&)> listener);
    void RemoveSceneFailedListener(int token);

    /// Focus changes reach every active component's OnApplicationFocus.
    void SetApplicationFocus(bool hasFocus);

    /// Called once per frame after LateUpdate; the renderer hangs here.
    int AddRenderCallback(std::function<void()> callback);
    void RemoveRenderCallback(int token);

    PhysicsWorld& Physics() { return *physics; }

    /// Frame-loop limits: at most this many physics steps per frame; the rest of the time is dropped.
    int maxPhysicsStepsPerFrame = 8;

    size_t ComponentCount() const;
    size_t RoutineCount() const { return routines.size(); }

    // Used by GameObject and Component; not for game code.
    void ActivateTree(GameObject* object);
    void DeactivateTree(GameObject* object);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    uint64_t StartRoutine(Component* owner, Routine routine);
    void StopRoutine(Component* owner, uint64_t id);
    void StopRoutines(Component* owner);
    /// Calls `call` on each active component of the object, unless the object or an ancestor
    /// is destroyed or waits to be (it lives to the end of the frame but gets no more calls).
    /// Components seen to leave the contact hook at the default are passed over: the call
    /// would do nothing there.
    template <class Call>
    void DeliverToComponents(GameObject* object, ContactHook hook, const Call& call) {
        if (!object || object->destroying || IsDoomed(object)) return;
        const uint16_t absent = uint16_t(Component::kNoCollisionEnter << int(hook));
        // Handlers may add components; those get the call too.
        for (size_t i = 0; i < object->components.size(); ++i) {
            Component* c = object->components[i].get();
            if ((c->absentHooks & absent) == 0 && c->IsActiveAndEnabled()) call(*c);
        }
    }
    /// False when every component of the object was seen to leave the hook at the default,
    /// so delivering it would call nothing.
    static bool MayHandle(const GameObject* object, ContactHook hook) {
        if (!object->contactHooksKnown) {
            uint16_t present = 0;
            for (const auto& c : object->components) present |= uint16_t(~c->absentHooks);
            object->contactHooks = present;
            object->contactHooksKnown = true;
        }
        return (object->contactHooks & (Component::kNoCollisionEnter << int(hook))) != 0;
    }
    std::unique_ptr<GameObject> TakeRoot(GameObject* root);
    void PutRoot(std::unique_ptr<GameObject> root, bool persistent);

private:
    void RunPendingStarts();
    void FixedStep();
    void ResumeRoutines();
    void ProcessDestroys();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void TearDown(GameObject* object);
    void SweepRoutines();
    void Compact();
    void ClearScene();
    void Register(Component* component);
    /// Calls one per-frame hook of the started, active components of a list, then drops those
    /// whose hook turned out to be the default.
    static void RunHook(std::vector<Component*>& list, void (Component::*hook)(), uint16_t absent);
    static bool IsDoomed(const GameObject* object) {
        for (const GameObject* o = object; o; o = o->parent)
            if (o->destroyQueued) return true;
        return false;
    }
    void QueueDestroy(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> sceneRoots;
    std::vector<std::unique_ptr<GameObject>> persistentRoots;
    std::vector<Component*> components;  // every awoken component, in creation order
    // The same, less those found to have no such hook: most components have none of the three.
    std::vector<Component*> updaters, lateUpdaters, fixedUpdaters;
    size_t componentHoles = 0;  // non-zero when destroyed components wait to be dropped
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Component>> startBatch;  // scratch lists the queues trade places with
    std::vector<Ref<GameObject>> destroyBatch;
    std::vector<Ref<Component>> componentBatch;
    std::vector<std::unique_ptr<RoutineTask>> routines;
    std::vector<std::unique_ptr<RoutineTask>> spareTasks;  // finished, ready for reuse
    std::vector<std::unique_ptr<RoutineTask>> sweptTasks;  // the sweep's scratch list
    bool routinesDirty = false;
    uint64_t nextRoutineId = 1;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    std::unique_ptr<PhysicsWorld> physics;
    double fixedAccumulator = 0.0;
    SceneLoader sceneLoader;
    SceneChecker sceneChecker;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneFailedListeners;
    std::string activeScene;
    std::string pendingScene;
    bool scenePending = false;
    std::vector<std::pair<int, std::function<void(const std::string&, const std::string&)>>> sceneListeners;
    std::vector<std::pair<int, std::function<void()>>> renderCallbacks;
    int nextToken = 1;
};

}  // namespace engine
