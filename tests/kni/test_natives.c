/* Natives of the Java classes demo/Calc and kiv/testprobe/Probe. Functions
 * named without a trailing "_" are the first name form, those with it the
 * second (synchronous) form; Calc.which is exported under both so the test
 * can see which one is bound. Calc.missing and the other natives of
 * kiv/testprobe/Probe are deliberately not exported. */
#include <stdint.h>
#include <string.h>

#include "kni.h"

#define EXPORT __attribute__((visibility("default")))

EXPORT int32_t Kni_demo_Calc_add(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    return (int32_t)call->arguments[0].word[0] + (int32_t)call->arguments[1].word[0];
}

/* A long and a double argument each fill both words of their cell. */
EXPORT int64_t Kni_demo_Calc_scale(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    int64_t value = env->loadLong(call->arguments[0].word);
    double factor = env->loadDouble(call->arguments[1].word);
    return (int64_t)((double)value * factor);
}

EXPORT double Kni_demo_Calc_half_(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    float x;
    uint32_t bits = call->arguments[0].word[0];
    memcpy(&x, &bits, sizeof x);
    return x / 2.0;
}

/* Narrow results: the VM must sign-extend bytes and shorts and zero-extend chars. */
EXPORT int8_t Kni_demo_Calc_toByte_(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    return (int8_t)call->arguments[0].word[0];
}

EXPORT int16_t Kni_demo_Calc_toShort_(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    return (int16_t)call->arguments[0].word[0];
}

EXPORT uint16_t Kni_demo_Calc_toChar_(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    return (uint16_t)call->arguments[0].word[0];
}

EXPORT uint8_t Kni_demo_Calc_isEven(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    return (call->arguments[0].word[0] & 1) == 0;
}

/* An instance native: builds a String with the environment's newString and
 * reports which name form it was bound under and whether it got a receiver. */
EXPORT KniHandle Kni_demo_Calc_describe_(KniEnvironment* env, KniHandleOrClass self, KniCallRecord* call) {
    static const char prefix[] = "calc #";
    uint16_t chars[32];
    int32_t count = 0;
    for (const char* p = prefix; *p; ++p) chars[count++] = (uint16_t)*p;
    int32_t n = (int32_t)call->arguments[0].word[0];
    char digits[12];
    int32_t d = 0;
    do {
        digits[d++] = (char)('0' + n % 10);
        n /= 10;
    } while (n > 0 && d < 11);
    while (d > 0) chars[count++] = (uint16_t)digits[--d];
    chars[count++] = (uint16_t)' ';
    chars[count++] = (uint16_t)('0' + call->secondNameForm);
    chars[count++] = (uint16_t)(self.object != 0 ? 'r' : '-');
    return env->newString(chars, count);
}

/* Joins two ints into a long, passes it through storeLong and loadLong and
 * returns it as decimal text. */
EXPORT KniHandle Kni_demo_Calc_pair_(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) {
    KniSlot words[2];
    env->storeLong(words, ((int64_t)call->arguments[0].word[0] << 32) | call->arguments[1].word[0]);
    int64_t back = env->loadLong(words);
    uint16_t chars[20];
    int32_t count = 0;
    uint64_t v = (uint64_t)back;
    char digits[20];
    int32_t d = 0;
    do {
        digits[d++] = (char)('0' + v % 10);
        v /= 10;
    } while (v > 0);
    while (d > 0) chars[count++] = (uint16_t)digits[--d];
    return env->newString(chars, count);
}

EXPORT int32_t Kni_demo_Calc_which(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) { return 1; }
EXPORT int32_t Kni_demo_Calc_which_(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) { return 2; }

/* A native of a class in the VM's own kiv/ package: found in the library
 * before the package's quiet fallback applies. */
EXPORT int32_t Kni_kiv_testprobe_Probe_fromLibrary_(KniEnvironment* env, KniHandleOrClass cls, KniCallRecord* call) { return 77; }
