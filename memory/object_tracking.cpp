// explainWhyAlive and countInstances. The search for referrers walks the
// object graph depth first from each root with the mark bits, which it
// clears again before it returns; it runs outside any collection.
#include "memory/object_tracking.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "classload/class_lookup.h"
#include "classload/class_tables.h"
#include "engine/engine_roots.h"
#include "engine/exceptions.h"
#include "engine/vm_threads.h"
#include "memory/array_layout.h"
#include "memory/collector.h"
#include "memory/collector_internal.h"
#include "memory/finalize_queue.h"
#include "memory/intern_table.h"
#include "memory/native_root_stack.h"
#include "memory/notification_queue.h"
#include "memory/references.h"
#include "memory/resource_cache.h"
#include "memory/weak_set.h"
#include "natives/reflect/class_objects.h"

namespace kiv {

// Kept by the engine; declared where it is defined.
void forEachHeldLibraryObject(RootVisitor visit, void* context);

namespace {

// One search for the objects holding `target`.
class ReferrerSearch {
public:
    // Keeps a reference to `visited`, so the caller's set must outlive the search. `visited` holds
    // the objects already in the chain, and the search never walks through them.
    ReferrerSearch(ObjectHandle target, const std::unordered_set<ObjectHandle>& visited)
        : target_(target), visited_(visited) {}
    // Clears every mark this search set. explainWhyAlive creates one search per root group, so
    // each group starts with an unmarked graph. Within one group, an object marked from an earlier
    // cell is not walked again from a later cell.
    ~ReferrerSearch() {
        for (HandleEntry* e : marked_) gc::clearMark(e);
    }

    // Looks from one root cell. True when the search is over for this
    // target: the cell itself holds it (referrer 0), or an object reached
    // from it does (that object is the referrer).
    bool fromRoot(uint32_t value) {
        // The `target_ != 0` test stops a null cell from matching an empty target. A cell that
        // holds the target directly ends the search with referrer 0.
        if (value == target_ && target_ != 0) {
            referrer_ = 0;
            return true;
        }
        // Skips cells that are not live handles (nulls and primitive stack values) and objects
        // already in the chain.
        if (!gc::liveEntry(value) || visited_.count(value)) return false;
        return walk(value);
    }
    ObjectHandle referrer() const { return referrer_; }

private:
    // A header of 3 or less carries only the two flag bits and no class id, so it marks an array.
    // Only object and array element types hold handles. For objects, reference map bit k is read
    // most-significant first: for k = 9 it tests byte 1 against 0x80 >> 1 = 0x40.
    void forEachReference(ObjectHandle h, const std::function<void(uint32_t)>& fn) {
        uint8_t* s = storageOf(h);
        uint32_t header = headerWord(s);
        if (header <= 3) {
            uint32_t type = arrayWord(s, ARRAY_TYPE_WORD);
            if (type != ELEM_OBJECT && type != ELEM_ARRAY) return;
            const Slot* elements = reinterpret_cast<const Slot*>(s + ARRAY_HEADER_BYTES);
            for (uint32_t i = 0, n = arrayWord(s, ARRAY_LENGTH_WORD); i < n; ++i) fn(elements[i]);
            return;
        }
        RuntimeClass* cls = classByRegistryId(header >> 2);
        if (!cls || !cls->referenceMap) return;
        const Slot* slots = objectSlots(s);
        for (uint32_t k = 0; k < cls->instanceSlots; ++k)
            if (cls->referenceMap[k / 8] & (0x80u >> (k % 8))) fn(slots[k]);
    }

    // Depth-first search with an explicit stack. An object is marked when it is pushed, so each
    // one is expanded at most once. The referrer is the popped object whose slots contain the
    // target, not the root it was reached from.
    bool walk(ObjectHandle root) {
        std::vector<ObjectHandle> stack{root};
        mark(root);
        while (!stack.empty()) {
            ObjectHandle h = stack.back();
            stack.pop_back();
            bool found = false;
            forEachReference(h, [&](uint32_t v) {
                // Once the target is seen, the remaining slots of this object are ignored.
                if (found) return;
                if (v == target_) {
                    found = true;
                    return;
                }
                // Liveness is checked only after the target test, so the target needs no live
                // entry to be matched.
                HandleEntry* e = gc::liveEntry(v);
                if (e && !gc::isMarked(e) && !visited_.count(v)) {
                    mark(v);
                    stack.push_back(v);
                }
            });
            if (found) {
                referrer_ = h;
                return true;
            }
        }
        return false;
    }
    // Callers pass only handles already known to be live. The entry is recorded so that the
    // destructor can clear its mark.
    void mark(ObjectHandle h) {
        HandleEntry* e = gc::liveEntry(h);
        gc::setMark(e);
        marked_.push_back(e);
    }

