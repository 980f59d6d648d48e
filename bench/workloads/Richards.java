// An operating-system task scheduler simulation: an idle task, a worker,
// two handlers and two devices exchange packets through a priority-ordered
// task list (virtual calls, field access, linked lists, state bits).
public class Richards {
    static final int IDLE = 0, WORKER = 1, HANDLER_A = 2, HANDLER_B = 3, DEVICE_A = 4, DEVICE_B = 5, TASKS = 6;
    static final int KIND_DEVICE = 0, KIND_WORK = 1;
    static final int COUNT = 1000;

    static final class Packet {
        Packet link;
        int id, kind, a1;
        final int[] a2 = new int[4];
        Packet(Packet link, int id, int kind) { this.link = link; this.id = id; this.kind = kind; }
        Packet addTo(Packet queue) {
            link = null;
            if (queue == null) return this;
            Packet p = queue;
            while (p.link != null) p = p.link;
            p.link = this;
            return queue;
        }
    }

    abstract static class Task {
        final Scheduler scheduler;
        final int id, priority;
        Task link;
        Packet queue;
        boolean packetPending, waiting, held;

        Task(Scheduler scheduler, int id, int priority, Packet queue) {
            this.scheduler = scheduler;
            this.id = id;
            this.priority = priority;
            this.queue = queue;
            this.packetPending = queue != null;
            this.link = scheduler.list;
            scheduler.list = this;
            scheduler.table[id] = this;
        }

        boolean heldOrSuspended() { return held || (!packetPending && waiting); }
        boolean waitingWithPacket() { return packetPending && waiting && !held; }

        Task check(Packet packet) {
            if (queue == null) {
                queue = packet;
                packetPending = true;
                if (priority > scheduler.current.priority) return this;
            } else {
                queue = packet.addTo(queue);
            }
            return scheduler.current;
        }

        Task step() {
            Packet packet = null;
            if (waitingWithPacket()) {
                packet = queue;
                queue = packet.link;
                packetPending = queue != null;
                waiting = false;
            }
            return run(packet);
        }

        abstract Task run(Packet packet);
    }

    static final class Scheduler {
        final Task[] table = new Task[TASKS];
        Task list, current;
        int queueCount, holdCount;

        void schedule() {
            current = list;
            while (current != null) {
                current = current.heldOrSuspended() ? current.link : current.step();
            }
        }

        Task release(int id) {
            Task t = table[id];
            t.held = false;
            return t.priority > current.priority ? t : current;
        }

        Task holdCurrent() {
            holdCount++;
            current.held = true;
            return current.link;
        }

        Task suspendCurrent() {
            current.waiting = true;
            return current;
        }

        Task queue(Packet packet) {
            Task t = table[packet.id];
            queueCount++;
            packet.link = null;
            packet.id = current.id;
            return t.check(packet);
        }
    }

    static final class IdleTask extends Task {
        int seed = 1, count;
        IdleTask(Scheduler s, int count) { super(s, IDLE, 0, null); this.count = count; }
        Task run(Packet packet) {
            if (--count == 0) return scheduler.holdCurrent();
            if ((seed & 1) == 0) {
                seed >>= 1;
                return scheduler.release(DEVICE_A);
            }
            seed = (seed >> 1) ^ 0xD008;
            return scheduler.release(DEVICE_B);
        }
    }

    static final class WorkerTask extends Task {
        int destination = HANDLER_A, count;
        WorkerTask(Scheduler s, Packet q) { super(s, WORKER, 1000, q); }
        Task run(Packet packet) {
            if (packet == null) return scheduler.suspendCurrent();
            destination = destination == HANDLER_A ? HANDLER_B : HANDLER_A;
            packet.id = destination;
            packet.a1 = 0;
            for (int i = 0; i < packet.a2.length; i++) {
                if (++count > 26) count = 1;
                packet.a2[i] = 'A' + count - 1;
            }
            return scheduler.queue(packet);
        }
    }

    static final class HandlerTask extends Task {
        Packet work, devices;
        HandlerTask(Scheduler s, int id, int priority, Packet q) { super(s, id, priority, q); }
        Task run(Packet packet) {
            if (packet != null) {
                if (packet.kind == KIND_WORK) work = packet.addTo(work);
                else devices = packet.addTo(devices);
            }
            if (work != null) {
                int count = work.a1;
                if (count < work.a2.length) {
                    if (devices != null) {
                        Packet device = devices;
                        devices = devices.link;
                        device.a1 = work.a2[count];
                        work.a1 = count + 1;
                        return scheduler.queue(device);
                    }
                } else {
                    Packet w = work;
                    work = work.link;
                    return scheduler.queue(w);
                }
            }
            return scheduler.suspendCurrent();
        }
    }

    static final class DeviceTask extends Task {
        Packet pending;
        DeviceTask(Scheduler s, int id, int priority) { super(s, id, priority, null); }
        Task run(Packet packet) {
            if (packet == null) {
                if (pending == null) return scheduler.suspendCurrent();
                Packet p = pending;
                pending = null;
                return scheduler.queue(p);
            }
            pending = packet;
            return scheduler.holdCurrent();
        }
    }

    static int[] runOnce() {
        Scheduler s = new Scheduler();
        new IdleTask(s, COUNT).waiting = false;
        Packet q = new Packet(null, WORKER, KIND_WORK);
        q = new Packet(q, WORKER, KIND_WORK);
        new WorkerTask(s, q).waiting = true;
        q = new Packet(null, DEVICE_A, KIND_DEVICE);
        q = new Packet(q, DEVICE_A, KIND_DEVICE);
        q = new Packet(q, DEVICE_A, KIND_DEVICE);
        new HandlerTask(s, HANDLER_A, 2000, q).waiting = true;
        q = new Packet(null, DEVICE_B, KIND_DEVICE);
        q = new Packet(q, DEVICE_B, KIND_DEVICE);
        q = new Packet(q, DEVICE_B, KIND_DEVICE);
        new HandlerTask(s, HANDLER_B, 3000, q).waiting = true;
        new DeviceTask(s, DEVICE_A, 4000).waiting = true;
        new DeviceTask(s, DEVICE_B, 5000).waiting = true;
        s.schedule();
        return new int[] {s.queueCount, s.holdCount};
    }

    public static void main(String[] args) {
        int iterations = args.length > 0 ? Integer.parseInt(args[0]) : 150;
        long queued = 0, held = 0;
        for (int i = 0; i < iterations; i++) {
            int[] r = runOnce();
            queued += r[0];
            held += r[1];
        }
        System.out.println("queued " + queued + " held " + held);
    }
}
