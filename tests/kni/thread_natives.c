/* Natives of the Java class demo/Threads, for the tests of library natives
 * on worker threads and of calls into Java from threads the library starts.
 *
 *   nap(ms)              sleeps and returns ms; first name form, so it runs
 *                        on a worker while the other Java threads go on
 *   napHere(ms)          the same under the second name form: it runs on
 *                        the interpreter's thread and stops every Java thread
 *   callBack(target, threads, calls)
 *                        starts `threads` threads that each call
 *                        target.add(int) `calls` times and returns the sum of
 *                        what add returned (-1 when a call failed)
 *   failures(target, calls)
 *                        calls target.fail(int) from a thread of its own and
 *                        counts the calls that left an exception; the last
 *                        exception stays pending, so the Java caller gets it
 *   startPinging(target) starts a detached thread that calls target.ping()
 *                        until a call fails (the VM exits)
 */
#include <pthread.h>
#include <stdint.h>
#include <time.h>

#include "kni.h"

#define EXPORT __attribute__((visibility("default")))

static void sleepMillis(int32_t ms) {
    struct timespec t;
    t.tv_sec = ms / 1000;
    t.tv_nsec = (long)(ms % 1000) * 1000000L;
    while (nanosleep(&t, &t) != 0) {
    }
}

EXPORT int32_t Kni_demo_Threads_nap(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    int32_t ms = (int32_t)call->arguments[0].word[0];
    sleepMillis(ms);
    return ms;
}

EXPORT int32_t Kni_demo_Threads_napHere_(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    int32_t ms = (int32_t)call->arguments[0].word[0];
    sleepMillis(ms);
    return ms;
}

struct Caller {
    KniEnvironment* env;
    KniHandle target;
    KniClass* cls;
    KniMethod* method;
    int32_t calls;
    int32_t first;      /* argument of the first call */
    int64_t sum;
    int32_t failed;
};

static void* callAdd(void* arg) {
    struct Caller* c = (struct Caller*)arg;
    for (int32_t i = 0; i < c->calls; ++i) {
        KniSlot args[2] = {c->target, (KniSlot)(c->first + i)};
        KniSlot result = c->env->callMethod(c->cls, c->method, args, 2, 0);
        if (c->env->exception(0, 1) != 0) {
            c->failed++;
        } else {
            c->sum += (int32_t)result;
        }
    }
    return 0;
}

EXPORT int64_t Kni_demo_Threads_callBack(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    KniHandle target = call->arguments[0].word[0];
    int32_t threads = (int32_t)call->arguments[1].word[0];
    int32_t calls = (int32_t)call->arguments[2].word[0];
    if (threads < 1 || threads > 16) return -1;
    KniClass* targetClass = env->findClass("demo/Threads");
    KniMethod* add = env->findMethod(targetClass, "add", "(I)I");
    if (!add) return -1;
    struct Caller callers[16];
    pthread_t ids[16];
    int32_t started = 0;
    for (int32_t t = 0; t < threads; ++t) {
        struct Caller c = {env, target, targetClass, add, calls, t * calls, 0, 0};
        callers[t] = c;
        if (pthread_create(&ids[t], 0, callAdd, &callers[t]) != 0) break;
        ++started;
    }
    int64_t sum = 0;
    int32_t failed = started == threads ? 0 : 1;
    for (int32_t t = 0; t < started; ++t) {
        pthread_join(ids[t], 0);
        sum += callers[t].sum;
        failed += callers[t].failed;
    }
    return failed ? -1 : sum;
}

struct Failer {
    KniEnvironment* env;
    KniHandle target;
    KniMethod* method;
    int32_t calls;
    int32_t failed;
    KniHandle last;
};

static void* callFail(void* arg) {
    struct Failer* f = (struct Failer*)arg;
    for (int32_t i = 0; i < f->calls; ++i) {
        KniSlot args[2] = {f->target, (KniSlot)i};
        f->env->callMethod(0, f->method, args, 2, 0);
        KniHandle e = f->env->exception(0, 1);
        if (e != 0) {
            f->failed++;
            /* Kept past the end of this thread, which owns its pending exception. */
            if (f->last) f->env->holdObject(0, f->last, 2);
            f->env->holdObject(0, e, 1);
            f->last = e;
            f->env->exception(0, 0);
        }
    }
    return 0;
}

/* The calls run on a thread of the library's own; the exception of the last
 * failing call is raised on the worker, so the Java caller receives it. */
EXPORT int32_t Kni_demo_Threads_failures(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    KniClass* targetClass = env->findClass("demo/Threads");
    struct Failer f = {env, call->arguments[0].word[0], env->findMethod(targetClass, "fail", "(I)I"),
                       (int32_t)call->arguments[1].word[0], 0, 0};
    if (!f.method) return -1;
    pthread_t id;
    if (pthread_create(&id, 0, callFail, &f) != 0) return -1;
    pthread_join(id, 0);
    if (f.last) {
        env->exception(f.last, 0);
        env->holdObject(0, f.last, 2);
    }
    return f.failed;
}

struct Pinger {
    KniEnvironment* env;
    KniHandle target;
    KniMethod* method;
};

static struct Pinger pinger;

static void* ping(void* arg) {
    struct Pinger* p = (struct Pinger*)arg;
    for (;;) {
        KniSlot args[1] = {p->target};
        KniSlot result = p->env->callMethod(0, p->method, args, 1, 0);
        if (result != 1) break;
    }
    return 0;
}

EXPORT int32_t Kni_demo_Threads_startPinging_(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    KniClass* targetClass = env->findClass("demo/Threads");
    pinger.env = env;
    pinger.target = call->arguments[0].word[0];
    pinger.method = env->findMethod(targetClass, "ping", "()I");
    if (!pinger.method) return 0;
    /* The target must outlive the native call. */
    env->holdObject(0, pinger.target, 1);
    pthread_t id;
    if (pthread_create(&id, 0, ping, &pinger) != 0) return 0;
    pthread_detach(id);
    return 1;
}
