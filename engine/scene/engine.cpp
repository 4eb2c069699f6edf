/*
 * Runs the game world: it owns the root objects, takes components through their life and advances
 * time, physics and routines. Step is one frame and fixes the order in which these happen. Adopt
 * brings in a detached tree, and ActivateTree wakes its components and enters them, by raw
 * pointer, in the hook lists. Because of those pointers destruction goes in stages: Destroy
 * queues, ProcessDestroys runs the last hooks and sets the dead aside, and Compact cleans the
 * lists before it frees them.
 */
#include "engine/scene/engine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {
Engine* current = nullptr;

template <class F>
void ForEachInTree(GameObject* o, F&& f) {
    // Parents come before their children. The child count is read again on each turn, so children
    // that f appends are visited too.
    f(o);
    for (size_t i = 0; i < o->Children().size(); ++i) ForEachInTree(o->Children()[i].get(), f);
}
}  // namespace

Engine::Engine() {
    current = this;
    Time::Reset();
    physics = std::make_unique<PhysicsWorld>();
    // Scheduler entries for a busy battle made up front (shots, reloads and bursts each run a
    // routine), so that a battle reaching a new peak of them does not allocate mid-frame.
    constexpr size_t kSpareTasks = 1024;
    routines.reserve(kSpareTasks);
    sweptTasks.reserve(kSpareTasks);
    spareTasks.reserve(kSpareTasks);
    for (size_t i = 0; i < kSpareTasks; ++i) spareTasks.push_back(std::make_unique<RoutineTask>());
    // The same for a frame's objects to start and to destroy (a volley's hits, a wave's units).
    constexpr size_t kSpareQueued = 256;
    for (auto* list : {&pendingStarts, &startBatch, &componentDestroyQueue, &componentBatch})
        list->reserve(kSpareQueued);
    destroyQueue.reserve(kSpareQueued);
    destroyBatch.reserve(kSpareQueued);
    graveyard.reserve(kSpareQueued);
    deadComponents.reserve(kSpareQueued);
    delayedDestroys.reserve(kSpareQueued);
    // A pooled copy joins these lists when it is first handed out, in the middle of a fight.
    constexpr size_t kSpareComponents = 8192;
    for (auto* list : {&components, &updaters, &lateUpdaters, &fixedUpdaters})
        list->reserve(kSpareComponents);
}

Engine::~Engine() {
    ClearScene();
    // The roots are marked before the first teardown, so an OnDestroy that calls Destroy on
    // another persistent root is ignored instead of queued.
    for (auto& r : persistentRoots) r->destroying = true;
    for (auto& r : persistentRoots) TearDown(r.get());
    SweepRoutines();
    Compact();
    persistentRoots.clear();
    // Physics goes after the objects, so it still exists while their hooks and destructors run.
    physics.reset();
    // A newer Engine may have taken over as the current one; its pointer is left alone.
    if (current == this) current = nullptr;
}

Engine* Engine::Current() { return current; }

size_t Engine::ComponentCount() const {
    return size_t(
        std::count_if(components.begin(), components.end(), [](Component* c) { return !c->destroying; }));
}

// ActivateTree calls this just before Awake, so the lists are in waking order. A component joins
// every hook list at first; RunHook takes it out of those whose hook turns out to be a default.
void Engine::Register(Component* c) {
    components.push_back(c);
    updaters.push_back(c);
    lateUpdaters.push_back(c);
    fixedUpdaters.push_back(c);
}

void Engine::RunHook(std::vector<Component*>& list, void (Component::*hook)(), uint16_t absent) {
    // Components made by a hook wait for the next pass, as they always have.
    const size_t count = list.size();
    bool dropped = false;
    // Indexing keeps the pass valid when a hook creates components and the list has to reallocate.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c->started || !c->IsActiveAndEnabled()) continue;
        (c->*hook)();
        dropped |= (c->absentHooks & absent) != 0;
    }
    // Removal waits until the pass is over, because erasing inside it would shift the indexes. A
    // component without an Update sets kNoUpdate at its first call and leaves updaters here, but
    // stays in components and the other hook lists.
    if (dropped) std::erase_if(list, [absent](Component* c) { return (c->absentHooks & absent) != 0; });
}

