/* The native library interface of the kiv VM.
 *
 * A native library exports one function per Java native it implements, named
 * "Kni_" + class name + "_" + method name with every "/" of the class name
 * turned into "_" (for example Kni_com_example_Tool_compute). A function
 * exported under that name with one more "_" appended runs synchronously on
 * the interpreter's thread; without it, on a worker thread while the calling
 * Java thread waits.
 *
 * Every such function is called as
 *     result function(KniEnvironment* env, KniHandleOrClass receiver, KniCallRecord* call)
 * and returns its result in the C convention of the Java return type.
 *
 * Objects are named by 32-bit handles (KniHandle); 0 is null. Pointers are
 * native pointers. The header is plain C so libraries can be written in C.
 *
 * Threads. A first-form function runs on a worker without the VM lock, and a
 * library may start threads of its own. From such threads every service
 * takes the VM lock for its own duration; a library that keeps a storage
 * address or a fresh handle across calls takes the lock around that use with
 * vmLock(1) ... vmLock(0). callMethod from such a thread runs the method on a
 * Java thread and waits for it (giving the VM lock up completely meanwhile),
 * so many threads may call into Java at once. Each such thread has its own
 * pending exception (read and set with `exception`); what is pending on a
 * worker when a first-form function returns is raised in its Java caller.
 * Once the VM is exiting, services called from such threads do nothing and
 * return 0 (callMethod too, with no exception pending).
 */
#ifndef KIV_KNI_H
#define KIV_KNI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t KniHandle;     /* an object handle, 0 for null */
typedef uint32_t KniSlot;       /* one interpreter slot */
typedef struct KniClass KniClass;       /* a loaded class (opaque) */
typedef struct KniField KniField;       /* a field of a class (opaque) */
typedef struct KniMethod KniMethod;     /* a method of a class (opaque) */

/* The receiver of an instance method, or the class of a static method. */
typedef union KniHandleOrClass {
    KniHandle object;
    KniClass* cls;
} KniHandleOrClass;

/* One argument: a one-slot value in word 0 (word 1 is 0), a long or double in
 * both words (word 0 the lower slot). */
typedef struct KniArgument {
    KniSlot word[2];
} KniArgument;

#define KNI_MAX_ARGUMENTS 32

typedef struct KniCallRecord {
    KniArgument arguments[KNI_MAX_ARGUMENTS];
    KniHandleOrClass receiver;      /* `this`, or the class of a static method */
    int32_t returnTypePosition;     /* index of the return type in the descriptor */
    void* function;                 /* the library function being called */
    uint8_t secondNameForm;         /* 1 when found under the name with a trailing "_" */
    KniArgument* argumentCells;     /* address of `arguments` */
    uint32_t wideMask;              /* bit i: argument i is a long or double */
    char returnType;                /* descriptor letter of the return type */
    KniSlot result[2];              /* the result as stored back into slots */
} KniCallRecord;

/* The services the VM offers a library, in slot order. Flags are 0 or 1. */
typedef struct KniEnvironment {
    /* 0: keep (op 1) or release (op 2) a handle in a list of library roots;
     * a null list means the VM-wide list of held objects. */
    int (*holdObject)(void* list, KniHandle object, int op);
    /* 1: address of an object's storage (valid until the next allocation). */
    uint8_t* (*storageOf)(KniHandle object);
    /* 2, 3: store and load a double in two slots. */
    void (*storeDouble)(KniSlot* slots, double value);
    double (*loadDouble)(const KniSlot* slots);
    /* 4, 5: store and load a long in two slots. */
    void (*storeLong)(KniSlot* slots, int64_t value);
    int64_t (*loadLong)(const KniSlot* slots);
    /* 6: a new String from UTF-16 chars. */
    KniHandle (*newString)(const uint16_t* chars, int32_t count);
    /* 7: a new array from a descriptor letter ("L" followed by a class name
     * gives an object array of that class) and a length. */
    KniHandle (*newArray)(const char* descriptor, int32_t length);
    /* 8: a class by its name ("/" separators). */
    KniClass* (*findClass)(const char* name);
    /* 9: a field by name and descriptor, searching superclasses. */
    KniField* (*findField)(KniClass* cls, const char* name, const char* descriptor);
    /* 10: a method by name and descriptor, inherited methods included. */
    KniMethod* (*findMethod)(KniClass* cls, const char* name, const char* descriptor);
    /* 11: calls a Java method; arguments as slots (receiver first for an
     * instance method); the low result word is returned, the high word stored
     * through `high` when given. Returns 0 with an exception pending on failure. */
    KniSlot (*callMethod)(KniClass* cls, KniMethod* method, const KniSlot* args, int32_t count, KniSlot* high);
    /* 12: a new instance of a class (no constructor runs). */
    KniHandle (*newObject)(KniClass* cls);
    /* 13: with getFlag 1 returns the pending exception (0 when none); with 0
     * raises `exception` as the pending exception. */
    KniHandle (*exception)(KniHandle exception, int getFlag);
    /* 14: whether class `from` is assignable to class `to`. */
    int (*isAssignable)(KniClass* from, KniClass* to);
    /* 15: take (1) or release (0) the VM lock (recursive); nothing on the
     * interpreter's own thread, which always holds it. */
    void (*vmLock)(int take);
    /* 16: the superclass of a class, null for java/lang/Object. */
    KniClass* (*superclass)(KniClass* cls);
    /* 17: read (write 0) or write (write 1) a double held in two words. */
    double (*doubleWords)(KniSlot* words, double value, int write);
    /* 18: the same for a long. */
    int64_t (*longWords)(KniSlot* words, int64_t value, int write);
    /* 19: address of a field's slot: static storage, or the slot in `object`. */
    KniSlot* (*fieldAddress)(KniField* field, KniHandle object);
    /* 20: unused (null). */
    void* reserved20;
    /* 21: merge sort of `count` words with a comparison returning <0, 0, >0. */
    void (*sortWords)(uint32_t* words, int32_t count, int (*compare)(uint32_t a, uint32_t b));
    /* 22: posts an object to the VM's notification queue and wakes the scheduler. */
    void (*postNotification)(KniHandle object);
    /* 23: makes sure the java/lang/Class object of a class exists and returns it. */
    KniHandle (*classObject)(KniClass* cls);
    /* 24: the java/lang/Class object of an object's class (arrays by descriptor). */
    KniHandle (*classOfObject)(KniHandle object);
    /* 25: unused (null). */
    void* reserved25;
} KniEnvironment;

/* The optional start-up entries of a library. */
typedef int (*KivDLLInitFunction)(KniEnvironment* env);

#ifdef __cplusplus
}
#endif

#endif /* KIV_KNI_H */
