package kiv.sys;

/**
 * The target of Vm.doCallBack. callBack runs on the system thread as soon as
 * the scheduler can, so it must not block.
 */
public interface CallBack {
    void callBack(Object data);
}