GameObject* Engine::Adopt(std::unique_ptr<GameObject> root, GameObject* parent) {
    if (!root) return nullptr;
    if (parent) return parent->AddChild(std::move(root));
    GameObject* raw = root.get();
    // The tree is marked attached and owned by sceneRoots before anything wakes: Awake may call
    // SetEnabled, which reaches the engine only for attached objects, or search for its own object
    // with Find.
    raw->SetAttachedRecursive(true);
    sceneRoots.push_back(std::move(root));
    if (raw->IsActiveSelf()) ActivateTree(raw);
    return raw;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    return Adopt(GameObject::Create(std::move(name)), parent);
}

// Gives ownership to the caller, who must store the root again or let it die. A child object or a
// detached root is in neither list and yields nullptr.
std::unique_ptr<GameObject> Engine::TakeRoot(GameObject* root) {
    for (auto* list : {&sceneRoots, &persistentRoots}) {
        auto it = std::find_if(list->begin(), list->end(), [&](auto& r) { return r.get() == root; });
        if (it != list->end()) {
            auto owned = std::move(*it);
            list->erase(it);
            return owned;
        }
    }
    return nullptr;
}

void Engine::PutRoot(std::unique_ptr<GameObject> root, bool persistent) {
    root->persistent = persistent;
    (persistent ? persistentRoots : sceneRoots).push_back(std::move(root));
}

void Engine::ActivateTree(GameObject* object) {
    if (!object->IsActiveInHierarchy() || object->destroying) return;
    // Index loops: an Awake may add components or children to the tree being activated.
    for (size_t i = 0; i < object->components.size(); ++i) {
        Component* c = object->components[i].get();
        if (c->destroying) continue;
        if (!c->awoken) {
            // Set before the call, so that activation re-entered from Awake cannot wake the
            // component twice.
            c->awoken = true;
            Register(c);
            c->Awake();
            // Awake switched its own object off. The remaining components and children stay asleep
            // until the next activation, which picks up where the flags say this one stopped.
            if (!object->IsActiveInHierarchy()) return;
        }
        // enabledCalled pairs OnEnable with OnDisable: running over an already active component
        // again does not repeat the call.
        if (c->enabled && !c->enabledCalled && !c->destroying) {
            c->enabledCalled = true;
            c->OnEnable();
        }
        // Disabled components are queued too, and one component may be queued several times.
        // RunPendingStarts sorts this out by its started and active checks.
        if (!c->started) pendingStarts.push_back(Ref<Component>(c));
    }
    for (size_t i = 0; i < object->children.size(); ++i) {
        GameObject* child = object->children[i].get();
        if (child->activeSelf) ActivateTree(child);
    }
}

// Inactive children are visited as well; for them enabledCalled is already false, so OnDisable is
// not repeated.
void Engine::DeactivateTree(GameObject* object) {
    for (size_t i = 0; i < object->components.size(); ++i) DisableComponent(object->components[i].get());
    for (size_t i = 0; i < object->children.size(); ++i) DeactivateTree(object->children[i].get());
}

void Engine::EnableComponent(Component* c) {
    // A component switched on before it ever woke needs Awake first. Activating its owner does
    // that, and the flags keep its siblings from getting a second Awake or OnEnable.
    if (!c->awoken) {
        ActivateTree(c->owner);
        return;
    }
    if (!c->enabledCalled) {
        c->enabledCalled = true;
        c->OnEnable();
    }
    if (!c->started) pendingStarts.push_back(Ref<Component>(c));
}

void Engine::DisableComponent(Component* c) {
    if (c->enabledCalled) {
        c->enabledCalled = false;
        c->OnDisable();
    }
    // Stopping comes after OnDisable, so a routine started inside that hook is ended too.
    StopRoutines(c);
}

void Engine::RunPendingStarts() {
    // A Start may create objects whose Start is due too; run until nothing ready is left.
    while (!pendingStarts.empty()) {
        // The two lists trade places and keep their room, so a frame that starts a pooled
        // object does not allocate.
        std::vector<Ref<Component>> batch = std::move(startBatch);
        // A Start that creates objects appends to pendingStarts, not to the batch being walked, so
        // the loop over the batch stays valid.
        batch.clear();
        batch.swap(pendingStarts);
        bool ranAny = false;
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c || c->started) continue;
            if (!c->IsActiveAndEnabled()) continue;  // queued again when it becomes enabled
            // Set before the call, so a duplicate entry in this batch or a later one is skipped.
            c->started = true;
            ranAny = true;
            c->Start();
        }
        batch.clear();
        startBatch = std::move(batch);
        if (!ranAny) break;
    }
}

