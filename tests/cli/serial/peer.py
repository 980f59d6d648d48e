# The far end of two serial lines for SerialTalk: makes two pseudo-terminal
# pairs, starts kiv with a port map naming their slaves COM2 and COM5 (and
# COM7, COM9 naming things that are no serial devices), answers the
# program's requests on COM2, and prints the program's output.
#   peer.py KIV CLASSES_DIR
import os
import select
import subprocess
import sys
import termios

kiv, classes = sys.argv[1:3]
m1, s1 = os.openpty()
m2, s2 = os.openpty()
env = dict(os.environ)
env["KIV_SERIAL_PORTS"] = "COM2=%s;COM5=%s;COM7=/etc/passwd;COM9=/dev/null" % (os.ttyname(s1), os.ttyname(s2))
program = subprocess.Popen([kiv, "-cp", classes, "SerialTalk"], env=env, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT)


def take(count):
    data = b""
    while len(data) < count:
        ready, _, _ = select.select([m1], [], [], 20)
        if not ready:
            raise SystemExit("peer: nothing from the program after %d of %d bytes" % (len(data), count))
        data += os.read(m1, count - len(data))
    return data


def line():
    data = b""
    while not data.endswith(b"\n"):
        data += take(1)
    return data[:-1].decode("latin-1")


def give(data):
    while data:
        _, ready, _ = select.select([], [m1], [], 20)
        if not ready:
            raise SystemExit("peer: the program does not read")
        data = data[os.write(m1, data[:4096]):]


def settings():
    # A pseudo-terminal keeps the rate and stop bits; its data bits and
    # parity are always 8 and none, whatever the program asked for.
    attrs = termios.tcgetattr(s1)
    speed = {termios.B9600: 9600, termios.B19200: 19200}.get(attrs[5], attrs[5])
    stops = 2 if attrs[2] & termios.CSTOPB else 1
    raw = attrs[3] & (termios.ECHO | termios.ICANON) == 0
    return "%d baud, %d stop bits, %s" % (speed, stops, "raw" if raw else "cooked")


def flow():
    attrs = termios.tcgetattr(s1)
    rtscts = 1 if attrs[2] & termios.CRTSCTS else 0
    xon = 1 if attrs[0] & termios.IXON and attrs[0] & termios.IXOFF else 0
    return "rtscts=%d xonxoff=%d" % (rtscts, xon)


try:
    while True:
        request = line()
        if request == "settings?":
            give((settings() + "\n").encode())
        elif request == "flow?":
            give((flow() + "\n").encode())
        elif request.startswith("bulk "):
            count = int(request[5:])
            data = take(count)
            give(b"got %d\ngot sum %d\n" % (len(data), sum(data)))
            give(data[::-1])
        elif request == "hang up":
            os.close(m1)
            break
        else:
            raise SystemExit("peer: unknown request " + request)
    output, _ = program.communicate(timeout=60)
    sys.stdout.write(output.decode("utf-8", "replace"))
    sys.exit(program.returncode)
finally:
    if program.poll() is None:
        program.kill()
