// The one registration list of built-in natives: each native appears here
// exactly once with its class, method name, descriptor and function. The
// NativeMethodTable (hashes computed at compile time, sorted) and the
// declarations of the functions are both generated from this list.
//
// A function implements the calling convention of NativeFunction: it gets the
// address of the first argument slot (slot 0 is `this` for instance methods)
// and returns one word. Functions live in namespace kiv::natives, one file per
// Java class under natives/. Several entries may share one function.
#pragma once

// X-macro: a user defines N(class, method, descriptor, function) and expands KIV_NATIVES(N), as
// KIV_DECLARE_NATIVE does below. Class names use the internal slash form and descriptors must
// match the Java declaration exactly. bindAtLoad looks up system classes only, through the hash of
// all three strings. A misspelt entry leaves the slot empty, and bindAtCall then tries library
// exports and, for a "kiv/" class, quietly binds stubZero. Overloads such as the two atan entries
// differ only in descriptor. Entries naming stubUnsatisfiedNative raise UnsatisfiedLinkError, and
// threadHandlerOp, bound to stubZeroNative, returns 0.
#define KIV_NATIVES(N) \
    /* java/lang/Object */ \
    N("java/lang/Object", "getClass", "()Ljava/lang/Class;", objectGetClass) \
    N("java/lang/Object", "makeClone", "()Ljava/lang/Object;", objectMakeClone) \
    N("java/lang/Object", "wait", "(JIZ)V", objectWait) \
    N("java/lang/Object", "notify", "(Z)V", objectNotify) \
    /* java/lang/String */ \
    N("java/lang/String", "intern", "()Ljava/lang/String;", stringIntern) \
    N("java/lang/String", "equals", "(Ljava/lang/String;II)Z", stringEquals) \
    /* kiv/lang/StringConcat */ \
    N("kiv/lang/StringConcat", "join", "([Ljava/lang/Object;)Ljava/lang/String;", stringConcatJoin) \
    /* java/lang/System */ \
    N("java/lang/System", "arraycopy", "(Ljava/lang/Object;ILjava/lang/Object;II)V", systemArraycopy) \
    N("java/lang/System", "identityHashCode", "(Ljava/lang/Object;)I", systemIdentityHashCode) \
    N("java/lang/System", "currentTimeMillis", "()J", systemCurrentTimeMillis) \
    N("java/lang/System", "gc", "()V", systemGc) \
    N("java/lang/System", "getSystemProperty", "(Ljava/lang/String;)Ljava/lang/String;", systemGetSystemProperty) \
    N("java/lang/System", "getAllProperties", "()Ljava/lang/String;", systemGetAllProperties) \
    N("java/lang/System", "getLaunchProperties", "()[Ljava/lang/String;", systemGetLaunchProperties) \
    N("java/lang/System", "nanoTime", "()J", systemNanoTime) \
    N("java/lang/System", "getenv", "(Ljava/lang/String;)Ljava/lang/String;", systemGetenv) \
    N("java/lang/System", "loadLibrary", "(Ljava/lang/String;Z)V", systemLoadLibrary) \
    N("java/lang/System", "mapLibraryName", "(Ljava/lang/String;)Ljava/lang/String;", systemMapLibraryName) \
    /* java/lang/Throwable, java/lang/ThreadGroup */ \
    N("java/lang/Throwable", "fillInStackTrace", "(I)V", throwableFillInStackTrace) \
    N("java/lang/ThreadGroup", "displayUncaughtException", "(Ljava/lang/String;Ljava/lang/String;)Z", threadGroupDisplayUncaughtException) \
    /* java/lang/Thread */ \
    N("java/lang/Thread", "doStart", "()V", threadDoStart) \
    N("java/lang/Thread", "doSleepJoin", "(JILjava/lang/Thread;)V", threadDoSleepJoin) \
    N("java/lang/Thread", "checkInterrupted", "(ZZ)Z", threadCheckInterrupted) \
    N("java/lang/Thread", "fillStackTrace", "(Ljava/lang/Throwable;)V", threadFillStackTrace) \
    /* java/lang/Runtime */ \
    N("java/lang/Runtime", "fullExit", "(I)V", runtimeFullExit) \
    N("java/lang/Runtime", "heapSize", "(I)J", runtimeHeapSize) \
    /* java/lang/Runtime$execProcess: child processes */ \
    N("java/lang/Runtime$execProcess", "makeProcess", "([Ljava/lang/String;[Ljava/lang/String;Ljava/lang/Object;Ljava/lang/String;)[I", execProcessMakeProcess) \
    N("java/lang/Runtime$execProcess", "waitFor", "(IJ)Z", execProcessWaitFor) \
    N("java/lang/Runtime$execProcess", "exitValue", "(I)I", execProcessExitValue) \
    N("java/lang/Runtime$execProcess", "destroy", "(IZ)V", execProcessDestroy) \
    N("java/lang/Runtime$execProcess", "pid", "(I)I", execProcessPid) \
    N("java/lang/Runtime$execProcess", "release", "(I)V", execProcessRelease) \
    N("java/lang/Runtime$execProcess", "environment", "()[Ljava/lang/String;", execProcessEnvironment) \
    /* java/lang/Math */ \
    N("java/lang/Math", "sin", "(D)D", mathSin) \
    N("java/lang/Math", "cos", "(D)D", mathCos) \
    N("java/lang/Math", "tan", "(D)D", mathTan) \
    N("java/lang/Math", "asin", "(D)D", mathAsin) \
    N("java/lang/Math", "acos", "(D)D", mathAcos) \
    N("java/lang/Math", "atan", "(D)D", mathAtan) \
    N("java/lang/Math", "atan", "(DD)D", mathAtan2) \
    N("java/lang/Math", "sqrt", "(D)D", mathSqrt) \
    N("java/lang/Math", "floor", "(D)D", mathFloor) \
    N("java/lang/Math", "ceil", "(D)D", mathCeil) \
    N("java/lang/Math", "log", "(D)D", mathLog) \
    N("java/lang/Math", "exp", "(D)D", mathExp) \
    N("java/lang/Math", "pow", "(DD)D", mathPow) \
    N("java/lang/Math", "IEEEremainder", "(DD)D", mathIEEEremainder) \
    N("java/lang/Math", "rint", "(D)D", mathRint) \
    N("java/lang/Math", "round", "(F)I", mathRoundFloat) \
    N("java/lang/Math", "round", "(D)J", mathRoundDouble) \
    /* java/lang/Character */ \
    N("java/lang/Character", "charOperation", "(CI)I", characterCharOperation) \
    /* java/lang/Class */ \
    N("java/lang/Class", "forName", "(Ljava/lang/String;)Ljava/lang/Class;", classForName) \
    N("java/lang/Class", "forName", "(Ljava/lang/String;II)Ljava/lang/Class;", classForNameRange) \
    N("java/lang/Class", "initialize", "()V", classInitialize) \
    N("java/lang/Class", "forNonObject", "(Ljava/lang/String;)Ljava/lang/Class;", classForNonObject) \
    N("java/lang/Class", "forPrimitive", "(C)Ljava/lang/Class;", classForPrimitive) \
    N("java/lang/Class", "getName", "()Ljava/lang/String;", classGetName) \
    N("java/lang/Class", "getSuperclass", "()Ljava/lang/Class;", classGetSuperclass) \
    N("java/lang/Class", "isInterface", "()Z", classIsInterface) \
    N("java/lang/Class", "nativeIsAssignableFrom", "(Ljava/lang/Class;)Z", classNativeIsAssignableFrom) \
    N("java/lang/Class", "getInterfaces", "()[Ljava/lang/Class;", classGetInterfaces) \
    N("java/lang/Class", "definingLoader", "()Ljava/lang/ClassLoader;", classGetClassLoader) \
    N("java/lang/Class", "getModifiers", "()I", classGetModifiers) \
    N("java/lang/Class", "getDeclaredClasses", "()[Ljava/lang/Class;", classGetDeclaredClasses) \
    /* java/lang/ClassLoader */ \
    N("java/lang/ClassLoader", "nativeCreate", "()V", classLoaderNativeCreate) \
    N("java/lang/ClassLoader", "defineClass", "(Ljava/lang/String;[BII)Ljava/lang/Class;", classLoaderDefineClass) \
    N("java/lang/ClassLoader", "findDefined", "(Ljava/lang/String;)Ljava/lang/Class;", classLoaderFindDefined) \
    N("java/lang/reflect/Proxy", "createClass", "(Ljava/lang/ClassLoader;Ljava/lang/String;[BII)Ljava/lang/Class;", proxyCreateClass) \
    /* java/lang/SecurityManager */ \
    N("java/lang/SecurityManager", "getClassContext", "()[Ljava/lang/Class;", securityManagerGetClassContext) \
    /* kiv/reflect */ \
    N("kiv/reflect/Reflect", "nativeSetup", "(Ljava/lang/Class;)V", reflectNativeSetup) \
    N("kiv/reflect/Reflect", "nativeGetForObject", "(Ljava/lang/Object;)Lkiv/reflect/Reflect;", reflectNativeGetForObject) \
    N("kiv/reflect/Reflect", "nativeGetForName", "(Ljava/lang/String;)Lkiv/reflect/Reflect;", reflectNativeGetForName) \
    N("kiv/reflect/Reflect", "getSuperClass", "()Ljava/lang/String;", reflectGetSuperClass) \
    N("kiv/reflect/Reflect", "getNumberOfInterfaces", "()I", reflectGetNumberOfInterfaces) \
    N("kiv/reflect/Reflect", "getInterface", "(I)Ljava/lang/String;", reflectGetInterface) \
    N("kiv/reflect/Reflect", "getMethodsConstructors", "(IZ)[Ljava/lang/Object;", reflectGetMethodsConstructors) \
    N("kiv/reflect/Reflect", "nativeGetMethodConstructor", "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/Object;Z)Z", reflectNativeGetMethodConstructor) \
    N("kiv/reflect/Reflect", "isArray", "(Ljava/lang/Object;)Z", reflectIsArray) \
    N("kiv/reflect/Reflect", "arrayLength", "(Ljava/lang/Object;)I", reflectArrayLength) \
    N("kiv/reflect/Reflect", "isInstance", "(Ljava/lang/Object;)Z", reflectIsInstance) \
    N("kiv/reflect/Reflect", "getReflectedClass", "()Ljava/lang/Class;", reflectGetReflectedClass) \
    N("kiv/reflect/Reflect", "getFields", "(I)[Lkiv/reflect/Field;", reflectGetFields) \
    N("kiv/reflect/Reflect", "nativeGetField", "(Ljava/lang/String;ILkiv/reflect/Field;)Z", reflectNativeGetField) \
    N("kiv/reflect/Reflect", "newArrayInstance", "(Ljava/lang/String;I)Ljava/lang/Object;", reflectNewArrayInstance) \
    N("kiv/reflect/Reflect", "nativeIsTypeOf", "(Ljava/lang/String;Ljava/lang/String;)Z", reflectNativeIsTypeOf) \
    N("kiv/reflect/Reflect", "nativeAnnotations", "(Ljava/lang/Object;I)[B", reflectNativeAnnotations) \
    N("kiv/reflect/Reflect", "nativeSignature", "(Ljava/lang/Object;)Ljava/lang/String;", reflectNativeSignature) \
    N("kiv/reflect/Field", "nativeGetValue", "(Ljava/lang/Object;Lkiv/sys/Wrapper;)Lkiv/sys/Wrapper;", fieldNativeGetValue) \
    N("kiv/reflect/Field", "nativeSetValue", "(Ljava/lang/Object;Lkiv/sys/Wrapper;)Lkiv/sys/Wrapper;", fieldNativeSetValue) \
    N("kiv/reflect/MethodConstructor", "getExceptionTypes", "()[Ljava/lang/Class;", methodConstructorGetExceptionTypes) \
    N("kiv/reflect/Method", "nativeInvoke", "(Ljava/lang/Object;[Lkiv/sys/Wrapper;Lkiv/sys/Wrapper;)Lkiv/sys/Wrapper;", reflectiveInvokeStub) \
    N("kiv/reflect/Constructor", "nativeNewInstance", "([Lkiv/sys/Wrapper;)Ljava/lang/Object;", reflectiveNewInstanceStub) \
    /* java/io/Console */ \
    N("java/io/Console", "terminalOp", "(I)Z", consoleTerminalOp) \
    /* kiv/sys/Device */ \
    N("kiv/sys/Device", "nativeMessageBox", "(Ljava/lang/String;Ljava/lang/String;I)I", deviceNativeMessageBox) \
    N("kiv/sys/Device", "nativeMessageBeep", "(I)V", deviceNativeMessageBeep) \
    N("kiv/sys/Device", "nativeFlashMessage", "(Ljava/lang/String;I)V", deviceNativeFlashMessage) \
    N("kiv/sys/Device", "nativeGetGUICapabilities", "()I", deviceNativeGetGUICapabilities) \
    N("kiv/sys/Device", "nativeResetIdleState", "()Z", deviceNativeResetIdleState) \
    N("kiv/sys/Device", "nativeGetBatteryState", "(I)I", deviceNativeGetBatteryState) \
    N("kiv/sys/Device", "pendingEvents", "(I)Z", devicePendingEvents) \
    N("kiv/sys/Device", "getSetRotation", "(IZ)I", deviceGetSetRotation) \
    N("kiv/sys/Device", "getPreloadState", "(Z)I", deviceGetPreloadState) \
    /* kiv/sys/Vm */ \
    N("kiv/sys/Vm", "stringChars", "([CLjava/lang/String;)Ljava/lang/Object;", vmStringChars) \
    N("kiv/sys/Vm", "getNativeProperty", "(Ljava/lang/String;)Ljava/lang/String;", vmGetNativeProperty) \
    N("kiv/sys/Vm", "debug", "(ILjava/lang/Object;)V", vmDebug) \
    N("kiv/sys/Vm", "nativeAppStarted", "()V", vmNativeAppStarted) \
    N("kiv/sys/Vm", "checkSystemThread", "(Ljava/lang/Thread;)Z", vmCheckSystemThread) \
    N("kiv/sys/Vm", "doCallBack", "(Lkiv/sys/CallBack;Ljava/lang/Object;)V", vmDoCallBack) \
    N("kiv/sys/Vm", "threadHandlerOp", "(II)I", stubZeroNative) \
    /* kiv/nativeaccess/VmMethodCall */ \
    N("kiv/nativeaccess/VmMethodCall", "complete", "(I)V", vmMethodCallComplete) \
    N("kiv/sys/Vm", "signalOperation", "(II)I", vmSignalOperation) \
    N("kiv/sys/Vm", "getSetVMValue", "(IIZ)I", vmGetSetVMValue) \
    /* kiv/sys/Convert: bit conversions */ \
    N("kiv/sys/Convert", "toIntBitwise", "(FZ)I", convertToIntBitwise) \
    N("kiv/sys/Convert", "toFloatBitwise", "(I)F", convertToFloatBitwise) \
    N("kiv/sys/Convert", "toLongBitwise", "(DZ)J", convertToLongBitwise) \
    N("kiv/sys/Convert", "toDoubleBitwise", "(J)D", convertToDoubleBitwise) \
    /* kiv/sys/Convert: number parsing and formatting */ \
    N("kiv/sys/Convert", "toDouble", "([CII)D", convertToDouble) \
    N("kiv/sys/Convert", "toLong", "([CII)J", convertToLong) \
    N("kiv/sys/Convert", "toString", "(C)Ljava/lang/String;", convertToStringChar) \
    N("kiv/sys/Convert", "toString", "(Z)Ljava/lang/String;", convertToStringBoolean) \
    N("kiv/sys/Convert", "parseInt", "([CIII)I", convertParseInt) \
    N("kiv/sys/Convert", "parseLong", "([CIII)J", convertParseLong) \
    N("kiv/sys/Convert", "parseDouble", "([CII)D", convertParseDouble) \
    N("kiv/sys/Convert", "formatInt", "(I[CIII)I", convertFormatInt) \
    N("kiv/sys/Convert", "formatLong", "(J[CIII)I", convertFormatLong) \
    N("kiv/sys/Convert", "formatDouble", "(D[CII)I", convertFormatDouble) \
    /* kiv/util: hashes, modified UTF-8, array ranges, substrings */ \
    N("kiv/util/Utils", "makeHashCode", "([BII)I", utilsMakeHashCodeBytes) \
    N("kiv/util/Utils", "makeHashCode", "([CII)I", utilsMakeHashCodeChars) \
    N("kiv/util/Utils", "sizeofJavaUtf8String", "([BII)I", utilsSizeofUtf8Bytes) \
    N("kiv/util/Utils", "sizeofJavaUtf8String", "([CII)I", utilsSizeofUtf8Chars) \
    N("kiv/util/Utils", "encodeJavaUtf8String", "([CII[BI)I", utilsEncodeUtf8) \
    N("kiv/util/Utils", "decodeJavaUtf8String", "([BII[CI)[C", utilsDecodeUtf8) \
    N("kiv/util/Utils", "readInt", "([BII)I", utilsReadInt) \
    N("kiv/util/Utils", "indexOf", "(Ljava/lang/Object;JIIZ)I", utilsIndexOf) \
    N("kiv/util/Utils", "nativeZero", "(Ljava/lang/Object;II)V", utilsNativeZero) \
    N("kiv/util/Utils", "reverse", "([III)V", utilsReverse) \
    N("kiv/util/Utils", "getIntSequence", "([IIIII)V", utilsGetIntSequence) \
    N("kiv/util/Utils", "convertToBytes", "([III[BI)V", utilsConvertToBytes) \
    N("kiv/util/Utils", "convertToInts", "([BII[II)V", utilsConvertToInts) \
    N("kiv/util/IntArray", "nativeIndexOf", "(I)I", intArrayNativeIndexOf) \
    N("kiv/util/SubString", "equals", "([CII[CIII)Z", subStringEquals) \
    N("kiv/util/SubString", "compare", "([CII[CII)I", subStringCompare) \
    N("kiv/util/SubString", "indexOf", "(C[CIIII)I", subStringIndexOf) \
    N("kiv/util/SimpleCollator", "compareChar", "(CCI)I", simpleCollatorCompareChar) \
    N("kiv/util/SimpleCollator", "compareChars", "([CII[CIII)I", simpleCollatorCompareChars) \
    /* kiv/io: streaming text codecs, line ends */ \
    N("kiv/io/TextCodecObject", "encodeDecode", "(IZLjava/lang/Object;IIZLjava/lang/Object;I)V", textCodecEncodeDecode) \
    N("kiv/io/TextReader", "nativeLocateEOL", "([CII)I", textReaderLocateEol) \
    /* kiv/nativeaccess/NativeStream: the console */ \
    N("kiv/nativeaccess/NativeStream", "nativeOutput", "(ZLjava/lang/Object;IIZ)V", nativeStreamOutput) \
    /* kiv/nativeaccess/NativeStream: file and console input streams */ \
    N("kiv/nativeaccess/NativeStream", "openFileStream", "(Ljava/lang/String;C)I", nativeStreamOpenFileStream) \
    N("kiv/nativeaccess/NativeStream", "getNativeStream", "(I)I", nativeStreamGetNativeStream) \
    N("kiv/nativeaccess/NativeStream", "streamOperation", "(II[BIJ)J", nativeStreamStreamOperation) \
    /* kiv/io/File: file-system operations */ \
    N("kiv/io/File", "getBitFlags", "()I", fileGetBitFlags) \
    N("kiv/io/File", "getFullPath", "()Ljava/lang/String;", fileGetFullPath) \
    N("kiv/io/File", "fileLongOp", "(IJLjava/lang/String;)J", fileFileLongOp) \
    N("kiv/io/File", "doList", "(Ljava/lang/String;ILkiv/util/CharArray;)Z", fileDoList) \
    N("kiv/io/File", "getSetModified", "(JZ)J", fileGetSetModified) \
    N("kiv/io/File", "doGetSetInfo", "(ILkiv/sys/Wrapper;IZ)V", fileDoGetSetInfo) \
    /* kiv/io/FileAccess: permissions, space, links, syncing standard handles */ \
    N("kiv/io/FileAccess", "check", "(Ljava/lang/String;I)Z", fileAccessCheck) \
    N("kiv/io/FileAccess", "setPermission", "(Ljava/lang/String;IZZ)Z", fileAccessSetPermission) \
    N("kiv/io/FileAccess", "space", "(Ljava/lang/String;I)J", fileAccessSpace) \
    N("kiv/io/FileAccess", "resolveLinks", "(Ljava/lang/String;)Ljava/lang/String;", fileAccessResolveLinks) \
    N("kiv/io/FileAccess", "syncStandard", "(I)Z", fileAccessSyncStandard) \
    /* kiv/io/SerialPort: serial ports */ \
    N("kiv/io/SerialPort", "getAvailablePorts", "()Ljava/lang/String;", serialPortGetAvailablePorts) \
    N("kiv/io/SerialPort", "getMaxPortNumber", "()I", serialPortGetMaxPortNumber) \
    N("kiv/io/SerialPort", "portNumberToName", "(I)Ljava/lang/String;", serialPortPortNumberToName) \
    N("kiv/io/SerialPort", "canOpen", "(Ljava/lang/String;)Z", serialPortCanOpen) \
    N("kiv/io/SerialPort", "create", "(Ljava/lang/String;IIIIIZ)I", serialPortCreate) \
    N("kiv/io/SerialPort", "getStream", "(Z)I", serialPortGetStream) \
    N("kiv/io/SerialPort", "setFlowControl", "(I)Z", serialPortSetFlowControl) \
    N("kiv/io/SerialPort", "purge", "(I)V", serialPortPurge) \
    N("kiv/io/SerialPort", "setReadTimeout", "(I)V", serialPortSetReadTimeout) \
    N("kiv/io/SerialPort", "doClose", "()V", serialPortDoClose) \
    /* java/util/zip: Inflater and Deflater on zlib, checksums */ \
    N("java/util/zip/Inflater", "reset", "(Z)V", inflaterReset) \
    N("java/util/zip/Inflater", "setInput", "([BII)V", zlibSetInput) \
    N("java/util/zip/Inflater", "setDictionary", "([BII)V", zlibSetDictionary) \
    N("java/util/zip/Inflater", "nativeInflate", "([BII)I", inflaterNativeInflate) \
    N("java/util/zip/Inflater", "end", "()V", zlibEnd) \
    N("java/util/zip/Inflater", "finalize", "()V", zlibFinalize) \
    N("java/util/zip/Inflater", "errorText", "()Ljava/lang/String;", zlibErrorText) \
    N("java/util/zip/Deflater", "reset", "(ZII)V", deflaterReset) \
    N("java/util/zip/Deflater", "setInput", "([BII)V", zlibSetInput) \
    N("java/util/zip/Deflater", "setDictionary", "([BII)V", zlibSetDictionary) \
    N("java/util/zip/Deflater", "deflate", "([BII)I", deflaterDeflate) \
    N("java/util/zip/Deflater", "finish", "()V", deflaterFinish) \
    N("java/util/zip/Deflater", "setLevelAndStrategy", "(II)V", deflaterSetLevelAndStrategy) \
    N("java/util/zip/Deflater", "end", "()V", zlibEnd) \
    N("java/util/zip/Deflater", "finalize", "()V", zlibFinalize) \
    N("java/util/zip/Deflater", "errorText", "()Ljava/lang/String;", zlibErrorText) \
    N("java/util/zip/CRC32", "updateBytes", "(I[BII)I", crc32UpdateBytes) \
    N("java/util/zip/Adler32", "updateBytes", "(I[BII)I", adler32UpdateBytes) \
    /* kiv/sys/registry: the registry on SQLite and shell services */ \
    N("kiv/sys/registry/Registry", "initializeNative", "()Z", registryInitializeNative) \
    N("kiv/sys/registry/Registry", "nativeGetPlatform", "()I", registryNativeGetPlatform) \
    N("kiv/sys/registry/Registry", "nativeGetSpecialFolder", "(I)Ljava/lang/String;", registryNativeGetSpecialFolder) \
    N("kiv/sys/registry/Registry", "nativeProgramHasAdminRights", "()I", registryNativeProgramHasAdminRights) \
    N("kiv/sys/registry/Registry", "createShortcut", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)I", registryCreateShortcut) \
    N("kiv/sys/registry/Registry", "nativeMapiSendMail", "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;I)V", registryNativeMapiSendMail) \
    N("kiv/sys/registry/Registry", "nativeWindowsShellExecute", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I", registryNativeWindowsShellExecute) \
    N("kiv/sys/registry/RegistryKey", "checkValid", "()Z", registryKeyCheckValid) \
    N("kiv/sys/registry/RegistryKey", "getSubKeyCount", "()I", registryKeyGetSubKeyCount) \
    N("kiv/sys/registry/RegistryKey", "getValueCount", "()I", registryKeyGetValueCount) \
    N("kiv/sys/registry/RegistryKey", "getSubKey", "(I)Ljava/lang/String;", registryKeyGetSubKey) \
    N("kiv/sys/registry/RegistryKey", "getSubKeys", "(I)Ljava/lang/Object;", registryKeyGetSubKeys) \
    N("kiv/sys/registry/RegistryKey", "getIndexedValue", "(ILkiv/sys/registry/RegistryData;)Z", registryKeyGetIndexedValue) \
    N("kiv/sys/registry/RegistryKey", "getNamedValue", "(Ljava/lang/String;Lkiv/sys/registry/RegistryData;)Z", registryKeyGetNamedValue) \
    N("kiv/sys/registry/RegistryKey", "setABinaryValue", "(Ljava/lang/String;[B)Z", registryKeySetABinaryValue) \
    N("kiv/sys/registry/RegistryKey", "setAStringValue", "(Ljava/lang/String;Ljava/lang/String;Z)Z", registryKeySetAStringValue) \
    N("kiv/sys/registry/RegistryKey", "setAnIntValue", "(Ljava/lang/String;I)Z", registryKeySetAnIntValue) \
    N("kiv/sys/registry/RegistryKey", "deleteAKey", "()Z", registryKeyDeleteAKey) \
    N("kiv/sys/registry/RegistryKey", "deleteAValue", "(Ljava/lang/String;)Z", registryKeyDeleteAValue) \
    N("kiv/sys/registry/RegistryKey", "finalize", "()V", registryKeyFinalize) \
    N("kiv/sys/Vm", "getStreamedResource", "(Ljava/lang/Class;Ljava/lang/String;Z)I", vmGetStreamedResource) \
    N("kiv/sys/ResourceStream", "openImageEntry", "(Ljava/lang/String;)I", resourceStreamOpenImageEntry) \
    /* kiv/util/LinkedListElement */ \
    N("kiv/util/LinkedListElement", "getNext", "(Lkiv/util/LinkedListElement;I)Lkiv/util/LinkedListElement;", linkedListGetNext) \
    N("kiv/util/LinkedListElement", "getPrev", "(Lkiv/util/LinkedListElement;I)Lkiv/util/LinkedListElement;", linkedListGetPrev) \
    N("kiv/util/LinkedListElement", "countInRange", "(Lkiv/util/LinkedListElement;Lkiv/util/LinkedListElement;)I", linkedListCountInRange) \
    /* java/lang/ref/Reference, kiv/sys/WeakRef, FinalizerThread, WeakSet, ResourceCache, Cache */ \
    N("java/lang/ref/Reference", "referenceOp", "(Ljava/lang/Object;I)Ljava/lang/ref/Reference;", referenceReferenceOp) \
    N("kiv/sys/WeakRef", "setRef", "(Ljava/lang/ref/Reference;Ljava/lang/Object;)V", weakRefSetRef) \
    N("kiv/sys/FinalizerThread", "getNext", "()Ljava/lang/Object;", finalizerThreadGetNext) \
    N("kiv/sys/WeakSet", "setOperation", "(ILjava/lang/Object;)Ljava/lang/Object;", weakSetSetOperation) \
    N("kiv/sys/ResourceCache", "setup", "(IFLjava/lang/Object;)V", resourceCacheSetup) \
    N("kiv/sys/ResourceCache", "doOp", "(Ljava/lang/Object;Ljava/lang/String;Ljava/lang/Object;I)Ljava/lang/Object;", resourceCacheDoOp) \
    N("kiv/sys/Cache", "put", "(Ljava/lang/Object;)Ljava/lang/Object;", cachePutNative) \
    N("kiv/sys/Cache", "tryGet", "(Ljava/lang/Class;)Ljava/lang/Object;", cacheTryGetNative) \
    N("kiv/sys/Cache", "get", "(Ljava/lang/Class;)Ljava/lang/Object;", cacheGetNative) \
    N("kiv/sys/Cache", "clear", "(Ljava/lang/Class;)Ljava/lang/Class;", cacheClearNative) \
    /* peers: kiv/sys/NativeCall, kiv/nativeaccess/NativeAccess reference counts */ \
    N("kiv/sys/NativeCall", "finalize", "()V", nativeCallFinalize) \
    /* kiv/fx/sound: wave output and input */ \
    N("kiv/fx/sound/WaveOutput", "waveOutput", "(Lkiv/fx/sound/WaveFormat;)I", waveOutputWaveOutput) \
    N("kiv/fx/sound/WaveOutput", "waveOp", "(I[BIII)I", waveOutputWaveOp) \
    N("kiv/fx/sound/WaveInput", "waveInput", "(Lkiv/fx/sound/WaveFormat;)I", waveInputWaveInput) \
    N("kiv/nativeaccess/NativeAccess", "refCount", "(I)I", nativeAccessRefCount) \
    N("kiv/nativeaccess/NativeAccess", "unref", "(I)V", nativeAccessUnref) \
    N("kiv/nativeaccess/NativeAccess", "createNewObject", "(Ljava/lang/Class;Z)Ljava/lang/Object;", nativeAccessCreateNewObject) \
    /* heap views: kiv/sys/Vm.trackObject, kiv/sys/ClassCounter */ \
    N("kiv/sys/Vm", "trackObject", "(IILjava/lang/Thread;)Ljava/lang/String;", vmTrackObject) \
    N("kiv/sys/ClassCounter", "nativeOp", "(ILjava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", classCounterNativeOp) \
    /* kiv/database: the record database helpers */ \
    N("kiv/database/implement/RecordFile", "nativeGetAllRecords", "(I[II)I", recordFileNativeGetAllRecords) \
    N("kiv/database/implement/RecordFoundEntries", "nativeWrite", "(Lkiv/util/IntArray;Lkiv/util/ByteArray;)Z", recordFoundEntriesNativeWrite) \
    N("kiv/database/implement/RecordFoundEntries", "nativeRead", "(Lkiv/util/ByteArray;Lkiv/util/IntArray;)Z", recordFoundEntriesNativeRead) \
    N("kiv/database/EntriesView", "nativeToRanges", "([IILkiv/util/IntArray;)V", entriesViewNativeToRanges) \
    N("kiv/database/EntriesView", "nativeAdjustIndexes", "([IIII)I", entriesViewNativeAdjustIndexes) \
    /* kiv/math: the inner loops of the library's big integers */ \
    N("kiv/math/MPN", "nativeMul", "([I[II[II)V", mpnNativeMul) \
    N("kiv/math/MPN", "nativeDivide", "([II[II)V", mpnNativeDivide) \
    N("kiv/math/MPN", "native_modPow", "(Lkiv/math/MPN;Lkiv/math/MPN;)V", mpnNativeModPow) \
    N("kiv/math/MPN", "test", "(Lkiv/math/MPN;Lkiv/math/MPN;Lkiv/math/MPN;Lkiv/math/MPN;I)I", mpnTest) \
    N("kiv/math/BigInteger", "nativeCheckPrimes", "([Lkiv/math/BigInteger;)I", bigIntegerNativeCheckPrimes) \
    N("kiv/math/BigInteger", "nativeIsProbablePrime", "(Lkiv/math/BigInteger;Lkiv/math/BigInteger;II[Lkiv/math/BigInteger;I)Z", bigIntegerNativeIsProbablePrime) \
    /* kiv/text/LocaleData: locale facts and collation from ICU */ \
    N("kiv/text/LocaleData", "text", "(Ljava/lang/String;IILjava/lang/String;)Ljava/lang/String;", localeDataText) \
    N("kiv/text/LocaleData", "collate", "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)I", localeDataCollate) \
    N("kiv/text/LocaleData", "sortKey", "(Ljava/lang/String;ILjava/lang/String;)[B", localeDataSortKey) \
    N("java/util/TimeZone", "nativeGetDefault", "()Ljava/lang/String;", timeZoneNativeGetDefault) \
    /* kiv/text/CharacterData: Unicode character properties from ICU */ \
    N("kiv/text/CharacterData", "property", "(II)I", characterDataProperty) \
    N("kiv/text/CharacterData", "valueCode", "(ILjava/lang/String;)I", characterDataValueCode) \
    /* java/net: sockets, datagrams, addresses and network interfaces */ \
    N("java/net/Socket", "doOperation", "(I)I", socketDoOperation) \
    N("java/net/ServerSocket", "serverSocketOp", "(IIILjava/net/InetAddress;)I", serverSocketServerSocketOp) \
    N("java/net/ServerSocket", "getSetParameter", "(Ljava/lang/Object;IIIIZ)I", serverSocketGetSetParameter) \
    N("java/net/DatagramSocket", "datagramOp", "(IILjava/lang/Object;)V", datagramSocketDatagramOp) \
    N("java/net/InetAddress", "doInetOperation", "(ILjava/lang/Object;)Ljava/lang/Object;", inetAddressDoInetOperation) \
    N("kiv/net/NetworkInterface", "getLocalInterfaces", "(I)[Lkiv/net/NetworkInterface;", networkInterfaceGetLocalInterfaces) \
    /* natives of classes without an implementation: they raise UnsatisfiedLinkError */ \
    N("kiv/fx/Buffer", "nativeClear", "(IIIII)Z", stubUnsatisfiedNative) \
    N("kiv/fx/Graphics", "getRGB", "([IIIIIII)Z", stubUnsatisfiedNative) \
    /* kiv/fx: windows, drawing and fonts */ \
    N("kiv/fx/gui/NativeWindowSurface", "nativeInit", "()V", nativeWindowSurfaceNativeInit) \
    N("kiv/fx/gui/NativeWindowSurface", "doCreate", "(Lkiv/fx/gui/WindowCreationData;)V", nativeWindowSurfaceDoCreate) \
    N("kiv/fx/gui/NativeWindowSurface", "setFlags", "(II)I", nativeWindowSurfaceSetFlags) \
    N("kiv/fx/gui/NativeWindowSurface", "setGuiFlags", "(II)I", nativeWindowSurfaceSetGuiFlags) \
    N("kiv/fx/gui/NativeWindowSurface", "getFlagsForSize", "(IIII)I", nativeWindowSurfaceGetFlagsForSize) \
    N("kiv/fx/gui/NativeWindowSurface", "getSetState", "(I)I", nativeWindowSurfaceGetSetState) \
    N("kiv/fx/gui/NativeWindowSurface", "setVisible", "(Z)V", nativeWindowSurfaceSetVisible) \
    N("kiv/fx/gui/NativeWindowSurface", "doClose", "()V", nativeWindowSurfaceDoClose) \
    N("kiv/fx/gui/NativeWindowSurface", "getBounds", "(Lkiv/fx/Rect;)Z", nativeWindowSurfaceGetBounds) \
    N("kiv/fx/gui/NativeWindowSurface", "getClientRect", "(Lkiv/fx/Rect;)Z", nativeWindowSurfaceGetClientRect) \
    N("kiv/fx/gui/NativeWindowSurface", "setClientRect", "(IIII)Z", nativeWindowSurfaceSetClientRect) \
    N("kiv/fx/gui/NativeWindowSurface", "setBounds", "(IIII)Z", nativeWindowSurfaceSetClientRect) \
    N("kiv/fx/gui/NativeWindowSurface", "getScreenRect", "(ILkiv/fx/Rect;Z)Z", nativeWindowSurfaceGetScreenRect) \
    N("kiv/fx/gui/NativeWindowSurface", "doGetDPI", "([D)Z", nativeWindowSurfaceDoGetDPI) \
    N("kiv/fx/gui/NativeWindowSurface", "getSetTitle", "(Ljava/lang/String;Z)Ljava/lang/String;", nativeWindowSurfaceGetSetTitle) \
    N("kiv/fx/gui/NativeWindowSurface", "requestRepaint", "(IIIIZ)V", nativeWindowSurfaceRequestRepaint) \
    N("kiv/fx/gui/NativeWindowSurface", "postRawEvent", "(Lkiv/fx/gui/RawEvent;)V", nativeWindowSurfacePostRawEvent) \
    N("kiv/fx/gui/NativeWindowSurface", "getRawEvent", "(Lkiv/fx/gui/RawEvent;J)Z", nativeWindowSurfaceGetRawEvent) \
    N("kiv/fx/gui/NativeWindowSurface", "hasPendingEvents", "()Z", nativeWindowSurfaceHasPendingEvents) \
    N("kiv/fx/gui/NativeWindowSurface", "nativeGetSetSIP", "(Lkiv/fx/gui/WindowSurface;I)I", stubUnsatisfiedNative) \
    N("kiv/fx/Graphics", "nativeSetup", "(ILjava/lang/Object;Z)V", graphicsNativeSetup) \
    N("kiv/fx/Graphics", "nativeSetPen", "(Lkiv/fx/Pen;)V", graphicsNativeSetPen) \
    N("kiv/fx/Graphics", "nativeSetBrush", "(Lkiv/fx/Brush;)V", graphicsNativeSetBrush) \
    N("kiv/fx/Graphics", "nativeSetFont", "(Lkiv/fx/Font;)V", graphicsNativeSetFont) \
    N("kiv/fx/Graphics", "nativeSetDrawOp", "(I)V", graphicsNativeSetDrawOp) \
    N("kiv/fx/Graphics", "nativeSetGamma", "(D)V", graphicsNativeSetGamma) \
    N("kiv/fx/Graphics", "nativeCheckCapabilities", "(I)I", graphicsNativeCheckCapabilities) \
    N("kiv/fx/Graphics", "translate", "(II)V", graphicsTranslate) \
    N("kiv/fx/Graphics", "setClip", "(IIII)V", graphicsSetClip) \
    N("kiv/fx/Graphics", "clearClip", "()V", graphicsClearClip) \
    N("kiv/fx/Graphics", "getClip", "(Lkiv/fx/Rect;)Lkiv/fx/Rect;", graphicsGetClip) \
    N("kiv/fx/Graphics", "nativeReset", "()V", graphicsNativeReset) \
    N("kiv/fx/Graphics", "drawLine", "(IIII)V", graphicsDrawLine) \
    N("kiv/fx/Graphics", "paintRect", "(IIIIZZ)V", graphicsPaintRect) \
    N("kiv/fx/Graphics", "paintEllipse", "(IIIIZZ)V", graphicsPaintEllipse) \
    N("kiv/fx/Graphics", "paintPolygon", "([I[IIIIZZ)V", graphicsPaintPolygon) \
    N("kiv/fx/Graphics", "drawLines", "([I[IIIIZ)V", graphicsDrawLines) \
    N("kiv/fx/Graphics", "drawRawText", "([CIIII)V", graphicsDrawRawText) \
    N("kiv/fx/Graphics", "moveRect", "(IIIIII)V", graphicsMoveRect) \
    N("kiv/fx/Graphics", "drawImage", "(Lkiv/fx/Image;II)V", graphicsDrawImage) \
    N("kiv/fx/Graphics", "drawPicture", "(Lkiv/fx/Picture;II)V", graphicsDrawPicture) \
    N("kiv/fx/Graphics", "drawRGB", "([IIIIIIIZ)V", graphicsDrawRGB) \
    /* kiv/fx/Image, kiv/fx/Picture: images and their pixels */ \
    N("kiv/fx/Image", "nativeSetup", "(IIILjava/lang/Object;)I", imageNativeSetup) \
    N("kiv/fx/Image", "getImageDataInfo", "(I[I)I", imageGetImageDataInfo) \
    N("kiv/fx/Image", "getSetImageScanLines", "(IILjava/lang/Object;IIZ)V", imageGetSetImageScanLines) \
    N("kiv/fx/Image", "getSetPixels", "([IIIIIIIZ)V", imageGetSetPixels) \
    N("kiv/fx/Picture", "getImageDataInfo", "(I[I)I", imageGetImageDataInfo) \
    N("kiv/fx/Picture", "getSetImageScanLines", "(IILjava/lang/Object;IIZ)V", imageGetSetImageScanLines) \
    N("kiv/fx/Picture", "getSetPixels", "([IIIIIIIZ)V", imageGetSetPixels) \
    N("kiv/fx/Picture", "createFrom", "(Lkiv/sys/ImageData;[BI)V", pictureCreateFrom) \
    N("kiv/fx/Picture", "decoding", "(Lkiv/fx/ImageDecoder;[BLkiv/fx/Color;I)Z", pictureDecoding) \
    N("kiv/fx/ImageDecoder", "doDecode", "(Lkiv/fx/ImageMaker;Ljava/io/InputStream;ZI)Z", imageDecoderDoDecode) \
    /* pixel tools: accelerators of the library's Java code */ \
    N("kiv/fx/GrayScaleImage", "makeGray", "([IIIII)V", grayScaleImageMakeGray) \
    N("kiv/fx/Fx", "nativeGetAlphaLevel", "([IIIII)I", fxNativeGetAlphaLevel) \
    N("kiv/fx/PixelBuffer", "nativePixbufOperation", "(Ljava/lang/Object;Ljava/lang/Object;III[I)I", pixelBufferNativePixbufOperation) \
    N("kiv/fx/FontMetrics", "nativeCreate", "(ILjava/lang/Object;Lkiv/fx/Font;)V", fontMetricsNativeCreate) \
    N("kiv/fx/FontMetrics", "getTextWidth", "(Ljava/lang/String;)I", fontMetricsGetTextWidthString) \
    N("kiv/fx/FontMetrics", "getTextWidth", "([CII)I", fontMetricsGetTextWidthChars) \
    N("kiv/fx/FontMetrics", "getCharWidth", "(C)I", fontMetricsGetCharWidth) \
    N("kiv/fx/FontMetrics", "getFormattedTextPositions", "(Ljava/lang/String;Lkiv/fx/FormattedTextSpecs;[II)V", fontMetricsPositionsString) \
    N("kiv/fx/FontMetrics", "getFormattedTextPositions", "([CIILkiv/fx/FormattedTextSpecs;[II)V", fontMetricsPositionsChars) \
    N("kiv/fx/Font", "nativeListFonts", "(Lkiv/fx/ISurface;)[Ljava/lang/String;", fontNativeListFonts) \
    N("kiv/fx/Font", "getSystemFont", "(ILkiv/fx/Font;)Z", fontGetSystemFont)

#include "engine/slot.h"

namespace kiv::natives {
// Declares each entry's function as Slot fn(Slot*) in kiv::natives; class, name and descriptor are
// ignored. Entries sharing a function, such as zlibSetInput for both Inflater and Deflater, or
// nativeWindowSurfaceSetClientRect for both setClientRect and setBounds, repeat an identical
// declaration, which C++ allows at namespace scope. Every function must be defined with exactly
// this signature in kiv::natives.
#define KIV_DECLARE_NATIVE(cls, name, desc, fn) Slot fn(Slot* args);
// Argument slots are laid out as callLibraryNative reads them, with a J or D argument taking two
// consecutive slots. For Object.wait (JIZ)V, args[0] is this, the long fills args[1] and args[2],
// the int is args[3] and the boolean args[4]. For a long or double result, callLibraryNative
// returns one word and leaves the other in ReturnCell, and stubZero also sets ReturnCell to 0.
KIV_NATIVES(KIV_DECLARE_NATIVE)
#undef KIV_DECLARE_NATIVE
}  // namespace kiv::natives