void Engine::Step(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    Time::unscaledDeltaTime = realDelta;
    Time::realtimeSinceStartup += realDelta;
    // With timeScale 0 the frame adds nothing to game time or to the physics budget, while the
    // unscaled clocks go on. Update still runs, with a deltaTime of 0.
    float scaled = realDelta * Time::timeScale;

    fixedAccumulator += scaled;
    int steps = 0;
    // The budget carries over between frames: with a fixed step of 0.02, a frame of 0.05 runs two
    // steps and leaves 0.01 for the next. The small tolerance lets a sum that rounding left just
    // short of a full step count as one.
    while (fixedAccumulator >= Time::fixedDeltaTime - 1e-7 && steps < maxPhysicsStepsPerFrame) {
        fixedAccumulator -= Time::fixedDeltaTime;
        FixedStep();
        ++steps;
    }
    if (steps == maxPhysicsStepsPerFrame && fixedAccumulator > Time::fixedDeltaTime)
        fixedAccumulator = 0.0;  // too far behind: drop the rest rather than spiral

    // Game time of the frame; physics steps above ran on the same budget.
    Time::deltaTime = scaled;
    // Game time moves only after the physics steps, so FixedUpdate still sees the time of the
    // previous frame.
    Time::time += scaled;
    Time::timeSinceLevelLoad += scaled;

    RunPendingStarts();
    RunHook(updaters, &Component::Update, Component::kNoUpdate);
    ResumeRoutines();
    RunHook(lateUpdaters, &Component::LateUpdate, Component::kNoLateUpdate);
    for (size_t i = 0; i < renderCallbacks.size(); ++i) renderCallbacks[i].second();

    // Objects destroyed during the frame stay in memory up to here, so hooks and render callbacks
    // can still reach them.
    ProcessDestroys();
    ++Time::frameCount;

    // A load waits for the end of the frame because it tears down the scene whose hooks and
    // routines were running above.
    if (scenePending) {
        scenePending = false;
        LoadSceneNow(pendingScene);
    }
}

void Engine::RunFrames(int64_t frames, float frameSeconds) {
    for (int64_t i = 0; i < frames; ++i) Step(frameSeconds);
}

void Engine::FixedStep() {
    Time::inFixedTimeStep = true;
    // FixedUpdate, and a Start that becomes due here, read deltaTime as the length of the physics
    // step; the frame's value is put back afterwards.
    float savedDelta = Time::deltaTime;
    Time::deltaTime = Time::fixedDeltaTime;
    // Objects made in the previous physics step get their Start here, in time for their first
    // FixedUpdate.
    RunPendingStarts();
    RunHook(fixedUpdaters, &Component::FixedUpdate, Component::kNoFixedUpdate);
    physics->Step(Time::fixedDeltaTime);
    ++Time::fixedStepCount;
    Time::deltaTime = savedDelta;
    Time::inFixedTimeStep = false;
}

// Takes a spare task, or makes one when the pool is empty, and runs the routine to its first wait
// before returning. An invalid routine gives 0 without using a task.
uint64_t Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    std::unique_ptr<RoutineTask> task;
    if (spareTasks.empty()) {
        task = std::make_unique<RoutineTask>();
    } else {
        task = std::move(spareTasks.back());
        spareTasks.pop_back();
        *task = RoutineTask{};
    }
    task->root = routine.Release();
    task->leaf = task->root;
    task->owner = owner;
    ++owner->routineEntries;
    task->id = nextRoutineId++;
    // The coroutine finds its task through this pointer. Tasks are held by unique_ptr, so their
    // addresses stay put when the routines list grows.
    task->root.promise().task = task.get();
    // Kept because task is empty after the move, and the first run may start other routines and
    // reallocate the list.
    RoutineTask* raw = task.get();
    routines.push_back(std::move(task));
    raw->leaf.resume();
    // The entry stays in the list, marked finished, until the next sweep gives its frame back.
    if (raw->finished) {
        routinesDirty = true;
        return 0;
    }
    return raw->id;
}