    ObjectHandle target_;
    const std::unordered_set<ObjectHandle>& visited_;
    std::vector<HandleEntry*> marked_;
    // Stays 0 when the root cell itself holds the target.
    ObjectHandle referrer_ = 0;
};

// A root group: its message and the cells it holds.
struct RootGroup {
    std::string message;
    // Raw cell values, not necessarily handles; fromRoot filters out the values that are not live
    // handles.
    std::vector<uint32_t> cells;
};

// Joins the class name, field name and field descriptor with "." and ":".
std::string fieldText(RuntimeClass* cls, const RuntimeField& f) {
    std::string text(cls->name);
    text += ".";
    text += fieldName(&f, cls);
    text += ":";
    text += fieldDescriptor(&f, cls);
    return text;
}

// The root groups in search order. Thread groups come with their own
// messages (see the thread lines below).
std::vector<RootGroup> rootGroups(ObjectHandle target, std::string* threadLine) {
    // Group order decides which root is reported: the first group that reaches the target wins,
    // beginning with the native stack.
    std::vector<RootGroup> groups;
    groups.push_back({"Is on native stack", {}});
    for (uint32_t v : nativeRootStackContents()) groups.back().cells.push_back(v);
    forEachLoadedClass([&](RuntimeClass* cls) {
        for (uint16_t i = 0; i < cls->fieldCount; ++i) {
            const RuntimeField& f = cls->fields[i];
            // Only static fields with storage are roots; each contributes word 0 of its storage.
            if ((f.flags & ACC_STATIC) && f.staticStorage)
                groups.push_back({"Is in static variable " + fieldText(cls, f), {f.staticStorage[0]}});
        }
    });
    for (VmThread* t = firstVmThread(); t; t = t->next) {
        if (!t->alive || !t->threadObject) continue;
        RootGroup group{"Is in a Thread", {t->threadObject, t->secondObject}};
        bool onStack = false;
        // Reads stack cells up to the smaller of top and capacity, and none when there is no base.
        for (uint32_t i = 0; i < t->stack.top && i < t->stack.capacity && t->stack.base; ++i) {
            group.cells.push_back(t->stack.base[i]);
            // Only a direct stack hit renames the group and fills `threadLine`. A target reached
            // through a stack object keeps the message "Is in a Thread".
            onStack = onStack || (target && t->stack.base[i] == target);
        }
        if (onStack) {
            RuntimeClass* cls = classOf(t->threadObject);
            *threadLine = std::to_string(t->threadObject) + " " + std::string(cls ? cls->name : "") + "\n";
            group.message = "Is in Thread";
        }
        groups.push_back(std::move(group));
    }
    // The visitor takes a plain function pointer and a context, so a captureless lambda sorts
    // class objects through `both`. A non-null classOfClassObject puts the object among object
    // classes, otherwise among array classes.
    RootGroup objectClasses{"Is an Object Class", {}}, arrayClasses{"Is an Array Class", {}};
    struct Both {
        RootGroup *objects, *arrays;
    } both{&objectClasses, &arrayClasses};
    forEachClassObject(
        [](ObjectHandle h, void* c) {
            auto* b = static_cast<Both*>(c);
            (classOfClassObject(h) ? b->objects : b->arrays)->cells.push_back(h);
        },
        &both);
    groups.push_back(std::move(objectClasses));
    groups.push_back(std::move(arrayClasses));
    groups.push_back({"Is an Interned String", {}});
    forEachInternedString([&](ObjectHandle h) { groups.back().cells.push_back(h); });
    groups.push_back({"Is waiting Finalization", {}});
    // `&groups.back()` is used only during this call, before the next push_back can move the
    // vector.
    forEachAwaitingFinalization([](ObjectHandle h, void* c) { static_cast<RootGroup*>(c)->cells.push_back(h); },
                                &groups.back());
    groups.push_back({"Is a Reference Queue", {}});
    forEachQueuedReference([&](ObjectHandle h) { groups.back().cells.push_back(h); });
    groups.push_back({"Is in an objectHashtable", {}});
    // Each node contributes its value and its name; the first callback argument is ignored.
    for (ObjectHashTable* table : allObjectHashTables())
        table->forEachNode([&](ObjectHandle, ObjectHandle name, ObjectHandle value) {
            groups.back().cells.push_back(value);
            groups.back().cells.push_back(name);
        });
    groups.push_back({"Is a Weak Set", {}});
    for (WeakSetRecord* set : allWeakSets())
        for (ObjectHandle member : set->members()) groups.back().cells.push_back(member);
    groups.push_back({"Has been notified.", {}});
    forEachPendingNotification([](ObjectHandle h, void* c) { static_cast<RootGroup*>(c)->cells.push_back(h); },
                               &groups.back());
    groups.push_back({"Has been held.", {}});
    forEachHeldLibraryObject([](uint32_t h, void* c) { static_cast<RootGroup*>(c)->cells.push_back(h); },
                             &groups.back());
    groups.push_back({"Is finalizer thread.", {finalizerThreadObject()}});
    return groups;
}

std::string referrerLine(ObjectHandle r) {
    RuntimeClass* cls = classOf(r);
    // A null class is reported as an array.
    return std::to_string(r) + (cls ? " (" + std::string(cls->name) + ")" : std::string(" (array)")) + "\n";
}

}  // namespace

std::string explainWhyAlive(int32_t trackKey) {
    // The track key is the bitwise complement of the handle: key -5 gives ~0xFFFFFFFB = 4. Key -1
    // gives 0.
    ObjectHandle t = ~static_cast<uint32_t>(trackKey);
    if (t != 0 && t == PendingException) return "Is thrown exception\n";
    if (t != 0 && t == LastThrown) return "Is handling exception\n";
    std::string chain;
    std::unordered_set<ObjectHandle> visited;
    // Target 0 skips the loop, so key -1 goes straight to the collection and "Not found!".
    ObjectHandle target = trackKey == -1 ? 0 : t;
    // Each round finds one holder of `target` and then looks for the holder of that holder. The
    // first line is the direct holder of the tracked object.
    while (target != 0 && isHandle(target)) {
        // Chain members are excluded from later searches, so a cycle cannot make the chain revisit
        // them.
        visited.insert(target);
        std::string threadLine;
        // Groups are rebuilt each round because the thread stack test depends on the current
        // target.
        std::vector<RootGroup> groups = rootGroups(target, &threadLine);
        ObjectHandle referrer = 0;
        bool found = false;
        for (const RootGroup& group : groups) {
            ReferrerSearch search(target, visited);
            for (uint32_t cell : group.cells)
                if (search.fromRoot(cell)) {
                    found = true;
                    referrer = search.referrer();
                    break;
                }
            if (!found) continue;
            // The root cell holds `target` directly, so the group message ends the chain. The
            // thread line is prefixed only for a direct stack hit.
            if (referrer == 0) {
                if (group.message == "Is in Thread") chain += threadLine;
                return chain + group.message + "\n";
            }
            break;
        }
        // No group reaches the target. Any partial chain is kept, with "Not found!" appended after
        // it.
        if (!found) break;
        chain += referrerLine(referrer);
        target = referrer;
    }
    // Runs on every outcome that does not end at a root.
    collect();
    return chain + "Not found!\n";
}

InstanceCounts countInstances() {
    InstanceCounts counts;
    std::unordered_map<std::string, size_t> positions;
    forEachLiveObject([&](ObjectHandle h, uint8_t* storage) {
        std::string name;
        // Objects are named by class, or "?" when the class is unknown. Arrays are named by
        // descriptor with '/' turned into '.'.
        if (headerWord(storage) > 3) {
            RuntimeClass* cls = classOf(h);
            name = cls ? std::string(cls->name) : "?";
        } else {
            name = arrayDescriptor(h);
            std::replace(name.begin(), name.end(), '/', '.');
        }
        // `positions` maps a name to its index in `counts`. A new name is appended, so live
        // objects A, B, A give [(A,2),(B,1)].
        auto [it, added] = positions.try_emplace(name, counts.size());
        if (added) counts.emplace_back(name, 0);
        ++counts[it->second].second;
    });
    return counts;
}

}  // namespace kiv
