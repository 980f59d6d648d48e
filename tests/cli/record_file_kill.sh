#!/usr/bin/env bash
# A record file survives its writer being killed. Each round starts a kiv
# program that appends numbered records to one file in a loop, kills it with
# SIGKILL at a random moment while it writes, and then runs a checker that
# opens the file: every record up to the last complete one must read back
# whole and in order, the chain must end cleanly, and the next round's
# writer must go on appending to the same file.
#   record_file_kill.sh BUILD_DIR [ROUNDS]
set -u
build=$(cd "$1" && pwd)
rounds=${2:-4}
kiv=$build/kiv
classes=$build/classlib/classes
work=$(mktemp -d)
writer=
trap '[ -n "$writer" ] && kill -9 "$writer" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

mkdir -p src out
cat > src/Records.java <<'JAVA'
import java.io.File;
import java.io.IOException;

import kiv.database.DamagedRecordFileException;
import kiv.database.implement.RecordFile;

/**
 * "append FILE": appends record after record for ever, record i holding
 * "record i" and a filler whose length and bytes depend on i.
 * "check FILE": reads every record back and says how many are intact.
 */
public class Records {

    static byte[] content(int i) throws IOException {
        byte[] head = ("record " + i + ";").getBytes("UTF-8");
        byte[] data = new byte[head.length + (i * 37) % 300];
        System.arraycopy(head, 0, data, 0, head.length);
        for (int k = head.length; k < data.length; k++) {
            data[k] = (byte) (i + k);
        }
        return data;
    }

    public static void main(String[] args) throws Exception {
        String path = args[1];
        if (args[0].equals("append")) {
            RecordFile file = new File(path).exists() ? new RecordFile(path, true) : RecordFile.create(path);
            int next = file.getAllRecords().length;
            System.out.println("appending from " + next);
            for (int i = next; ; i++) {
                file.appendRecord(content(i));
            }
        }
        RecordFile file = new RecordFile(path, false);
        int[] records;
        try {
            records = file.getAllRecords();
        } catch (DamagedRecordFileException e) {
            System.out.println("damaged: " + e.getMessage());
            return;
        }
        for (int i = 0; i < records.length; i++) {
            byte[] want = content(i);
            byte[] got = file.readRecord(records[i]);
            // The stored data is the record's padded to 16-byte units.
            boolean same = got.length >= want.length && got.length < want.length + 16;
            for (int k = 0; same && k < want.length; k++) {
                same = got[k] == want[k];
            }
            for (int k = want.length; same && k < got.length; k++) {
                same = got[k] == 0;
            }
            if (!same) {
                System.out.println("record " + i + " at " + records[i] + " differs");
                return;
            }
        }
        file.close();
        System.out.println("intact " + records.length);
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out src/Records.java \
  || { echo "javac failed"; exit 1; }

file=$work/people.rec
last=0
for round in $(seq "$rounds"); do
  size_before=$( [ -e "$file" ] && stat -c %s "$file" || echo 0)
  "$kiv" -cp out Records append "$file" > "writer.$round" 2>&1 &
  writer=$!
  # Wait until it is writing, then let it run a random while longer.
  for _ in $(seq 300); do
    [ -e "$file" ] && [ "$(stat -c %s "$file")" -gt "$((size_before + 2000))" ] && break
    kill -0 "$writer" 2>/dev/null || break
    sleep 0.05
  done
  sleep "0.$((RANDOM % 300 + 100))"
  if ! kill -0 "$writer" 2>/dev/null; then
    fail "round $round: the writer stopped by itself: $(cat "writer.$round")"
    writer=
    break
  fi
  kill -9 "$writer"
  wait "$writer" 2>/dev/null
  writer=
  result=$(timeout 60 "$kiv" -cp out Records check "$file" 2>&1)
  count=${result#intact }
  case $result in
    "intact "*) ;;
    *) fail "round $round: $result"; break ;;
  esac
  [ "$count" -gt "$last" ] || fail "round $round: $count records after the kill, $last before"
  grep -q "^appending from $last\$" "writer.$round" || fail "round $round: writer began with $(cat "writer.$round")"
  echo "round $round: killed after $((count - last)) new records, $count intact"
  last=$count
done
[ $ok = 1 ] && echo PASS
[ $ok = 1 ]