// Only marks the entry; SweepRoutines destroys the frame later. A routine can therefore stop
// itself, or its owner's other routines, while it is running.
void Engine::StopRoutine(Component* owner, uint64_t id) {
    if (owner->routineEntries == 0) return;
    for (auto& t : routines)
        if (t->owner == owner && t->id == id) {
            t->finished = true;
            routinesDirty = true;
        }
}

void Engine::StopRoutines(Component* owner) {
    // The count includes finished entries not yet swept, so 0 proves that the list holds nothing
    // of this owner.
    if (owner->routineEntries == 0) return;
    for (auto& t : routines)
        if (t->owner == owner) {
            t->finished = true;
            routinesDirty = true;
        }
}

void Engine::ResumeRoutines() {
    // Routines started during this pass have already run to their first wait, so they are not
    // looked at again until the next frame.
    size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask* t = routines[i].get();
        if (t->finished) continue;
        bool due = false;
        switch (t->wake.kind) {
            case Wake::Kind::None:
                due = true;
                break;
            // The tolerance absorbs rounding: a routine due at 2.0 resumes at 1.99995 rather than
            // a whole frame later.
            case Wake::Kind::GameTime:
                due = Time::time + 1e-4 >= t->wake.at;
                break;
            case Wake::Kind::RealTime:
                due = Time::realtimeSinceStartup + 1e-4 >= t->wake.at;
                break;
            case Wake::Kind::Frame:
                due = double(Time::frameCount) >= t->wake.at;
                break;
        }
        if (!due) continue;
        // Cleared before the resume, not after it, so that the wait set by the resumed code
        // survives.
        t->wake = {};
        // The leaf is the coroutine to continue, while the root is the one SweepRoutines destroys.
        t->leaf.resume();
        if (t->finished) routinesDirty = true;
    }
    SweepRoutines();
}

void Engine::SweepRoutines() {
    if (!routinesDirty) return;
    // Cleared first: a destructor run below that stops another routine sets it again, and the next
    // sweep takes that one.
    routinesDirty = false;
    // Destroying a frame may run destructors that stop other routines; collect first. The
    // finished tasks are kept for the next routines, so a steady game does not allocate them.
    std::vector<std::unique_ptr<RoutineTask>> done = std::move(sweptTasks);
    done.clear();
    // Survivors move forward in their order: A, finished B, C becomes A, C with kept at 2. An
    // entry that is already in place is moved onto itself, which leaves a unique_ptr unchanged.
    size_t kept = 0;
    for (auto& t : routines) {
        if (t->finished)
            done.push_back(std::move(t));
        else
            routines[kept++] = std::move(t);
    }
    routines.resize(kept);
    for (auto& t : done) {
        // Owners live until their finished entries are swept (destruction sweeps first).
        --t->owner->routineEntries;
        t->root.destroy();
        // The task goes back to the pool, so it must not keep a handle to the destroyed frame.
        t->root = {};
        spareTasks.push_back(std::move(t));
    }
    done.clear();
    sweptTasks = std::move(done);
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroying) return;
    if (delay > 0) {
        // The delay counts in game time and so stands still at timeScale 0. A delay of 2 asked for
        // at time 10 ends in the first frame whose time reaches 12. The Ref lets the object die
        // earlier by other means.
        delayedDestroys.push_back({Ref<GameObject>(object), Time::time + delay});
        return;
    }
    QueueDestroy(object);
}

void Engine::QueueDestroy(GameObject* object) {
    // The flag stands for "in the queue" when contacts are delivered; the object dies with it set.
    object->destroyQueued = true;
    destroyQueue.push_back(Ref<GameObject>(object));
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroying) return;
    componentDestroyQueue.push_back(Ref<Component>(component));
}

void Engine::ProcessDestroys() {
    // Erasing moves the next entry into slot i, so the index advances only when the entry stays.
    // Due objects are merely queued here; no hook runs in this loop.
    for (size_t i = 0; i < delayedDestroys.size();) {
        if (Time::time + 1e-9 >= delayedDestroys[i].at) {
            if (GameObject* o = delayedDestroys[i].object.Get()) QueueDestroy(o);
            delayedDestroys.erase(delayedDestroys.begin() + long(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; loop until both queues are empty.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        // Each queue trades places with a kept list, so both keep their room between frames.
        std::vector<Ref<Component>> comps = std::move(componentBatch);
        // The kept list is emptied and swapped with the queue, so whatever a hook destroys lands
        // in the queue for the next round, not in the list being walked.
        comps.clear();
        comps.swap(componentDestroyQueue);
        for (auto& ref : comps)
            if (Component* c = ref.Get()) DestroyComponentNow(c);
        comps.clear();
        componentBatch = std::move(comps);
        std::vector<Ref<GameObject>> objects = std::move(destroyBatch);
        objects.clear();
        objects.swap(destroyQueue);
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(o);
        objects.clear();
        destroyBatch = std::move(objects);
        // Exit calls for the touches the destroyed colliders ended, while those still exist.
        physics->FlushEvents();
    }
    // Memory is freed only after both queues have run dry, so the hooks and exit calls above can
    // still reach objects destroyed in earlier rounds.
    Compact();
}

void Engine::TearDown(GameObject* object) {
    // The whole tree is marked before the first hook runs. An OnDestroy then no longer finds its
    // dying relatives through Find, and destroying them again has no effect.
    ForEachInTree(object, [&](GameObject* o) { o->destroying = true; });
    ForEachInTree(object, [&](GameObject* o) {
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c->enabledCalled) {
                c->enabledCalled = false;
                c->OnDisable();
            }
            StopRoutines(c);
            c->destroying = true;
            o->ForgetLookups();
            // A component that never woke gets no OnDestroy.
            if (c->awoken) c->OnDestroy();
        }
    });
    componentHoles = 1;  // Compact drops every destroying component
}

void Engine::DestroyNow(GameObject* object) {
    // An object queued twice, or torn down already along with its parent, stops here.
    if (object->destroying) return;
    TearDown(object);
    // The sweep writes to each finished task's owner, so it must come before the owners are freed.
    SweepRoutines();
    // Freed after Compact, so the component list never holds a dangling pointer.
    graveyard.push_back(object->parent ? object->parent->DetachChild(object) : TakeRoot(object));
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->destroying) return;
    if (c->enabledCalled) {
        c->enabledCalled = false;
        c->OnDisable();
    }
    StopRoutines(c);
    // Set after OnDisable but before OnDestroy, so a Destroy of the same component from OnDestroy
    // is ignored. A second entry in the queue ends at the check above.
    c->destroying = true;
    c->owner->ForgetLookups();
    if (c->awoken) c->OnDestroy();
    SweepRoutines();
    componentHoles = 1;
    auto& list = c->owner->components;
    // Looked up only after the hooks, since they may add components to the owner and invalidate an
    // earlier iterator.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    // Ownership moves aside instead of ending here, because the hook lists still point to the
    // component until Compact.
    deadComponents.push_back(std::move(*it));
    list.erase(it);
}

// The order matters: the filter reads the destroying flag through the raw pointers, so the dead
// may be freed only once it is done. Without holes the four lists are not scanned.
void Engine::Compact() {
    if (componentHoles != 0) {
        for (auto* list : {&components, &updaters, &lateUpdaters, &fixedUpdaters})
            std::erase_if(*list, [](Component* c) { return c->destroying; });
        componentHoles = 0;
    }
    graveyard.clear();
    deadComponents.clear();
}

// Makes the tree's components run last, as if they had just been registered, in tree order: with
// A, B, C listed, moving A's object gives B, C, A.
void Engine::MoveToBack(GameObject* object) {
    if (!object) return;
    ForEachInTree(object, [&](GameObject* o) {
        for (auto& owned : o->components) {
            Component* c = owned.get();
            if (!c->awoken || c->destroying) continue;
            for (auto* list : {&components, &updaters, &lateUpdaters, &fixedUpdaters}) {
                auto it = std::find(list->begin(), list->end(), c);
                // RunHook has dropped the component from this list because its type lacks the
                // hook; it stays out.
                if (it == list->end()) continue;
                list->erase(it);
                list->push_back(c);
            }
        }
    });
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, whichever object in it was named, since only roots have an owner list.
    // A root the engine does not hold is left as it is.
    GameObject* root = object->GetRoot();
    if (root->persistent) return;
    auto owned = TakeRoot(root);
    if (owned) PutRoot(std::move(owned), true);
}

void Engine::ClearScene() {
    for (auto& r : sceneRoots) TearDown(r.get());
    SweepRoutines();
    // The hook lists must lose their pointers before clearing sceneRoots frees the components.
    Compact();
    sceneRoots.clear();
    // What stays (persistent objects) is no longer waiting to be destroyed.
    for (auto& ref : destroyQueue)
        if (GameObject* o = ref.Get()) o->destroyQueued = false;
    destroyQueue.clear();
    // Delayed destroys of persistent objects stay and run out in the next scene; only entries
    // whose object is gone are dropped.
    delayedDestroys.erase(
        std::remove_if(delayedDestroys.begin(), delayedDestroys.end(), [](auto& d) { return !d.object; }),
        delayedDestroys.end());
}

// Only notes the request, which Step carries out at the end of the frame. With several calls in
// one frame the last name wins.
void Engine::LoadScene(const std::string& name) {
    pendingScene = name;
    scenePending = true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    // Leaving a working scene for a broken one would leave nothing on screen: stay instead.
    if (!activeScene.empty() && sceneChecker && !sceneChecker(name)) {
        Debug::LogError(
            Debug::Format("Scene '", name, "' could not be loaded; staying in '", activeScene, "'"));
        for (size_t i = 0; i < sceneFailedListeners.size(); ++i) sceneFailedListeners[i].second(name);
        return false;
    }
    // Runs before ClearScene, which would otherwise spare a persistent object already queued for
    // destruction.
    ProcessDestroys();
    ClearScene();
    std::string previous = activeScene;
    // Set before the loader runs, so code woken by the load sees the new name.
    activeScene = name;
    // A scene left while paused or slowed does not pass that on to the next one.
    Time::timeScale = 1.0f;
    Time::timeSinceLevelLoad = 0.0;
    bool ok = true;
    if (!sceneLoader || !sceneLoader(*this, name)) {
        Debug::LogError(Debug::Format("Scene '", name, "' could not be loaded"));
        ok = false;
    }
    // Listeners hear of the change even when the loader failed, because the old scene is gone by
    // then.
    for (size_t i = 0; i < sceneListeners.size(); ++i) sceneListeners[i].second(previous, name);
    return ok;
}

int Engine::AddSceneChangedListener(std::function<void(const std::string&, const std::string&)> listener) {
    sceneListeners.emplace_back(nextToken, std::move(listener));
    // The three kinds of listener draw on one counter, so a token passed to the wrong Remove call
    // matches nothing.
    return nextToken++;
}

void Engine::RemoveSceneChangedListener(int token) {
    std::erase_if(sceneListeners, [&](auto& p) { return p.first == token; });
}

int Engine::AddSceneFailedListener(std::function<void(const std::string&)> listener) {
    sceneFailedListeners.emplace_back(nextToken, std::move(listener));
    return nextToken++;
}

void Engine::RemoveSceneFailedListener(int token) {
    std::erase_if(sceneFailedListeners, [&](auto& p) { return p.first == token; });
}

int Engine::AddRenderCallback(std::function<void()> callback) {
    renderCallbacks.emplace_back(nextToken, std::move(callback));
    return nextToken++;
}

void Engine::RemoveRenderCallback(int token) {
    std::erase_if(renderCallbacks, [&](auto& p) { return p.first == token; });
}

void Engine::SetApplicationFocus(bool hasFocus) {
    // Components created by a focus hook are past this count and miss this change. Unlike RunHook,
    // this does not wait for Start.
    size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c->IsActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
    }
}

GameObject* Engine::Find(std::string_view name) const {
    GameObject* found = nullptr;
    for (auto* list : {&sceneRoots, &persistentRoots})
        for (auto& r : *list) {
            ForEachInTree(r.get(), [&](GameObject* o) {
                // The walk cannot be cut short, so the test on found keeps the first match in tree
                // order. Scene roots are searched before persistent ones.
                if (!found && !o->destroying && o->name == name && o->IsActiveInHierarchy()) found = o;
            });
            if (found) return found;
        }
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    // Gathers every match and takes the first, so it costs as much as the full search.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto* list : {&sceneRoots, &persistentRoots})
        for (auto& r : *list)
            ForEachInTree(r.get(), [&](GameObject* o) {
                if (!o->destroying && o->tag == tag && o->IsActiveInHierarchy()) out.push_back(o);
            });
    return out;
}

}  // namespace engine
